/*
 * Builds the party board's left tree as one flat list in which IsParent tells parents from
 * children. The Create methods append at the end, so a caller sorts afterwards with SortTower or
 * SortDungeon to bring children under their parent. The keys carry the nesting: the ID's option
 * code for towers, the sort value for dungeons. ListRequest turns a chosen child back into the
 * floors or the dungeon to ask for.
 */
#include "features/party/board/PartyBoardTabs.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/rows/GameDungeonListData.h"
#include "data/rows/GameInstantGroupData.h"
#include "data/rows/GameInstantTableData.h"
#include "data/rows/GameTowerStageData.h"
#include "net/connector/records/party.pb.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/StringHelpers.h"

namespace {

// Null for a level outside 1 to 3; CreateChildDungeonItem then leaves the tab's text empty.
const char* DifficultyKey(int level) {
  switch (level) {
    case 1: return "instant_dungeon_lowlv";
    case 2: return "instant_dungeon_middlelv";
    case 3: return "instant_dungeon_highlv";
    default: return nullptr;
  }
}

bool IsNullName(std::string name) {
  name = StringHelpers::Lower(name);
  return name == "null";
}

}  // namespace

int PartyBoardTabs::GetMaxFloor(int towerKey) {
  const auto rows = GameTowerStageData::FindAll(towerKey);
  // The test comes before the decrement, so the unsigned index ends at 0 and an empty table gives
  // no pass. The result is the zero-based index: a match in the second of three rows gives 1.
  for (std::size_t i = rows.size(); i-- > 0;) {
    if (rows[i] && IsNullName(rows[i]->towerName.str())) return static_cast<int>(i);
  }
  return 0;
}

int PartyBoardTabs::GetFirstFloor(int floor) {
  // Floor 25 gives 10 * 2 + 1 = 21. A multiple of ten lands one group too high, as 20 gives 21,
  // and the next line takes it back to 11.
  int first = FLOOR_GROUP_COUNT * (floor / FLOOR_GROUP_COUNT) + 1;
  if (first > floor) first -= FLOOR_GROUP_COUNT;
  return first;
}

void PartyBoardTabs::CreateParentFloorItem(int towerKey, int highestFloor) {
  for (int lower = 1; lower <= highestFloor; lower += FLOOR_GROUP_COUNT) {
    const int upper = std::min(lower + FLOOR_GROUP_COUNT - 1, highestFloor);
    LeftTabData tab;
    tab.IsParent = true;
    tab.SetFloorData(towerKey, upper, lower);
    // For floors 21 to 25 the group gets 2502, its all-floors child 2501 and floor 25 gets 2500,
    // so descending IDs put them in that order.
    tab.ID = SetID(upper, GROUP_FLOOR_CODE);
    tab.TabText = CompositeFormat::Format("{0} ~ {1}F", {upper, lower});
    _tabs.push_back(std::move(tab));
  }
}

void PartyBoardTabs::CreateChildFloorItem(int towerKey, int lastFloor) {
  RemoveChildren();
  const int first = GetFirstFloor(lastFloor);
  // A group of a single floor, such as 21 to 21, goes without the all-floors tab.
  if (first != lastFloor) {
    LeftTabData all;
    all.SetFloorData(towerKey, lastFloor, first);
    all.ID = SetID(lastFloor, ALL_FLOOR_CODE);
    all.TabText = CompositeFormat::Format("{0} ~ {1}F(ALL)", {lastFloor, first});
    _tabs.push_back(std::move(all));
  }
  for (int floor = lastFloor; floor >= first; --floor) {
    LeftTabData one;
    one.SetFloorData(towerKey, floor, floor);
    one.ID = SetID(floor, 0);
    one.TabText = CompositeFormat::Format("{0}F", {floor});
    _tabs.push_back(std::move(one));
  }
}

void PartyBoardTabs::CreateParentDungeonItem() {
  int added = 0;
  for (const auto& row : GameDungeonListData::GetCache()) {
    if (!row) continue;
    const auto group = GameInstantGroupData::FindByIndex(row->dungeon_key);
    const auto dungeon = group ? GameInstantTableData::FindSingle(group->DungeonID) : nullptr;
    if (!dungeon) continue;
    LeftTabData tab;
    tab.IsParent = true;
    tab.SetDungeonData(row->dungeon_key, group->DungeonID, dungeon->DungeonLevel);
    tab.TabText = StringsFace::Text(dungeon->Dungeon_Name.str());
    // Steps of 1000 leave room for the children, whose sort adds their level: 1000, then 1001 to
    // 1003.
    tab.sort = ++added * 1000;
    tab.ID = SetID(group->DungeonID, 0);
    _tabs.push_back(std::move(tab));
  }
}

void PartyBoardTabs::CreateChildDungeonItem(int groupIndex, const LeftTabData& parent, int clearedCount) {
  // The parent must not refer to an element of _tabs, since its sort is read after this call and
  // the push_backs have changed the vector.
  RemoveChildren();
  for (const auto& group : GameInstantGroupData::GetCache()) {
    if (!group || group->Index != groupIndex) continue;
    const auto dungeon = GameInstantTableData::FindSingle(group->DungeonID);
    if (!dungeon) continue;
    LeftTabData tab;
    tab.SetDungeonData(groupIndex, group->DungeonID, dungeon->DungeonLevel);
    // With one dungeon cleared, level 2 is open (2 < 2 fails) and level 3 is locked (2 < 3).
    tab.DungeonLock = clearedCount + 1 < dungeon->DungeonLevel;
    tab.sort = dungeon->DungeonLevel + parent.sort;
    if (const char* key = DifficultyKey(dungeon->DungeonLevel)) tab.TabText = StringsFace::Text(key);
    tab.ID = SetID(group->DungeonID, 0);
    _tabs.push_back(std::move(tab));
  }
}

void PartyBoardTabs::RemoveChildren() {
  std::erase_if(_tabs, [](const LeftTabData& tab) { return !tab.IsParent; });
}

void PartyBoardTabs::SortTower() {
  std::stable_sort(_tabs.begin(), _tabs.end(), [](const LeftTabData& a, const LeftTabData& b) { return a.ID > b.ID; });
}

void PartyBoardTabs::SortDungeon() {
  std::stable_sort(_tabs.begin(), _tabs.end(),
                   [](const LeftTabData& a, const LeftTabData& b) { return a.sort < b.sort; });
}

KVNF::cs_partyboard_list_req PartyBoardTabs::ListRequest(const LeftTabData& tab) {
  constexpr int kTower = 1, kDungeon = 2;
  KVNF::cs_partyboard_list_req req;
  if (!tab.IsTowerData()) {
    req.set_contents_type(kDungeon);
    req.set_contents_type_value(tab.DungeonGroupIndex);
    req.add_sub_value(tab.DungeonID);
    return req;
  }
  req.set_contents_type(kTower);
  req.set_contents_type_value(tab.TowerKey);
  if (tab.ID % 10 == ALL_FLOOR_CODE) {
    for (int floor : tab.GetFloorList().value_or(std::vector<int>{})) req.add_sub_value(floor);
  } else {
    req.add_sub_value(tab.Floor);
  }
  return req;
}
