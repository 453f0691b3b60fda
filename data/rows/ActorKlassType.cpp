/*
 * Names a single flag by comparing whole values, so a combination such as 0x18 matches no case.
 */
#include "data/rows/ActorKlassType.h"

const char* ToString(ActorKlassType type) {
  switch (type) {
    case ActorKlassType::None: return "None";
    case ActorKlassType::humanM: return "humanM";
    case ActorKlassType::humanW: return "humanW";
    case ActorKlassType::Monster: return "Monster";
    case ActorKlassType::All: return "All";
  }
  return "";
}
