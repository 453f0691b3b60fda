#pragma once

#include "engine/timeline/ClipBehaviour.h"

namespace engine {
class Transform;
}

// A cut-scene clip that anchors the playing cut scene's root when the
// playhead enters it: at the capsule's pivot, where the local player
// stood, turned as it was, when the cut scene was made, or at the NPC the
// dialog focuses.
class PositionPlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "PositionPlayableAsset";
  enum class VirtualCameraPositionType : int { NONE = 0, INGAME_ME = 1, CAPSULE_PIVOT = 2, INGAME_QUEST_NPC = 3 };

  explicit PositionPlayableBehaviour(VirtualCameraPositionType type) : _targetType(type) {}

  void OnClipStart(const Frame& frame) override;

  VirtualCameraPositionType _targetType = VirtualCameraPositionType::NONE;

 private:
  static void AnchorAtFocusNpc(engine::Transform& root);
};
