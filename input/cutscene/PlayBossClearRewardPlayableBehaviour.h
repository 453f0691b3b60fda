#pragma once

#include "engine/timeline/ClipBehaviour.h"

// A cut-scene clip that opens the story boss's reward box when the
// playhead enters it, once the box has been upgraded.
class PlayBossClearRewardPlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "PlayBossClearRewardPlayableAsset";

  void OnClipStart(const Frame& frame) override;
};
