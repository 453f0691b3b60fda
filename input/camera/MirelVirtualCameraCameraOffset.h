#pragma once

#include "engine/camera/VirtualCameraExtension.h"
#include "engine/math/Vector3.h"

// An extension that shifts a virtual camera by an offset in camera space
// (x right, y up, z forward) after a chosen stage, keeping the look-at
// point's place on the screen when asked. On the character-creation
// screen the offset follows the model view's zoom: the whole `m_zoomDist`
// forward and `m_maxOffsetY` up at the closest zoom, none at the farthest.
class MirelVirtualCameraCameraOffset : public engine::VirtualCameraExtension {
 public:
  engine::Vector3 m_Offset;
  Stage m_ApplyAfter = Stage::Aim;
  bool m_PreserveComposition = false;
  float m_zoomDist = 1.0f;
  float m_maxOffsetY = 0.1f;

  void PostPipelineStageCallback(engine::VirtualCamera& vcam, Stage stage, engine::CameraState& state,
                                 float deltaTime) override;

 private:
  void FollowCreationZoom();
};
