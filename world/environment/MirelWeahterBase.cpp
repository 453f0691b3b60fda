/*
 * Shared groundwork of the weather kinds. Start records the clock, duration and volume;
 * FindPaticle collects particle systems, and FadeParticleRoutine turns the elapsed time into a
 * volume for them. Release forgets the particles but keeps the effect row, so the kind can start
 * again, while Cleanup drops the row too.
 */
#include "world/environment/MirelWeahterBase.h"

#include <algorithm>

#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "util/MirelUtil.h"
#include "world/environment/MirelWeatherControl_New.h"

MirelWeahterBase::MirelWeahterBase(MirelWeatherControl_New& control) : control_(control) {}

float MirelWeahterBase::Now() { return MirelClock::RealtimeSinceStartup(); }

engine::Transform* MirelWeahterBase::ControlTransform() const { return control_.transform(); }

void MirelWeahterBase::Start(float weatherVolume, float duration, Completed /*completed*/) {
  _duration = duration;
  _startupTime = Now();
  _weatherVolume = weatherVolume;
}

void MirelWeahterBase::Release() {
  _particleList.clear();
  _state = EMPTY;
}

void MirelWeahterBase::Cleanup() {
  Release();
  _effectSet = nullptr;
}

void MirelWeahterBase::FindPaticle(engine::Transform* transform) {
  if (!transform) return;
  for (engine::ParticleSystem* ps : transform->sceneObject()->GetComponents<engine::ParticleSystem>()) {
    _particleList.emplace_back(engine::Ref<engine::ParticleSystem>(ps), ps->maxParticles);
  }
  for (int i = 0; i < transform->childCount(); ++i) FindPaticle(transform->GetChild(i));
}

void MirelWeahterBase::SetPaticleColor() {
  if (!_effectSet) return;
  const engine::Color color = MirelUtil::ToColor(std::string_view(_effectSet->color.str()));
  for (auto& [ps, initial] : _particleList) {
    if (ps) ps->startColor = color;
  }
}

void MirelWeahterBase::SetParticleVolume(float rate) {
  _curParticleVolume = rate;
  const float clamped = engine::Mathf::Clamp01(rate);
  for (auto& [ps, initial] : _particleList) {
    // Scales the maximum stored by FindPaticle, not the present one, so repeated fades don't
    // compound: 100 at rate 0.5 gives 50, and at rate 1 gives 100 again.
    if (ps) ps->maxParticles = static_cast<int>(static_cast<float>(initial) * clamped);
  }
}

void MirelWeahterBase::FadeParticleRoutine() {
  const float a = Now() - _startupTime;
  if (a <= _fadeDuration) {
    SetParticleVolume(a / _fadeDuration * _weatherVolume);
  } else if (a >= _duration - _fadeDuration) {
    // With duration 10 and volume 1, 8.5 s gives (10 - 8.5) / 3 = 0.5. Past the duration the rate
    // is negative, and SetParticleVolume clamps it to no particles.
    SetParticleVolume((_duration - a) / _fadeDuration * _weatherVolume);
  } else if (_weatherVolume != _curParticleVolume) {
    SetParticleVolume(_weatherVolume);
  }
}
