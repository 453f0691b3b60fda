#pragma once

#include <optional>

#include "engine/math/Vector3.h"

// What the NPC close-up reads of an actor's model: whether the model and
// its asset bundle exist, whether the base model is in, the NPC camera
// values of the bundle's socket record (with the record's defaults while it
// is absent) and the pose of the CENTER socket.
struct MirelNpcCameraModel {
  bool hasAssetBundle = false;
  bool isLoadedBaseModel = false;
  bool hasModelSocket = false;
  float npcCameraYRot = -23.0f;
  float npcCameraZoomDist = 5.0f;
  engine::Vector3 npcCameraAddPos{0.0f, 0.7f, 0.0f};
  engine::Vector3 npcCameraLookAddPos{0.0f, 0.0f, 0.0f};
  // The CENTER socket's position and yaw (degrees); none without it.
  std::optional<engine::Vector3> centerPosition;
  float centerYaw = 0.0f;
};
