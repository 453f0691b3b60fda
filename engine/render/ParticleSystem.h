#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/MinMaxCurve.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle system whose timing is real and whose particles are counted,
// not simulated. Its clock runs on scaled time (or real time with
// useUnscaledTime) times simulationSpeed, from Play on:
// - it emits from startDelay for `duration` seconds, or for ever when it
//   loops, until Stop;
// - its particles live on for the longest start lifetime after the last
//   emission; until then it is playing;
// - particleCount is what rateOverTime (plus a burst at the start) emitted
//   in the last lifetime, capped at maxParticles.
// With playOnAwake it plays when enabled; disabling stops and clears it.
// Clear removes the particles alive now (emission goes on). The
// "withChildren" calls reach the systems below it too.
class ParticleSystem : public Behaviour {
 public:
  float duration = 5.0f;
  bool loop = true;
  MinMaxCurve startDelay = MinMaxCurve::Constant(0.0f);
  MinMaxCurve startLifetime = MinMaxCurve::Constant(5.0f);
  Color startColor = Color::White();
  int maxParticles = 1000;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  float rateOverTime = 10.0f;
  int burstCount = 0;
  bool emissionEnabled = true;

  float simulationSpeed() const { return speed_; }
  void SetSimulationSpeed(float speed);

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool isPlaying() const;
  bool isEmitting() const;
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return !isPlaying() && !isPaused(); }
  int particleCount() const;
  // Seconds into the current cycle (0 .. duration).
  float time() const;
  // Seconds on the system's clock since Play.
  double elapsed() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class Fn>
  void ForAll(bool withChildren, Fn fn);
  double Now() const;
  double EmitEnd() const;  // clock time of the last emission
  // Clock time when the last particle dies.
  double LifeEnd() const;

  State state_ = State::Stopped;
  double anchorClock_ = 0.0;  // engine time when elapsed was last folded
  double anchorElapsed_ = 0.0;
  double stoppedAt_ = -1.0;  // clock time of Stop, or -1
  double clearedAt_ = -1.0;  // particles emitted before it are gone, or -1
  float speed_ = 1.0f;
};

}  // namespace engine
