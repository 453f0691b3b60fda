/*
 * Holds which camera set and preset are in force and remembers the player's preset choice per set
 * in the preferences. Switching sets or stepping to the next preset moves the index and then calls
 * SelectPreset, which looks up the preset data. SetTargetCameraMode comes after that, since it
 * copies the current set and preset as the in-game values to return to.
 */
#include "input/camera/MirelCameraManagerContext.h"

#include <string>

#include "engine/io/Prefs.h"

std::string MirelCameraManagerContext::PrefKey(int contentSetKey) {
  return "CameraPresetIndex_" + std::to_string(contentSetKey);
}

namespace {

bool HasPresets(const GameCameraContentSet::Ptr& set) { return set && set->cameraKeys && !set->cameraKeys->empty(); }

}  // namespace

bool MirelCameraManagerContext::SetContentSet(int contentSetKey) {
  if (ConentSetKey() == contentSetKey) return false;
  GameCameraContentSet::Ptr set = GameCameraContentSet::Find(contentSetKey);
  if (!HasPresets(set) && contentSetKey != kFallbackContentSet) set = GameCameraContentSet::Find(kFallbackContentSet);
  // The key is compared again because the fallback may already be in force: with set 1 current, an
  // unknown key 99 resolves to 1 and counts as no change.
  if (!set || ConentSetKey() == set->key) return false;
  _curContentSetData = set;
  ContentSetValueIndex = engine::Prefs::Instance().GetInt(PrefKey(set->key), 0);
  SelectPreset();
  return true;
}

void MirelCameraManagerContext::SelectPreset() {
  _presetData = nullptr;
  if (!_curContentSetData || !_curContentSetData->cameraKeys || _curContentSetData->cameraKeys->empty()) return;
  const auto& keys = *_curContentSetData->cameraKeys;
  // A stored index can outlive a longer list: index 4 in a set of three presets becomes 0.
  if (ContentSetValueIndex < 0 || ContentSetValueIndex >= static_cast<int>(keys.size())) ContentSetValueIndex = 0;
  _presetData = GameCameraPreset::Find(keys[static_cast<std::size_t>(ContentSetValueIndex)]);
}

int MirelCameraManagerContext::SetNextCameraPresetKey() {
  const int count = _curContentSetData && _curContentSetData->cameraKeys
                        ? static_cast<int>(_curContentSetData->cameraKeys->size())
                        : 0;
  // Wraps at the end, so with three presets index 2 is followed by 0.
  if (count > 0) ContentSetValueIndex = (ContentSetValueIndex + 1) % count;
  if (ConentSetKey() == -1) return -1;
  engine::Prefs::Instance().SetInt(PrefKey(ConentSetKey()), ContentSetValueIndex);
  SelectPreset();
  return _presetData ? _presetData->key : -1;
}

void MirelCameraManagerContext::SetTargetCameraMode(int mode) {
  _targetCameraMode = mode;
  // Other modes stop here, which preserves the return set, mode and field of view from the last
  // play mode.
  if (!IsPlayModeCameraMode(mode)) return;
  RevertContentsSet = _curContentSetData;
  InGameCameraMode = mode;
  if (_presetData) InGameDefaultFov = _presetData->walkingFOV;
}

int MirelCameraManagerContext::PresetKey() const { return _presetData ? _presetData->key : -1; }

bool MirelCameraManagerContext::IsPlayModeCameraMode(int targetMode) {
  return targetMode == CameraMode::NORMAL || targetMode == CameraMode::AUTO || targetMode == CameraMode::BIG_BOSS ||
         targetMode == CameraMode::INSTANT_MAZE;
}

void MirelCameraManagerContext::Clear() {
  RevertContentsSet = nullptr;
  _curContentSetData = nullptr;
  _presetData = nullptr;
  ContentSetValueIndex = 0;
}
