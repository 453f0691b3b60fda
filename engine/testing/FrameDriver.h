#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <source_location>

#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"

namespace engine::testing {

// Drives engine frames on a manual clock: each Step advances the clock by the
// frame delta (default 1/30 s) and runs one Engine::Tick. The driver puts its
// clock in place on first use (and again after an Engine::Reset).
//
// Header-only so that the engine's own tests can use it too.
class FrameDriver {
 public:
  explicit FrameDriver(double frameDelta = 1.0 / 30.0)
      : clock_(std::make_shared<ManualClock>()), frameDelta_(frameDelta) {}

  double frameDelta() const { return frameDelta_; }
  void SetFrameDelta(double seconds) { frameDelta_ = seconds; }
  ManualClock& clock() { return *clock_; }

  // Makes this driver's clock the engine's clock (no time jump).
  void Install() {
    if (&Time::clock() != clock_.get()) Engine::SetClock(clock_);
  }

  void Step() {
    Install();
    clock_->Advance(frameDelta_);
    Engine::Tick();
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }

  // Steps as many frames as it takes to cover `seconds`; returns how many.
  int StepSeconds(double seconds) {
    const int frames = std::max(0, static_cast<int>(std::ceil(seconds / frameDelta_ - 1e-9)));
    Step(frames);
    return frames;
  }

  // Steps until `done` is true (checked before the first step and after each
  // one). After `maxFrames` steps without it, fails the current test with the
  // caller's file and line and returns false.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 300,
                 std::source_location where = std::source_location::current()) {
    if (done()) return true;
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (done()) return true;
    }
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "StepUntil: the condition was still false after " << maxFrames << " frames of " << frameDelta_
        << " s";
    return false;
  }

  // Moves the clock without running a frame (a hitch before the next Step).
  void AdvanceClock(double seconds) {
    Install();
    clock_->Advance(seconds);
  }

 private:
  std::shared_ptr<ManualClock> clock_;
  double frameDelta_;
};

}  // namespace engine::testing
