#pragma once

#include <memory>

#include "features/tutorials/data/DataActionGroup.h"
#include "features/tutorials/data/TargetTutorial.h"

namespace Data::Tutorial {

// The static access point of the tutorial catalogue.
class Main {
 public:
  // The catalogue the data observer holds; none before its registration.
  static TargetTutorial* Information() { return TargetTutorial::Get(); }
  // The first group of the catalogue with the key; none without one.
  static std::shared_ptr<DataActionGroup> GetActionGroupByKey(int key);
};

}  // namespace Data::Tutorial
