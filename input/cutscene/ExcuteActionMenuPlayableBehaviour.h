#pragma once

#include <string>
#include <utility>

#include "engine/timeline/ClipBehaviour.h"

// A cut-scene clip that runs one button of an NPC action menu (the button
// whose ability is `_abilityStr` in the menu of an action-menu row) when
// the playhead enters it.
class ExcuteActionMenuPlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "ExcuteActionMenuPlayableAsset";

  ExcuteActionMenuPlayableBehaviour(int actionMenuDataKey, std::string abilityStr)
      : _actionMenuDataKey(actionMenuDataKey), _abilityStr(std::move(abilityStr)) {}

  void OnClipStart(const Frame& frame) override;

  int _actionMenuDataKey = 0;
  std::string _abilityStr;
};
