/*
 * Keeps the numbered world-map markers of the player's quests in step with the quest states.
 * Refresh compares the manager's states with the stored entries, adds a placeholder for each new
 * quest and asks the server for its positions; the answer fills the placeholder, gives it a number
 * and passes the whole list to the world map. If there is nothing to ask, the map is refreshed at
 * once. Numbers come from a limited pool, go back when a quest leaves and are reused, while the
 * entry itself stays with its positions until Clear. The query methods search these same entries
 * by condition or by cuid.
 */
#include "features/quests/markers/MirelQuestIconManager.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Log.h"
#include "features/quests/model/QuestManager.h"
#include "net/session/MirelNetwork.h"
#include "services/WorldMapFace.h"

namespace {

constexpr const char* kTag = "MirelQuestIconManager";

// Quests of other tabs get no entry, so they take no number and are not asked about.
bool IsMarkedTab(const std::string& tab) { return tab == "main" || tab == "sub" || tab == "repeat" || tab == "board"; }

// Built from the place in the server's answer: quest "q", first position, second unit, third point
// gives "q_0_1_2". The id stays the same as long as the server keeps that order.
std::string MarkerId(const std::string& questId, int position, int unit, int point) {
  return questId + "_" + std::to_string(position) + "_" + std::to_string(unit) + "_" + std::to_string(point);
}

}  // namespace

MirelQuestIconManager::MirelQuestIconManager(QuestManager& quests) : quests_(quests) {
  MakeNumberPool();
}

// Clear also removes the update listener, which captures this and must not outlive the object.
MirelQuestIconManager::~MirelQuestIconManager() {
  Clear();
}

const MirelNetworkMethodTable<MirelQuestIconManager>& MirelQuestIconManager::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelQuestIconManager> table = {
      MIREL_NETWORK_METHOD(MirelQuestIconManager, On_sc_quest_worldmap_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void MirelQuestIconManager::Start() {
  Init();
  MakeNumberPool();
  // The token check keeps a second Start from adding a second listener, which would run Refresh
  // twice for each update.
  if (!updateToken_) updateToken_ = quests_.onUpdateQuests.Add([this] { Refresh(); });
  started_ = true;
  Refresh();
}

// Leaves the number pool empty as well; the next Start or Refresh fills it again, and with no
// entries left it then holds every number.
void MirelQuestIconManager::Clear() {
  Shutdown();
  if (updateToken_) quests_.onUpdateQuests.Remove(updateToken_);
  updateToken_ = {};
  lstQuestWorldmapInfoData.clear();
  lstRequestID.clear();
  lstQuestNumber.clear();
  lstGetQuestState.clear();
  lstGetQuestIconState.clear();
  // Clear runs from the destructor too, when the face may already have been withdrawn, so it is
  // asked for only if provided.
  if (FaceSlot<WorldMapFace>::IsProvided()) WorldMapFace::Get().ForgetQuestMarkerWidgets();
  started_ = false;
}

void MirelQuestIconManager::MakeNumberPool() {
  // A pool that still has numbers is left alone; refilling it would hand out numbers twice. If
  // entries hold 1 to 3 and the pool is empty, it is rebuilt from 4 up.
  if (!lstQuestNumber.empty()) return;
  // A pool made anew holds every number no entry holds.
  std::vector<bool> held(kMaxQuestNumber + 1, false);
  for (const QuestInfoData& entry : lstQuestWorldmapInfoData) {
    if (entry.quest_number > 0 && entry.quest_number <= kMaxQuestNumber) held[entry.quest_number] = true;
  }
  for (int n = 1; n <= kMaxQuestNumber; ++n) {
    if (!held[n]) lstQuestNumber.push_back(n);
  }
}

// Takes the front of the pool, the lowest free number once Refresh has sorted it. Returns -1 when
// none is left; the entry then stays unnumbered, and a later Refresh tries again while its quest
// is active.
int MirelQuestIconManager::TakeNumber() {
  if (lstQuestNumber.empty()) {
    engine::Log::Warning(kTag, "more than {} quests have markers; this one has no number", kMaxQuestNumber);
    return -1;
  }
  const int number = lstQuestNumber.front();
  lstQuestNumber.erase(lstQuestNumber.begin());
  return number;
}

void MirelQuestIconManager::ReleaseNumber(QuestInfoData& entry) {
  // Appends at the back, so the pool is out of order until it is sorted. Setting -1 afterwards
  // keeps the same number from being returned twice.
  if (entry.quest_number > 0) lstQuestNumber.push_back(entry.quest_number);
  entry.quest_number = -1;
}

// The pointer goes into the vector, so it must not be used after an entry has been added or the
// list cleared.
QuestInfoData* MirelQuestIconManager::Find(const std::string& questId) {
  for (QuestInfoData& entry : lstQuestWorldmapInfoData) {
    if (entry.quest_id == questId) return &entry;
  }
  return nullptr;
}

int MirelQuestIconManager::TabOrder(const std::string& questTab) {
  if (questTab == "main") return 0;
  if (questTab == "board") return 1;
  if (questTab == "repeat") return 2;
  return 3;
}

// Marks each filled entry inactive, then turns back on those whose quest still has a state; what
// remains inactive gives its number back.
void MirelQuestIconManager::Refresh() {
  for (QuestInfoData& entry : lstQuestWorldmapInfoData) {
    if (entry.isInit) entry.isActived = false;
  }
  lstRequestID.clear();
  MakeNumberPool();
  std::vector<QuestState*> states = quests_.GetAllQuest();
  // Stable, so quests of one tab keep the manager's order. The order decides who takes a number
  // first among returning quests, and the order of ids in the request.
  std::stable_sort(states.begin(), states.end(), [](QuestState* a, QuestState* b) {
    return TabOrder(a->quest_tab()) < TabOrder(b->quest_tab());
  });
  for (QuestState* state : states) {
    if (!IsMarkedTab(state->quest_tab())) continue;
    QuestInfoData* entry = Find(state->quest_id());
    if (!entry) {
      // The placeholder keeps the quest from being asked about again while its answer is on the
      // way: the next Refresh finds it, sees it is not filled and leaves it alone.
      lstRequestID.push_back(state->quest_id());
      lstQuestWorldmapInfoData.push_back(QuestInfoData{.quest_id = state->quest_id(), .lstPositionData = {}});
    } else if (entry->isInit) {
      // An entry that lost its number while inactive takes a new one, which may differ from the
      // one it had.
      if (entry->quest_number == -1) entry->quest_number = TakeNumber();
      entry->isActived = true;
    }
  }
  // Runs after the active quests have taken theirs, so a number released here is first handed out
  // by a later call. The positions are kept, and a quest that returns needs no new request.
  for (QuestInfoData& entry : lstQuestWorldmapInfoData) {
    if (entry.isInit && !entry.isActived && entry.quest_number != -1) ReleaseNumber(entry);
  }
  std::sort(lstQuestNumber.begin(), lstQuestNumber.end());
  // With ids to ask for, the map is refreshed when the answer arrives; without them no answer will
  // come, so it has to happen here.
  if (lstRequestID.empty()) {
    RefreshUI();
    return;
  }
  KVNF::cs_quest_worldmap_info_req req;
  for (const std::string& id : lstRequestID) req.add_quest_id(id);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Copies the answer into an entry marked as filled and active. The number is not set here; the
// caller has to put it in.
QuestInfoData MirelQuestIconManager::ToInfoData(const KVNF::Quest_Worldmap_Info& info) const {
  QuestInfoData entry{.isInit = true, .isActived = true, .quest_id = info.quest_id(), .lstPositionData = {}};
  for (int p = 0; p < info.info_size(); ++p) {
    const KVNF::Quest_Worldmap_position& position = info.info(p);
    QuestPositionData data{.towerKey = position.tower_key(), .floor = position.floor(),
                           .quest_status = position.quest_status(), .lstPositionUnitData = {}};
    for (int u = 0; u < position.unit_size(); ++u) {
      const KVNF::Quest_Worldmap_position_unit& unit = position.unit(u);
      QuestPositionUnitData unitData{
          .cuid = unit.cuid(), .stage_type = unit.stage_type(), .cpos = {}, .pos = {}, .guid = {}};
      // Without a cpos the field keeps its default value.
      if (unit.has_cpos()) unitData.cpos = engine::Vector3(unit.cpos().x(), unit.cpos().y(), unit.cpos().z());
      for (int i = 0; i < unit.pos_size(); ++i) {
        unitData.pos.emplace_back(unit.pos(i).x(), unit.pos(i).y(), unit.pos(i).z());
        unitData.guid.push_back(MarkerId(info.quest_id(), p, u, i));
      }
      // A unit without points still gets one default position and one id, so pos and guid keep the
      // same length and are never empty.
      if (unit.pos_size() == 0) {
        unitData.pos.emplace_back();
        unitData.guid.push_back(MarkerId(info.quest_id(), p, u, 0));
      }
      data.lstPositionUnitData.push_back(std::move(unitData));
    }
    entry.lstPositionData.push_back(std::move(data));
  }
  return entry;
}

void MirelQuestIconManager::On_sc_quest_worldmap_info_res(AGENTTYPE, std::int64_t,
                                                          const KVNF::sc_quest_worldmap_info_res& res) {
  if (res.result() != 0) {
    engine::Log::Warning(kTag, "the world-map quest positions were refused with {}", res.result());
    return;
  }
  for (const KVNF::Quest_Worldmap_Info& info : res.infos()) {
    // The quest may have ended between the request and this answer; its positions are then
    // dropped.
    if (!quests_.GetQuest(info.quest_id())) continue;
    QuestInfoData* entry = Find(info.quest_id());
    if (!entry) continue;  // a quest not asked about
    // The entry's own number stays with it; a placeholder takes the first free one.
    const int number = entry->quest_number > 0 ? entry->quest_number : TakeNumber();
    *entry = ToInfoData(info);
    // Restored after the assignment above, which replaces the whole entry; that is why the number
    // had to be read beforehand.
    entry->quest_number = number;
  }
  RefreshUI();
}

// Sends the full list each time. Placeholders are left out, but inactive entries go along with
// active set to false.
void MirelQuestIconManager::RefreshUI() {
  std::vector<WorldmapQuestMarkers> markers;
  for (const QuestInfoData& entry : lstQuestWorldmapInfoData) {
    if (!entry.isInit) continue;
    const QuestState* state = quests_.GetQuest(entry.quest_id);
    WorldmapQuestMarkers& marker = markers.emplace_back(WorldmapQuestMarkers{
        .quest_id = entry.quest_id, .quest_number = entry.quest_number, .quest_status = state ? state->status() : 0,
        .active = entry.isActived, .floor = 0, .units = {}});
    const QuestPositionData* current = entry.GetCurrentData(quests_);
    // A quest with no current position is still passed on, with floor 0 and no units.
    if (!current) continue;
    marker.floor = current->floor;
    for (const QuestPositionUnitData& unit : current->lstPositionUnitData)
      marker.units.push_back(WorldmapQuestMarkerUnit{
          .cuid = unit.cuid, .stage_type = unit.stage_type, .cpos = unit.cpos, .pos = unit.pos, .guid = unit.guid});
  }
  WorldMapFace::Get().RefreshQuestMarkers(markers);
}

bool MirelQuestIconManager::HasUnitIn(const QuestInfoData& entry, const std::string& cuid) const {
  if (!entry.isInit || !entry.isActived) return false;
  const QuestPositionData* data = entry.GetCurrentData(quests_);
  if (!data) return false;
  return std::any_of(data->lstPositionUnitData.begin(), data->lstPositionUnitData.end(),
                     [&](const QuestPositionUnitData& unit) { return unit.cuid == cuid; });
}

// Returns the first match in the order the entries were added, or null. The pointer refers to the
// stored entry and lasts only until the list changes.
const QuestInfoData* MirelQuestIconManager::GetQuestIconState(const QuestsFace::QuestMarkerCondition& condition) const {
  for (const QuestInfoData& entry : lstQuestWorldmapInfoData) {
    if (!entry.isInit || !entry.isActived) continue;
    if (MatchesCondition(entry, entry.GetCurrentData(quests_), condition)) return &entry;
  }
  return nullptr;
}

bool MirelQuestIconManager::MatchesCondition(const QuestInfoData& entry, const QuestPositionData* current,
                                             const QuestsFace::QuestMarkerCondition& condition) {
  using Condition = QuestsFace::QuestMarkerCondition;
  constexpr int kField = 0, kDungeon = 1, kUnion = 4;
  // Tested before the position, so a match by id works for a quest that has no current position.
  if (condition.type == Condition::QUESTID)
    return std::find(condition.questIds.begin(), condition.questIds.end(), entry.quest_id) != condition.questIds.end();
  if (!current) return false;
  const auto hasUnit = [current](std::initializer_list<int> stageTypes) {
    return std::any_of(current->lstPositionUnitData.begin(), current->lstPositionUnitData.end(),
                       [stageTypes](const QuestPositionUnitData& unit) {
                         return std::find(stageTypes.begin(), stageTypes.end(), unit.stage_type) != stageTypes.end();
                       });
  };
  const bool onShownFloor = current->floor == condition.floor && current->towerKey == condition.worldmapTowerKey;
  switch (condition.type) {
    case Condition::UNION:
      return hasUnit({kUnion});
    case Condition::FIELD_OR_TOWER:
      // Compares with conditionTowerKey and ignores the floor, unlike the three floor conditions
      // below, which need both the floor and the tower shown on the map.
      return hasUnit({kField, kDungeon}) && current->towerKey == condition.conditionTowerKey;
    case Condition::FIELD_AND_FLOOR:
      return hasUnit({kField}) && onShownFloor;
    case Condition::TOWER_AND_FLOOR:
      return hasUnit({kDungeon}) && onShownFloor;
    case Condition::FIELD_OR_TOWER_AND_FLOOR:
      return hasUnit({kField, kDungeon}) && onShownFloor;
    case Condition::OTHER_TOWER_KEY:
      if (current->lstPositionUnitData.empty()) return false;
      // With the map on tower 5, a quest in tower 3 matches and one in tower 5 does not. Tower 0
      // matches only on floor 0, so tower 0 with floor 2 does not.
      return (current->towerKey == 0 && current->floor == 0 && condition.worldmapTowerKey != 0) ||
             (current->towerKey != 0 && current->towerKey != condition.worldmapTowerKey);
    default:
      return false;
  }
}

// The result is a member list rebuilt on each call, so a caller that wants to keep it must copy it
// before asking again.
const std::vector<QuestState*>& MirelQuestIconManager::GetQuestStateByCUID(const std::string& cuid) {
  lstGetQuestState.clear();
  for (const QuestInfoData& entry : lstQuestWorldmapInfoData) {
    if (!HasUnitIn(entry, cuid)) continue;
    if (QuestState* state = quests_.GetQuest(entry.quest_id)) lstGetQuestState.push_back(state);
  }
  return lstGetQuestState;
}

// Holds copies of the entries, not pointers into the list: a later Refresh does not change them,
// but the next call here replaces them.
const std::vector<QuestInfoData>& MirelQuestIconManager::GetQuestIconStateByCUID(const std::string& cuid) {
  lstGetQuestIconState.clear();
  for (const QuestInfoData& entry : lstQuestWorldmapInfoData) {
    if (HasUnitIn(entry, cuid)) lstGetQuestIconState.push_back(entry);
  }
  return lstGetQuestIconState;
}
