#pragma once

#include "engine/core/Ref.h"
#include "engine/timeline/ClipBehaviour.h"

namespace engine {
class VirtualCamera;
}

// A cut-scene clip that points a virtual camera of the template at the
// local player: its follow and look-at targets become sockets of the
// player's model when the playhead enters it.
class CameraTargetPlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "CameraTargetPlayableAsset";
  enum class VirtualCameraCameraTargetType : int { None = 0, InGameMe = 1, BossClear = 2 };

  struct Asset {
    int _follow = 0;  // a BodySocketType
    int _lookAt = 0;  // a BodySocketType
    engine::Ref<engine::VirtualCamera> _targetCamera;
    VirtualCameraCameraTargetType _targetType = VirtualCameraCameraTargetType::None;
  };
  explicit CameraTargetPlayableBehaviour(const Asset& asset) : asset_(asset) {}

  void OnClipStart(const Frame& frame) override;

 private:
  Asset asset_;
};
