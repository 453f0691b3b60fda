#pragma once

#include "data/rows/GameCameraContentSet.h"
#include "data/rows/GameCameraPreset.h"
#include "input/camera/CameraMode.h"

// The camera content set in force, its chosen preset and the set to
// return to after a content camera. A player's preset index of each set
// is stored as "CameraPresetIndex_{key}".
class MirelCameraManagerContext {
 public:
  static constexpr int kFallbackContentSet = 1;

  // Switches to the set; false (nothing changed) when it is current. A key
  // without data or without presets falls back to the in-game set; a stored
  // index outside the set's list falls back to the first preset.
  bool SetContentSet(int contentSetKey);
  // The next preset of the set, stored; its key, or -1 without a set.
  int SetNextCameraPresetKey();
  void SetTargetCameraMode(int mode);
  int TargetCameraMode() const { return _targetCameraMode; }
  int PresetKey() const;
  int ConentSetKey() const { return _curContentSetData ? _curContentSetData->key : -1; }
  bool IsActiveContentSetKey(int key) const { return ConentSetKey() == key; }
  static bool IsPlayModeCameraMode(int targetMode);
  void Clear();

  const GameCameraPreset::Ptr& PresetData() const { return _presetData; }
  const GameCameraContentSet::Ptr& CurContentSetData() const { return _curContentSetData; }

  GameCameraContentSet::Ptr RevertContentsSet;
  int InGameCameraMode = CameraMode::NORMAL;
  int ContentSetValueIndex = 0;
  float InGameDefaultFov = 55.0f;

 private:
  void SelectPreset();
  static std::string PrefKey(int contentSetKey);

  int _targetCameraMode = CameraMode::NONE;
  GameCameraContentSet::Ptr _curContentSetData;
  GameCameraPreset::Ptr _presetData;
};
