/*
 * Derives play state and particle counts from a clock. While playing, elapsed() extrapolates from
 * an anchor pair (engine time, elapsed seconds) at the current speed; otherwise it stays at the
 * anchored value. The control calls change the state, the anchors and the stop and clear marks,
 * and the queries work from these through EmitEnd and LifeEnd.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

double ParticleSystem::Now() const { return useUnscaledTime ? Time::unscaledTime() : Time::time(); }

double ParticleSystem::elapsed() const {
  if (state_ != State::Playing) return anchorElapsed_;
  // Anchored at 2 s when engine time was 10, with speed 0.5, engine time 14 gives 2 + 4 * 0.5 = 4.
  return anchorElapsed_ + (Now() - anchorClock_) * speed_;
}

void ParticleSystem::SetSimulationSpeed(float speed) {
  // Folds in the time so far at the old speed. It must come first, because elapsed() still needs
  // the old clock anchor and speed.
  anchorElapsed_ = elapsed();
  anchorClock_ = Now();
  speed_ = std::max(0.0f, speed);
}

double ParticleSystem::EmitEnd() const {
  double end = loop ? std::numeric_limits<double>::infinity() : startDelay.Max() + duration;
  if (stoppedAt_ >= 0.0) end = std::min(end, stoppedAt_);
  return end;
}

double ParticleSystem::LifeEnd() const {
  const double emitEnd = EmitEnd();
  // A clear at or after the last emission leaves no particles to wait for.
  if (clearedAt_ >= emitEnd) return clearedAt_;
  return emitEnd + startLifetime.Max();
}

template <class Fn>
void ParticleSystem::ForAll(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForAll(withChildren, [](ParticleSystem& p) {
    if (p.state_ == State::Paused) {
      // Moving only the clock anchor leaves the paused time out of elapsed().
      p.anchorClock_ = p.Now();
      p.state_ = State::Playing;
      return;
    }
    // A system that was stopped or has run out starts over from 0; one still running is left
    // alone.
    if (p.state_ == State::Playing && p.stoppedAt_ < 0.0 && p.isPlaying()) return;
    p.state_ = State::Playing;
    p.anchorClock_ = p.Now();
    p.anchorElapsed_ = 0.0;
    p.stoppedAt_ = -1.0;
    p.clearedAt_ = -1.0;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForAll(withChildren, [behavior](ParticleSystem& p) {
    if (p.state_ == State::Stopped) return;
    const double at = p.elapsed();
    if (p.stoppedAt_ < 0.0) p.stoppedAt_ = at;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.clearedAt_ = at;
    // Otherwise the state stays Playing, so the clock runs on and the remaining particles age out.
    if (p.state_ == State::Paused || behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
      p.anchorElapsed_ = at;
      p.state_ = State::Stopped;
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForAll(withChildren, [](ParticleSystem& p) {
    if (p.state_ != State::Playing) return;
    p.anchorElapsed_ = p.elapsed();
    p.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForAll(withChildren, [](ParticleSystem& p) {
    if (p.state_ != State::Stopped) p.clearedAt_ = p.elapsed();
  });
}

bool ParticleSystem::isPlaying() const { return state_ == State::Playing && elapsed() < LifeEnd(); }

bool ParticleSystem::isEmitting() const {
  if (state_ != State::Playing || !emissionEnabled) return false;
  const double t = elapsed();
  return t >= startDelay.Max() && t < EmitEnd();
}

int ParticleSystem::particleCount() const {
  if (state_ == State::Stopped) return 0;
  const double t = elapsed();
  const double delay = startDelay.Max();
  const double life = startLifetime.Max();
  if (t < delay || t >= LifeEnd() || !emissionEnabled) return 0;
  // With no delay, life 5, rate 10 and t = 8, the window 3 to 8 holds 50 particles; a clear at 6
  // leaves 20.
  const double from = std::max({delay, t - life, clearedAt_});
  const double to = std::min(t, EmitEnd());
  double count = to > from ? std::ceil(rateOverTime * (to - from)) : 0.0;
  if (t - delay < life && clearedAt_ < delay) count += burstCount;  // the burst at the start
  // Capped while still a double, so a huge count cannot overflow the int.
  return static_cast<int>(std::min<double>(count, maxParticles));
}

float ParticleSystem::time() const {
  const double t = std::max(0.0, elapsed() - startDelay.Max());
  // Also keeps fmod from dividing by zero. At 12 s with duration 5, a looping system reads 2 and a
  // non-looping one 5.
  if (duration <= 0.0f) return 0.0f;
  if (loop) return static_cast<float>(std::fmod(t, static_cast<double>(duration)));
  return static_cast<float>(std::min(t, static_cast<double>(duration)));
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

}  // namespace engine
