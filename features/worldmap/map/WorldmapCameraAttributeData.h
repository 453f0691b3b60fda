#pragma once

#include "engine/math/Vector3.h"

// The camera set-up of one tower floor of the world map: what the camera
// looks at, its offset, distance and pitch (degrees).
struct WorldmapCameraAttributeData {
  int towerKey = 0;
  int floor = 0;
  engine::Vector3 cameraCenterPosition;
  engine::Vector3 cameraAddPosition;
  float cameraDist = 0.0f;
  float cameraPitch = 0.0f;
};
