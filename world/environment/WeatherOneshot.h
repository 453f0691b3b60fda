#pragma once

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "world/environment/MirelWeahterBase.h"

// One copy of an effect, shown during firing windows: `frequency` windows
// spread over the weather's duration (one window for all of it when the
// frequency is below 1), each as long as the effect's first particle
// system. A lightning effect ("env_lightning" in its address) flashes the
// sky light when it fires.
class WeatherOneshot : public MirelWeahterBase {
 public:
  using MirelWeahterBase::MirelWeahterBase;

  void Start(float weatherVolume, float duration, Completed completed) override;
  void Update() override;
  void End() override;
  void Load(Completed completed) override;
  void Release() override;

  bool CheckFire() const;
  engine::SceneObject* root() const { return _root.Get(); }
  bool isLightningEffect() const { return isLightning; }
  float particleDuration() const { return _particleDuration; }
  const std::vector<std::pair<float, float>>& fireSections() const { return _fireSectionList; }

 protected:
  // The kind's own step after a load: on success it places the instance;
  // then `completed` runs with the result.
  virtual void OnLoaded(bool ok, Completed completed);
  void BuildFireSections();
  // Shows or hides the instance as firing says; a lightning flash on showing.
  void ApplyFire(bool firing);

  engine::Ref<engine::SceneObject> _root;
  float _particleDuration = 3.0f;
  bool isLightning = false;
  std::vector<std::pair<float, float>> _fireSectionList;
};
