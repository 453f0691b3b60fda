#pragma once

#include <cstdint>
#include <string>

// One map id the world map knows: the key-list answer that brought it, the
// id, its stage type (StageType), and its tower and floor (0 and 0 for the
// union map). The value with every field zero and no id stands for "none".
struct WorldMapCapsuleSuidData {
  std::int64_t context = 0;
  std::string suid;
  int stageType = 0;
  int ttowerKey = 0;
  int floor = 0;
};
