#pragma once

#include "engine/timeline/ClipBehaviour.h"

// A cut-scene clip that runs the game at its own time scale while the
// playhead is inside it (0 or less, or not a number, plays at 0.1) and puts
// back the scale it found when it leaves, when the graph stops and when it
// goes.
class TimeSettingPlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "TimeSettingPlayableAsset";
  static constexpr float kSlowestScale = 0.1f;

  explicit TimeSettingPlayableBehaviour(float timeScale) : timeScale(timeScale) {}
  ~TimeSettingPlayableBehaviour() override;

  void OnGraphStart() override;
  void OnGraphStop() override;
  void OnClipStart(const Frame& frame) override;
  void OnClipStop(const Frame& frame) override;

  float timeScale = 1.0f;
  float prevTimeScale = 1.0f;
};
