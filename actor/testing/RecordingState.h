#pragma once

#include <memory>
#include <vector>

#include "util/MirelState.h"

class MirelActorEvent;

namespace actortest {

// A state that writes down every enter with its first parameter.
class RecordingState final : public MirelState {
 public:
  struct Entry {
    int key;
    std::shared_ptr<MirelActorEvent> event;
    int intParam;
  };
  RecordingState(int stateKey, std::vector<Entry>& log);
  void EnterState() override;

 private:
  std::vector<Entry>& log_;
};

}  // namespace actortest
