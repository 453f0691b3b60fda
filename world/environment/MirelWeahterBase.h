#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/tables/GameWeatherEffectSetData.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine
class MirelWeatherControl_New;

// One weather kind of an effect set row: loads its template instances when
// started, fades their particles by the weather's volume and releases them
// when ended. States: EMPTY -> LOADING (Start) -> LOADED (every instance
// arrived) -> UNLOADING (End) -> EMPTY. Kinds are shared-owned by the
// weather control; arrivals hold them weakly. Main thread only.
class MirelWeahterBase : public std::enable_shared_from_this<MirelWeahterBase> {
 public:
  static constexpr int EMPTY = 0;
  static constexpr int LOADING = 1;
  static constexpr int LOADED = 2;
  static constexpr int UNLOADING = 3;
  static constexpr float _fadeDuration = 3.0f;

  using Completed = std::function<void(bool)>;

  explicit MirelWeahterBase(MirelWeatherControl_New& control);
  virtual ~MirelWeahterBase() = default;

  virtual void Start(float weatherVolume, float duration, Completed completed);
  virtual void Update() {}
  virtual void End() {}
  virtual void Load(Completed completed) { (void)completed; }
  virtual void Release();

  void Init(GameWeatherEffectSetData::Ptr row) { _effectSet = std::move(row); }
  void Cleanup();

  int state() const { return _state; }
  float currentParticleVolume() const { return _curParticleVolume; }
  const GameWeatherEffectSetData::Ptr& effectSet() const { return _effectSet; }

 protected:
  // Every particle system under the transform (itself first, then its
  // children in order), with its maximum count as found.
  void FindPaticle(engine::Transform* transform);
  void SetPaticleColor();
  void SetParticleVolume(float rate);
  // The volume for the time since the weather started: up over the first
  // 3 s, down over the last 3 s.
  void FadeParticleRoutine();
  engine::Transform* ControlTransform() const;
  static float Now();

  MirelWeatherControl_New& control_;
  int _state = EMPTY;
  float _startupTime = 0.0f;
  float _weatherVolume = 0.0f;
  float _duration = 0.0f;
  GameWeatherEffectSetData::Ptr _effectSet;
  float _curParticleVolume = 0.0f;
  std::vector<std::pair<engine::Ref<engine::ParticleSystem>, int>> _particleList;
};
