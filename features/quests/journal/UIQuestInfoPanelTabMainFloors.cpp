// The floor list of the quest journal's tab body.
#include <algorithm>
#include <optional>

#include "data/rows/GameQuestField.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "features/quests/journal/UIQuestInfoPanelTabMain.h"
#include "features/quests/model/QuestManager.h"

namespace {

// Exactly -1, 0 or 1, which FloorSort needs for its weighting.
int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The first sub-tab is the one the floor was created with, as GroupFloor adds later ones to it; a
// floor without any counts as 0.
int FirstSubTab(const FloorInfo& floor) { return floor.SubTabList().empty() ? 0 : floor.SubTabList().front(); }

}  // namespace

// Headers are ordinary FloorInfo entries in the same list, told apart only by this marker sub-tab,
// so loops over the floors have to test for it.
bool UIQuestInfoPanelTabMain::IsHeader(const FloorInfo& floor) { return floor.ContainSubTab(TOWER_SUBTAB_ID); }

bool UIQuestInfoPanelTabMain::IsPrologue(const FloorInfo& floor) { return floor.ContainSubTab(PROLOGUE_SUBTAB_ID); }

void UIQuestInfoPanelTabMain::SetFloorListByTabID(const std::string& questTab) {
  // Takes a copy of the cached list; opening and closing groups filters this copy and leaves the
  // cache as it is.
  _floorOriginList = GetQuestTabAllFloorList(questTab);
  RefreshQuestTabState();
}

// The floors of a tab are built on its first use and then come from _allFloorListDic. The returned
// reference survives the adding of other tabs, since a std::map does not move its entries.
const std::vector<FloorInfo>& UIQuestInfoPanelTabMain::GetQuestTabAllFloorList(const std::string& questTab) {
  auto it = _allFloorListDic.find(questTab);
  if (it != _allFloorListDic.end()) return it->second;
  std::vector<FloorInfo> floors =
      questTab == "board" || questTab == "repeat" ? SetBoardQuestFloorFieldData(questTab) : SetQuestFloorFieldData(questTab);
  return _allFloorListDic.emplace(questTab, std::move(floors)).first->second;
}

// Rows with the same tower and title share one floor: sub-tabs 3 and 4 of one tower under one
// title become a single floor holding both. A difference in either starts a new floor.
void UIQuestInfoPanelTabMain::GroupFloor(std::vector<FloorInfo>& floors, const GameQuestField& row) {
  for (FloorInfo& floor : floors) {
    if (floor.TowerKey() == row.quest_tower && floor.SubTabTitle() == row.quest_subTabTitle.str()) {
      floor.AddSubTab(row.quest_subTab);
      return;
    }
  }
  floors.emplace_back(row);
}

void UIQuestInfoPanelTabMain::AddTower(TowerTable& towers, int towerKey) {
  // Key 0 means no tower: such floors get no header and are always shown.
  if (towerKey == 0) return;
  const bool known = std::any_of(towers.begin(), towers.end(), [&](const TowerTabInfo& t) { return t.TowerKey == towerKey; });
  // A new tower starts open.
  if (!known) towers.push_back({towerKey, true});
}

// Needs the sort first, so that the floors of a tower stand together and the first match is the
// top of its group. Floors of towers 0, 1, 1, 2 become 0, header 1, 1, 1, header 2, 2. The order
// of `towers` does not matter.
void UIQuestInfoPanelTabMain::SortAndAddHeaders(std::vector<FloorInfo>& floors, const TowerTable& towers) {
  std::stable_sort(floors.begin(), floors.end(),
                   [](const FloorInfo& x, const FloorInfo& y) { return FloorSort(x, y) < 0; });
  for (const TowerTabInfo& tower : towers) {
    auto first = std::find_if(floors.begin(), floors.end(),
                              [&](const FloorInfo& f) { return f.TowerKey() == tower.TowerKey; });
    // A tower without a floor gets no header. This can happen on the board tabs, where towers come
    // from the quest data and floors from the field rows.
    if (first == floors.end()) continue;
    floors.insert(first, FloorInfo(tower.TowerKey, GameWorldmapInfoData::GetTowerName(tower.TowerKey).str(),
                                   {TOWER_SUBTAB_ID}));
  }
}

std::vector<FloorInfo> UIQuestInfoPanelTabMain::SetQuestFloorFieldData(const std::string& questTab) {
  TowerTable& towers = _towerTabDic[questTab];
  towers.clear();
  std::vector<FloorInfo> floors;
  std::optional<FloorInfo> prologue;
  for (const GameQuestField::Ptr& row : GameQuestField::FindAllByQuestTab(questTab)) {
    // Kept out of the grouping and sorting, and it adds no tower. It goes in front after the
    // headers are placed, so it stays on top whatever its tower key; of several such rows the last
    // one stands.
    if (row->quest_subTab == PROLOGUE_SUBTAB_ID) {
      prologue.emplace(*row);
      continue;
    }
    GroupFloor(floors, *row);
    AddTower(towers, row->quest_tower);
  }
  SortAndAddHeaders(floors, towers);
  if (prologue) floors.insert(floors.begin(), std::move(*prologue));
  return floors;
}

std::vector<FloorInfo> UIQuestInfoPanelTabMain::SetBoardQuestFloorFieldData(const std::string& questTab) {
  const std::vector<QuestState*>* states = manager_.GetQuestsByQuestTab(questTab);
  if (!states) return {};
  TowerTable& towers = _towerTabDic[questTab];
  towers.clear();
  std::vector<FloorInfo> floors;
  for (QuestState* state : *states) {
    // The floor is found through the state's sub-tab, the tower through its quest data; if either
    // is missing, the other is still used.
    if (GameQuestField::Ptr row = GameQuestField::Find_Single(state->subtab())) GroupFloor(floors, *row);
    if (const GameQuestData::Ptr& quest = state->questData()) AddTower(towers, quest->Quest_Tower);
  }
  SortAndAddHeaders(floors, towers);
  return floors;
}

// The weight of 10000 lets the tower decide: towers 1 and 2 with sub-tabs 7 and 3 give -10000 + 1
// = -9999, still negative. The sub-tab counts only within one tower.
int UIQuestInfoPanelTabMain::FloorSort(const FloorInfo& x, const FloorInfo& y) {
  return 10000 * Compare(x.TowerKey(), y.TowerKey()) + Compare(FirstSubTab(x), FirstSubTab(y));
}

// The pointer leads into the tab's tower table and is good only until that table is built again.
const TowerTabInfo* UIQuestInfoPanelTabMain::TowerTab(int towerKey) const {
  auto it = _towerTabDic.find(_questTab);
  if (it == _towerTabDic.end()) return nullptr;
  for (const TowerTabInfo& tower : it->second) {
    if (tower.TowerKey == towerKey) return &tower;
  }
  return nullptr;
}

void UIQuestInfoPanelTabMain::RefreshQuestTabState() {
  _commonFloorList.clear();
  for (const FloorInfo& floor : _floorOriginList) {
    const TowerTabInfo* tower = TowerTab(floor.TowerKey());
    // Headers stay visible so that a closed group can be opened again; the prologue and floors
    // without a tower do not depend on any group.
    if (IsHeader(floor) || IsPrologue(floor) || floor.TowerKey() == 0 || (tower && tower->IsOpenTab)) {
      _commonFloorList.push_back(floor);
    }
  }
  FloorsChanged.Invoke();
}

// Looks only at shown floors, from the last one up, so the lowest floor with an active quest wins
// and closed groups are passed over. Without states the loop does not run and the fallback below
// applies.
int UIQuestInfoPanelTabMain::FindActiveQuestFloorIndex(const std::string& tabID) const {
  const std::vector<QuestState*>* states = manager_.GetQuestsByQuestTab(tabID);
  for (int i = static_cast<int>(_commonFloorList.size()) - 1; i >= 0 && states; --i) {
    const FloorInfo& floor = _commonFloorList[static_cast<std::size_t>(i)];
    if (IsHeader(floor)) continue;
    const bool active = std::any_of(states->begin(), states->end(), [&](QuestState* state) {
      const GameQuestData::Ptr& quest = state->questData();
      const int status = state->status();
      // Tower and sub-tab must both match, since the same sub-tab under another tower is a
      // different floor.
      return quest && quest->Quest_Tower == floor.TowerKey() && floor.ContainSubTab(state->subtab()) &&
             (status == QuestStat::ACTIVE || QuestStat::IsEngaged(status));
    });
    if (active) return i;
  }
  // Index 0 may be a tower header, which has no quests, so these tabs fall back to their first
  // real floor.
  if (tabID == "main" || tabID == "sub") {
    for (std::size_t i = 0; i < _commonFloorList.size(); ++i) {
      if (!IsHeader(_commonFloorList[i])) return static_cast<int>(i);
    }
  }
  return 0;
}

bool UIQuestInfoPanelTabMain::SearchActiveQuestInSubtab(int towerKey, const std::string& questTab,
                                                        const std::vector<int>& subTabList) const {
  if (questTab == "board" || questTab == "repeat") return false;
  bool found = false;
  for (const int subTab : subTabList) {
    for (GameQuestData::Ptr& quest : GameQuestData::FindAll(questTab, subTab, towerKey, 1)) {
      // Once a match is found the tests stop, but the loop runs on so that each quest fetched for
      // this sub-tab is released; only then does the method return.
      if (!found && quest->quest_type != "keep") {
        const QuestState* state = manager_.GetQuest(quest->quest_id.str());
        const int status = state ? state->status() : QuestStat::DEACTIVE;
        found = state && (status == QuestStat::ACTIVE || status == QuestStat::ACCEPTED ||
                          status == QuestStat::COMPLETABLE);
      }
      GameQuestData::RELEASE(std::move(quest));
    }
    if (found) return true;
  }
  return false;
}
