/*
 * Finds the picture address in two steps: the dungeon ID leads to its group row, and the row's
 * Index picks the file name, so dungeons whose rows have the same Index share one picture.
 */
#include "features/dungeons/ui/parts/DungeonPanorama.h"

#include "data/rows/GameInstantGroupData.h"

std::string DungeonPanorama::PathOf(int dungeonID) {
  std::string name;
  if (const GameInstantGroupData::ConstPtr group = GameInstantGroupData::FindByDungeonID(dungeonID)) {
    switch (group->Index) {
      case 11: name = "qb_2022_back_attribute_dungeon"; break;
      case 101: name = "qb_2022_back_one_dungeon_easy"; break;
      case 102: name = "qb_2022_back_one_dungeon_second"; break;
      case 301: name = "qb_2022_back_three_dungeon_first"; break;
      case 302: name = "qb_2022_back_three_dungeon_second"; break;
      default: break;
    }
  }
  return "UI/Mirel/InstanceDungeon_Big/" + name + ".png";
}
