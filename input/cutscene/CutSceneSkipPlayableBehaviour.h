#pragma once

#include "engine/timeline/ClipBehaviour.h"

// A cut-scene clip that blanks the skip button while the playhead is
// inside it (HIDE); whether the skip UI shows at all stays the skip rule's.
class CutSceneSkipPlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "CutSceneSkipPlayableAsset";
  enum class ShowControl : int { NONE = 0, HIDE = 1 };

  explicit CutSceneSkipPlayableBehaviour(ShowControl showControl) : _showControl(showControl) {}

  void OnClipStart(const Frame& frame) override;
  void OnClipStop(const Frame& frame) override;

  ShowControl _showControl = ShowControl::NONE;
};
