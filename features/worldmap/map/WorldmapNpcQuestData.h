#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

// The world map's NPC quest target: the NPC of a quest the map leads to,
// where it stands and in which capsule and floor.
struct WorldmapNpcQuestData {
  std::string cuid;
  std::int32_t actor_key = 0;
  std::string actor_uid;
  engine::Vector3 actor_pos;
  engine::Vector3 capsule_pos;
  std::string quest_id;
  std::int32_t floor = 0;

  void Reset() { *this = WorldmapNpcQuestData(); }
};
