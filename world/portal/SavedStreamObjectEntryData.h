#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "world/portal/StreamObjectEntryOption.h"

// One stream object of a capsule: the template to instantiate and its
// placement relative to the capsule's origin.
struct SavedStreamObjectEntryData {
  std::string templatePathName;
  engine::Vector3 position;
  engine::Vector3 rotation;  // Euler angles, degrees
  engine::Vector3 scale{1, 1, 1};
  bool isCulling = false;  // joins the capsule culling group
  StreamObjectEntryOption option = StreamObjectEntryOption::NONE;
};
