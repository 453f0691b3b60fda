#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/PilotStep.h"

// The developer pilot's road: its steps, walked in order, one at a time,
// once a frame. A step that is done has
// its capture taken at the end of that frame (named by the step) and is
// left on the next; the road goes on once the step has left. A step that
// gives up stops the road there.
class PilotRoad {
 public:
  using Steps = std::vector<std::unique_ptr<PilotStep>>;

  // `capture` takes the road's captures by step name.
  PilotRoad(Steps steps, PilotStep::CaptureSink capture);

  // Keeps the steps named, in the road's own order. False, with a message
  // naming the first unknown name and the road's steps, when one is not a
  // step of the road; `steps` is left as it was then.
  static bool Choose(Steps& steps, const std::vector<std::string>& names, std::string& error);

  // Once a frame.
  void Frame();
  // Every step walked.
  bool Ended() const { return at_ >= steps_.size(); }
  // A step gave up; the road goes no further.
  bool Stopped() const { return stopped_; }

 private:
  void Next();

  Steps steps_;
  PilotStep::CaptureSink capture_;
  std::size_t at_ = 0;
  // The current step is done and is left on the next frame.
  bool leaving_ = false;
  // Its Leave ran; the road waits until it has left.
  bool left_ = false;
  bool stopped_ = false;
  bool endLogged_ = false;
};
