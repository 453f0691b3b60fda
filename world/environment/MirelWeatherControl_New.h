#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "util/Singleton.h"

namespace engine {
class SceneObject;
class WindZone;
}  // namespace engine
class MirelWeahterBase;

// The weather the server announces for the player's area: the effect sets
// of a season set (particles around the player, on the camera, in the sky),
// the global wind, the "RainOn" parameter of the ambient sound and, on
// request, lightning strikes on visible ground near the player. One
// instance for the run, on its own persistent object. Main thread only.
class MirelWeatherControl_New : public Singleton<MirelWeatherControl_New> {
 public:
  static constexpr int CenterX = 4;
  static constexpr int CenterY = 4;
  static constexpr float CellSize = 5.0f;
  static constexpr float CellHalfSize = 2.5f;
  static constexpr int MaxLightningPositionX = 9;
  static constexpr int MaxLightningPositionY = 9;
  static constexpr int MaxLightningPosition = 81;
  static constexpr int MaxLightningEffect = 6;
  static inline const std::string kLightningTemplate = "FX/env00/env_lightning/env_lightning_tf.template";
  static constexpr float kWindStrength = 25.0f;

  void PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume, float duration);
  void StopWeather();
  void ResetWindZone();
  void PlayWorldmap(int seasonSetKey, float weatherVolume, float duration);
  void StopWorldmap();
  void LoadEffects();
  void ReleaseEffects();
  void InitLightningPosition();
  void PlayLightningOneShot();
  void CleanLightningPosition();
  // The kind object for an effect set type, or none.
  std::shared_ptr<MirelWeahterBase> CreateWeather(const std::string& effectType);

  bool BlockServerAction() const { return _BlockServerAction; }
  int randomSeed() const { return _randomSeed; }
  engine::WindZone* windZone() const { return _windZone.Get(); }
  const std::map<int, std::shared_ptr<MirelWeahterBase>>& effects() const { return _effectDic; }
  const std::vector<std::shared_ptr<MirelWeahterBase>>& activeWeather() const { return _activatedWeatherEffectList; }
  const std::vector<std::shared_ptr<MirelWeahterBase>>& activeWorldmap() const { return _activatedWorldmapEffectList; }
  const std::array<engine::Vector3, MaxLightningPosition>& lightningOffsets() const { return CheckLightningPosition; }
  const std::vector<engine::Vector3>& visibleLightningPositions() const { return VisibleLightningPositions; }
  const std::vector<engine::Ref<engine::SceneObject>>& waitingLightning() const { return WaitInstancedLightningEffects; }
  const std::vector<engine::Ref<engine::SceneObject>>& playingLightning() const { return PlayingInstancedLightningEffects; }
  bool isLightningPlaying() const { return isPlayingLightning; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine _PlayLightningOntshot(std::vector<engine::Vector3> positions);
  static void SetRainOn(float value);
  static void EndAll(std::vector<std::shared_ptr<MirelWeahterBase>>& list);
  void StartSets(const std::vector<int>& keys, float weatherVolume, float duration,
                 std::vector<std::shared_ptr<MirelWeahterBase>>& into);

  bool _BlockServerAction = false;
  std::map<int, std::shared_ptr<MirelWeahterBase>> _effectDic;
  engine::Ref<engine::WindZone> _windZone;
  int _randomSeed = 0;
  float _weatherStartupTime = 0.0f;
  float _weatherDuration = 0.0f;
  std::vector<std::shared_ptr<MirelWeahterBase>> _activatedWeatherEffectList;
  float _worldmapStartupTime = 0.0f;
  float _worldmapDuration = 0.0f;
  std::vector<std::shared_ptr<MirelWeahterBase>> _activatedWorldmapEffectList;

  std::array<engine::Vector3, MaxLightningPosition> CheckLightningPosition{};
  std::vector<engine::Vector3> VisibleLightningPositions;
  bool isPlayingLightning = false;
  std::vector<engine::Ref<engine::SceneObject>> WaitInstancedLightningEffects;
  std::vector<engine::Ref<engine::SceneObject>> PlayingInstancedLightningEffects;
  // Lightning instances asked for and not arrived yet.
  std::shared_ptr<int> pendingLightning_ = std::make_shared<int>(0);
};
