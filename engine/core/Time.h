#pragma once

#include <memory>

#include "engine/core/Clock.h"

namespace engine {

// The frame clock read by game code. Sampled once at the start of each frame
// (Engine::Tick), so every value is constant within a frame.
//
// unscaledDeltaTime is the real time since the previous frame; deltaTime is
// that clamped to maximumDeltaTime and multiplied by timeScale. Inside
// FixedUpdate (and fixed-step hooks) deltaTime reads fixedDeltaTime and time
// reads fixedTime. Absolute times are doubles to keep long runs exact.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  // Clamped to >= 0. 0 stops scaled time (and fixed steps); real time goes on.
  static void SetTimeScale(float scale);
  // Scaled seconds since start-up.
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  // Scaled seconds since the latest single (not additive) scene load began.
  static double timeSinceLevelLoadAsDouble();
  static float fixedDeltaTime();
  // Values <= 0 are refused.
  static void SetFixedDeltaTime(float seconds);
  // Scaled time of the latest fixed step.
  static double fixedTime();
  static bool inFixedTimeStep();
  // Frames begun since start-up; 0 before the first frame.
  static int frameCount();
  // Frames per second the app loop aims at; -1 (default) means no limit.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static float maximumDeltaTime();
  // Values <= 0 are refused.
  static void SetMaximumDeltaTime(float seconds);

  // --- engine side ---
  static Clock& clock();
  // Switches clocks without a jump: time and realtime go on from where they
  // are. Null installs a real clock.
  static void SetClock(std::shared_ptr<Clock> clock);
  // Defaults, frame 0, times 0, and the given clock (null: a real clock).
  static void Reset(std::shared_ptr<Clock> clock);
  static void BeginFrame();
  // True (and the step entered) while the accumulated scaled time holds
  // another fixed step and the per-frame cap is not reached.
  static bool BeginFixedStep();
  static void EndFixedStep();
  // A single scene load begins: the level time starts again from now.
  static void MarkLevelLoad();
};

}  // namespace engine
