#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

// One attention point of a capsule (server coordinates of the capsule).
struct MapDataAttention {
  std::string uid;
  std::string cuid;
  std::string tagid;
  float detectRange = 0;
  std::int32_t a_type = 0;
  std::string reserv_str;
  std::int32_t reserv_int = 0;
  engine::Vector3 pos;
  float rot = 0;
  engine::Vector3 cam_pos;
  engine::Vector3 cam_rot;
  float cam_fov = 0;
  std::int32_t inGameOption = 0;

  bool operator==(const MapDataAttention&) const = default;
};
