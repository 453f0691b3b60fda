/*
 * Keeps entries for the accepted quests of the marked tabs, with their positions from the server
 * and a marker number, and finds the ones a map widget should show. Refresh compares the entries
 * with the accepted quests and asks the server about unknown ones; the answer fills their
 * placeholders, and the lookups read only entries that are filled and active. Marker numbers move
 * between lstQuestNumber and the entries. Start registers the answer handler; Clear removes it and
 * drops all entries and numbers.
 */
#include "features/worldmap/navigation/MirelQuestIconManager.h"

#include <algorithm>
#include <numeric>

#include "data/rows/GameQuestData.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/QuestsFace.h"
#include "util/CompositeFormat.h"

namespace {

constexpr int kStageField = 0, kStageDungeon = 1, kStageUnion = 4;

// A quest without a data row gets an empty tab, which IsMarkedTab rejects, so Refresh skips it.
std::string TabOf(const std::string& questId) {
  GameQuestData::Ptr row = GameQuestData::Find(questId);
  return row ? row->quest_tab.str() : std::string();
}

bool IsMarkedTab(const std::string& tab) { return tab == "main" || tab == "sub" || tab == "repeat" || tab == "board"; }

bool HasUnit(const QuestPositionData& p, std::initializer_list<int> types) {
  return std::any_of(p.lstPositionUnitData.begin(), p.lstPositionUnitData.end(), [&](const QuestPositionUnitData& u) {
    return std::find(types.begin(), types.end(), u.stage_type) != types.end();
  });
}

}  // namespace

MirelQuestIconManager::~MirelQuestIconManager() { MirelNetwork::RemoveMethod(this); }

const MirelNetworkMethodTable<MirelQuestIconManager>& MirelQuestIconManager::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelQuestIconManager> table = {
      MIREL_NETWORK_METHOD(MirelQuestIconManager, On_sc_quest_worldmap_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void MirelQuestIconManager::Start() {
  // The handler is registered once, and before Refresh sends the request whose answer it takes; a
  // repeated Start only refreshes.
  if (!started_) MirelNetwork::AssignMethod(this);
  started_ = true;
  EnsurePool();
  Refresh();
}

void MirelQuestIconManager::Clear() {
  if (started_) MirelNetwork::RemoveMethod(this);
  started_ = false;
  lstQuestWorldmapInfoData.clear();
  lstRequestID.clear();
  lstQuestNumber.clear();
}

// An empty pool can also mean that every number is in use. It is refilled only when no entry holds
// a number, or two quests could get the same one.
void MirelQuestIconManager::EnsurePool() {
  if (!lstQuestNumber.empty() || std::any_of(lstQuestWorldmapInfoData.begin(), lstQuestWorldmapInfoData.end(),
                                             [](const QuestInfoData& e) { return e.quest_number > 0; }))
    return;
  lstQuestNumber.resize(kNumberCount);
  std::iota(lstQuestNumber.begin(), lstQuestNumber.end(), 1);
}

int MirelQuestIconManager::TakeNumber() {
  // A quest beyond the pool's numbers gets none.
  if (lstQuestNumber.empty()) return -1;
  const int number = lstQuestNumber.front();
  lstQuestNumber.erase(lstQuestNumber.begin());
  return number;
}

QuestInfoData* MirelQuestIconManager::Find(const std::string& questId) {
  for (QuestInfoData& e : lstQuestWorldmapInfoData)
    if (e.quest_id == questId) return &e;
  return nullptr;
}

int MirelQuestIconManager::TabRank(const std::string& tab) {
  if (tab == "main") return 0;
  if (tab == "board") return 1;
  if (tab == "repeat") return 2;
  return 3;
}

// Filled entries are first marked inactive and those still accepted are marked active again; what
// stays inactive afterwards gives its number back. Main quests come first, so they get free
// numbers before board, repeat and sub quests.
void MirelQuestIconManager::Refresh() {
  for (QuestInfoData& e : lstQuestWorldmapInfoData)
    if (e.isInit) e.isActived = false;
  lstRequestID.clear();
  EnsurePool();
  struct Quest {
    std::string id, tab;
  };
  std::vector<Quest> quests;
  for (const std::string& id : QuestsFace::Get().GetAcceptedQuestIds()) quests.push_back({id, TabOf(id)});
  // A stable order, so that quests of one tab keep the quest list's order.
  std::stable_sort(quests.begin(), quests.end(),
                   [](const Quest& a, const Quest& b) { return TabRank(a.tab) < TabRank(b.tab); });
  for (const Quest& quest : quests) {
    if (!IsMarkedTab(quest.tab)) continue;
    QuestInfoData* entry = Find(quest.id);
    if (!entry) {
      lstRequestID.push_back(quest.id);
      // The placeholder is what the answer fills in, and it keeps a later Refresh from asking for
      // the same quest again.
      QuestInfoData placeholder;
      placeholder.quest_id = quest.id;
      lstQuestWorldmapInfoData.push_back(std::move(placeholder));
      continue;
    }
    if (!entry->isInit) continue;
    if (entry->quest_number == -1) entry->quest_number = TakeNumber();
    entry->isActived = true;
  }
  // This runs after the loop above has taken its numbers, so a number freed here goes to a server
  // answer or a later Refresh.
  for (QuestInfoData& e : lstQuestWorldmapInfoData) {
    if (!e.isInit || e.isActived || e.quest_number <= 0) continue;
    lstQuestNumber.push_back(e.quest_number);
    e.quest_number = -1;
  }
  // Sorted so that TakeNumber gives the lowest free number: with 4 and 5 free, a returned 2 is
  // taken next.
  std::sort(lstQuestNumber.begin(), lstQuestNumber.end());
  if (lstRequestID.empty()) return;
  KVNF::cs_quest_worldmap_info_req req;
  for (const std::string& id : lstRequestID) req.add_quest_id(id);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelQuestIconManager::On_sc_quest_worldmap_info_res(AGENTTYPE, std::int64_t,
                                                          const KVNF::sc_quest_worldmap_info_res& res) {
  if (res.result() != 0) return;
  QuestsFace& quests = QuestsFace::Get();
  for (const KVNF::Quest_Worldmap_Info& info : res.infos()) {
    if (!quests.GetQuestState(info.quest_id())) continue;
    QuestInfoData* entry = Find(info.quest_id());
    if (!entry) continue;
    // Numbers follow the order of the answer here, not the tab order. An empty pool gives -1, and
    // a later Refresh tries again.
    QuestInfoData data{true, true, info.quest_id(), TakeNumber(), {}};
    for (int p = 0; p < info.info_size(); ++p) {
      const KVNF::Quest_Worldmap_position& position = info.info(p);
      QuestPositionData pd{position.tower_key(), position.floor(), position.quest_status(), {}};
      for (int u = 0; u < position.unit_size(); ++u) {
        const KVNF::Quest_Worldmap_position_unit& unit = position.unit(u);
        QuestPositionUnitData ud;
        ud.cuid = unit.cuid();
        ud.stage_type = unit.stage_type();
        if (unit.has_cpos()) ud.cpos = engine::Vector3(unit.cpos().x(), unit.cpos().y(), unit.cpos().z());
        for (int i = 0; i < unit.pos_size(); ++i)
          ud.pos.emplace_back(unit.pos(i).x(), unit.pos(i).y(), unit.pos(i).z());
        // A unit sent without positions gets a default one, so it still receives a guid below.
        if (ud.pos.empty()) ud.pos.emplace_back();
        // Point 1 of unit 2 in position 0 of quest q1 gets the guid q1_0_2_1.
        for (int i = 0; i < static_cast<int>(ud.pos.size()); ++i)
          ud.guid.push_back(CompositeFormat::Format("{0}_{1}_{2}_{3}", {info.quest_id(), p, u, i}));
        pd.lstPositionUnitData.push_back(std::move(ud));
      }
      data.lstPositionData.push_back(std::move(pd));
    }
    *entry = std::move(data);
  }
}

bool MirelQuestIconManager::Matches(const QuestPositionData* current, const IconCondition& widget,
                                    const std::string& questId, int shownTowerKey) {
  using T = ShowCoditionType;
  // A quest id needs no position data, so this test comes before the null check.
  if (widget.conditionType == T::QUESTID)
    return std::find(widget.lstQuestID.begin(), widget.lstQuestID.end(), questId) != widget.lstQuestID.end();
  if (!current) return false;
  const QuestPositionData& p = *current;
  const bool onFloor = p.floor == widget.floor && p.towerKey == shownTowerKey;
  switch (widget.conditionType) {
    case T::UNION:
      return HasUnit(p, {kStageUnion});
    case T::FIELD_OR_TOWER:
      // This compares with the widget's own tower, while the floor tests compare with the shown
      // one.
      return HasUnit(p, {kStageField, kStageDungeon}) && p.towerKey == widget.conditionTowerKey;
    case T::FIELD_AND_FLOOR:
      return HasUnit(p, {kStageField}) && onFloor;
    case T::TOWER_AND_FLOOR:
      return HasUnit(p, {kStageDungeon}) && onFloor;
    case T::FIELD_OR_TOWER_AND_FLOOR:
      return HasUnit(p, {kStageField, kStageDungeon}) && onFloor;
    case T::OTHER_TOWER_KEY:
      // With tower 101 shown, a quest in tower 102 matches and so does one with tower 0 and floor
      // 0; one in tower 101 does not. With tower 0 shown, only quests of a non-zero tower match.
      return !p.lstPositionUnitData.empty() &&
             ((p.towerKey == 0 && p.floor == 0 && shownTowerKey != 0) ||
              (p.towerKey != 0 && p.towerKey != shownTowerKey));
    default:
      return false;
  }
}

// Returns the first match in list order, or null. The pointer goes stale when Refresh adds entries
// or Clear empties the list.
const QuestInfoData* MirelQuestIconManager::GetQuestIconState(const IconCondition& widget) const {
  const int shownTowerKey = CurrentAreaParamData::Current().towerKey;
  for (const QuestInfoData& e : lstQuestWorldmapInfoData) {
    if (!e.isInit || !e.isActived) continue;
    if (Matches(e.GetCurrentData(), widget, e.quest_id, shownTowerKey)) return &e;
  }
  return nullptr;
}

// A quest is listed once even when several of its units carry the cuid. The pointers last no
// longer than the one from GetQuestIconState.
std::vector<const QuestInfoData*> MirelQuestIconManager::GetQuestIconStateByCUID(const std::string& cuid) const {
  std::vector<const QuestInfoData*> found;
  for (const QuestInfoData& e : lstQuestWorldmapInfoData) {
    if (!e.isInit || !e.isActived) continue;
    const QuestPositionData* current = e.GetCurrentData();
    if (!current) continue;
    const bool here = std::any_of(current->lstPositionUnitData.begin(), current->lstPositionUnitData.end(),
                                  [&](const QuestPositionUnitData& u) { return u.cuid == cuid; });
    if (here) found.push_back(&e);
  }
  return found;
}
