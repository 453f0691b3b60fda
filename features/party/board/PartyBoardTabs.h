#pragma once

#include <vector>

#include "features/party/board/LeftTabData.h"

namespace KVNF {
class cs_partyboard_list_req;
}

// The left tree of the party board: the parent tabs of a contents (groups
// of ten tower floors, or the dungeons of the dungeon list) and the children
// of at most one opened parent (all floors of the group and each floor from
// the highest down, or the difficulties of a dungeon, locked beyond one more
// than the dungeons cleared), kept in display order.
class PartyBoardTabs {
 public:
  static constexpr int FLOOR_GROUP_COUNT = 10;
  static constexpr int ALL_FLOOR_CODE = 1;
  static constexpr int GROUP_FLOOR_CODE = 2;

  static int SetID(int value, int option) { return value * 100 + option; }
  // The index of the last stage row of the tower (scanning from the end)
  // whose tower name is "null"; 0 without stage rows or such a row.
  static int GetMaxFloor(int towerKey);
  // The first floor of the group that contains the floor.
  static int GetFirstFloor(int floor);

  const std::vector<LeftTabData>& Tabs() const { return _tabs; }
  void Clear() { _tabs.clear(); }
  // The tower's floor groups up to its highest floor.
  void CreateParentFloorItem(int towerKey, int highestFloor);
  // The children of the group that ends at `lastFloor`, in place of any.
  void CreateChildFloorItem(int towerKey, int lastFloor);
  // The dungeons of the dungeon list whose group and dungeon rows exist.
  void CreateParentDungeonItem();
  // The difficulties of the group under `parent`, in place of any children.
  void CreateChildDungeonItem(int groupIndex, const LeftTabData& parent, int clearedCount);
  void RemoveChildren();
  // The board list request of a child tab: a tower's floor (or all the
  // floors of an all-floors tab), or a dungeon of its group.
  static KVNF::cs_partyboard_list_req ListRequest(const LeftTabData& tab);
  // Towers by ID, highest first; dungeons by their sort value.
  void SortTower();
  void SortDungeon();

 private:
  std::vector<LeftTabData> _tabs;
};
