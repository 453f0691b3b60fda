#pragma once

#include <functional>
#include <string>
#include <string_view>

// One step of the developer pilot's road (app/DeveloperAutoPilot): sign in,
// start, walk, fight... Each subsystem puts the step that drives it beside
// its own code; the pilot walks the steps in order, one at a time, and
// captures the screen at the end of each (named by the step).
class PilotStep {
 public:
  enum class Progress {
    // Not there yet: asked again on the next frame.
    Going,
    // Done: the screen is captured at the end of this frame, and Leave runs
    // on the next.
    Done,
    // Nothing to do on this run (no capture): the road goes on.
    Passed,
    // The step cannot get there: the road stops.
    GaveUp,
  };
  // Where the step's captures go, by step name.
  using CaptureSink = std::function<void(std::string_view step)>;

  // `name` names the step in the settings and in its captures.
  explicit PilotStep(std::string name);
  virtual ~PilotStep();
  PilotStep(const PilotStep&) = delete;
  PilotStep& operator=(const PilotStep&) = delete;

  const std::string& Name() const { return name_; }
  // Once a frame while the step is the road's current one.
  virtual Progress Advance() = 0;
  // On the frame after the step's capture. A step whose work is a press
  // presses here, so that its capture shows the screen as it found it.
  virtual void Leave() {}
  // Asked once a frame from the frame Leave ran on: the road goes on to the
  // next step once it holds, so that what the step set going (a message
  // with its own duration) ends before the next step's capture.
  virtual bool HasLeft() { return true; }

  void SetCaptureSink(CaptureSink sink) { capture_ = std::move(sink); }

 protected:
  // A capture in the middle of the step (a hit during a fight), named
  // `step`; the road takes the one at its end itself.
  void Capture(std::string_view step) const;

 private:
  std::string name_;
  CaptureSink capture_;
};
