#pragma once

#include "engine/timeline/ClipBehaviour.h"

// A cut-scene clip that chooses which actors of the field the cut scene
// shows (CutSceneShowActorType and CutSceneShowSubActorType bits) when the
// playhead enters it; the player shows every actor again at the stop.
class ShowControlPlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "ShowControlPlayableAsset";
  // CutSceneShowActorType: InGameMe 1, InGamePC 2, InGameNPC 4,
  // InGameMonster 8, InGameOther 16, InSceneObject 32.
  static constexpr int kShowAll = 63;

  ShowControlPlayableBehaviour(int showType, bool useSubShowType, int subShowType)
      : showType(showType), useSubShowType(useSubShowType), subShowType(subShowType) {}

  void OnClipStart(const Frame& frame) override;

  int showType = kShowAll;
  bool useSubShowType = false;
  int subShowType = 0;
};
