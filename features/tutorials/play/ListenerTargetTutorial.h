#pragma once

#include "features/tutorials/data/TargetTutorial.h"
#include "net/session/model/IListener.h"

namespace Data::Tutorial {

// Starts the first tutorial of every catalogue the server sends.
class ListenerTargetTutorial : public Core::DataObserver::IListener<TargetTutorial> {
 public:
  void OnUpdate(TargetTutorial& target) override;
};

}  // namespace Data::Tutorial
