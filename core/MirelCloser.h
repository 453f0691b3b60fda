#pragma once

#include "engine/core/Behaviour.h"

// Added to the persistent "Closer" object when the app restarts itself: at
// its first frame it runs a routine that waits one frame and ends.
class MirelCloser : public engine::Behaviour {
 public:
  bool finished() const { return finished_; }

 protected:
  void Start() override;

 private:
  bool finished_ = false;
};
