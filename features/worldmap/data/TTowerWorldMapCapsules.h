#pragma once

#include <string>

#include "engine/math/Vector3.h"

// One capsule of a map's layout.
struct TTowerWorldMapCapsules {
  std::string suid;
  std::string cuid;
  bool start = false;
  std::string scene;
  engine::Vector3 pos;
  engine::Vector3 rot;
  engine::Vector3 scale;
  int degree = 0;
  float radius = 0;
};
