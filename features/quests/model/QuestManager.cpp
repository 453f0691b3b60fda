/*
 * Holds the player's quests and answers questions about them. A server record passes through
 * ToQuestState, which refuses bad ones, and CopyToQuestState, which fills the state; AddState then
 * files it. The states belong to owned_, while the master list, the per-tab lists and the id map
 * hold plain pointers to them, so adding and removing must keep all of these in step. SetData
 * rebuilds the store from the login data, refreshes times and flags, and then raises the update
 * events. The queries read the store and hand out pointers that the manager still owns.
 */
#include "features/quests/model/QuestManager.h"

#include <algorithm>

#include "core/MirelClock.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/core/Log.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/TutorialsFace.h"
#include "util/SingleInstance.h"

namespace {

constexpr const char* kQuestManagerTag = "Quests";

bool QuestManagerContains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool IsTab(const std::string& tab, std::initializer_list<const char*> tabs) {
  return std::any_of(tabs.begin(), tabs.end(), [&](const char* t) { return tab == t; });
}

// A failed quest the player may not cancel waits on its tab.
bool IsUncancellableFailure(QuestState& state) {
  return state.status() == QuestStat::FAILED && state.questData() && state.questData()->cancel_allow != 1;
}

// The repeat tab has something to show once its content is open and a
// quest medal is in hand.
bool RepeatTabHasMedal() {
  const GameContentsMapData::Ptr row = GameContentsMapData::FindByContenttype("quest_repeat");
  // Content without a row counts as open, so then the medal count alone decides.
  const bool open = !row || TutorialsFace::Get().IsOpenContentsMapData(row.get());
  return open && MirelPlayer::QuestMedal > 0;
}

// Drops the pointer from the list only; the state itself lives on in owned_.
void Erase(std::vector<QuestState*>& list, const QuestState* state) {
  list.erase(std::remove(list.begin(), list.end(), state), list.end());
}

}  // namespace

QuestManager::QuestManager() {
  questStates_.reserve(100);
  lstMainQuestState.reserve(50);
  lstSubQuestState.reserve(50);
  lstDungeonSubQuestState.reserve(10);
}

// Undoes the AssignMethod of Start, so the network layer does not keep handlers of a destroyed
// manager.
QuestManager::~QuestManager() { MirelNetwork::RemoveMethod(this); }

const MirelNetworkMethodTable<QuestManager>& QuestManager::NetworkMethods() {
  static const MirelNetworkMethodTable<QuestManager> table = {
      MIREL_NETWORK_METHOD(QuestManager, On_sc_quest_action_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(QuestManager, On_sc_quest_update_push, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(QuestManager, On_sc_quest_subtab_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(QuestManager, On_sc_quest_subtab_action_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(QuestManager, On_sc_quest_completed_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(QuestManager, On_sc_quest_tab_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(QuestManager, On_sc_npc_location_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(QuestManager, On_sc_move_immediately_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(QuestManager, On_sc_reward_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void QuestManager::Start() { MirelNetwork::AssignMethod(this); }

// ------------------------------------------------------------ the store

std::string QuestManager::RefusalOf(const KVNF::Quest& quest, const GameQuestData& row) const {
  // The checks run in order and the first failure is returned as the text for the log; an empty
  // string means the record is accepted.
  if (!QuestStat::IsKnown(quest.status())) return "an unknown status " + std::to_string(quest.status());
  const auto rows = static_cast<int>(GameMissionInfo::FindAll(quest.id()).size());
  // The larger of the two counts is the limit. With 2 mission rows and a mission_count of 3, a
  // record with 3 missions passes and one with 4 is refused.
  if (quest.missions_size() > std::max(rows, row.mission_count)) {
    return std::to_string(quest.missions_size()) + " missions of " + std::to_string(rows);
  }
  for (const KVNF::Mission& m : quest.missions()) {
    if (m.progress() < 0) return "a negative progress " + std::to_string(m.progress());
  }
  return {};
}

// Gives null, after a warning in the log, for a quest without a row or one that RefusalOf turns
// down. The state is not filed here; the caller does that.
std::unique_ptr<QuestState> QuestManager::ToQuestState(const KVNF::Quest& quest) {
  const GameQuestData::Ptr row = GameQuestData::Find(quest.id());
  if (!row) {
    engine::Log::Warning(kQuestManagerTag, "refused the quest {}: it has no quest row", quest.id());
    return nullptr;
  }
  if (const std::string why = RefusalOf(quest, *row); !why.empty()) {
    engine::Log::Warning(kQuestManagerTag, "refused the quest {}: {}", quest.id(), why);
    return nullptr;
  }
  auto state = std::make_unique<QuestState>();
  state->Setquest_id(quest.id());
  CopyToQuestState(quest, "", -1, *state);
  return state;
}

bool QuestManager::CopyToQuestState(const KVNF::Quest& quest, const std::string& quest_tab, int sub_tab,
                                    QuestState& qstate) {
  qstate.SetQuestPacket(quest, quest_tab, sub_tab);
  // The mission rows must be loaded before DailyBookkeeping, which sizes missionTimes by them.
  qstate.missionInfoData = GameMissionInfo::FindAll(qstate.quest_id());
  // remainTime starts at the full timeout, and timeStamp notes the clock at which that value was
  // true.
  qstate.remainTime = static_cast<double>(qstate.timeout);
  qstate.timeStamp = MirelClock::RealtimeSinceStartup();
  DailyBookkeeping(qstate);
  return true;
}

// Applies to the daily and guild daily tabs only. It notes the sub tab once, makes the sub tab of
// an engaged quest the active one, and resets the quest's mission times from the record.
void QuestManager::DailyBookkeeping(QuestState& state) {
  const std::string& tab = state.quest_tab();
  if (tab != "daily_m" && tab != "g_daily_m") return;
  const int subtab = state.subtab();
  if (DayQuestSubTabs_FindIndex(subtab) < 0) lstDayQuestSubTabs.push_back(subtab);
  if (!QuestStat::IsEngaged(state.status())) return;
  activeDayQuestSubTabId_ = subtab;
  // Created once with one entry per mission row. An existing array keeps its size, so the loop
  // below is bounded by both lengths.
  if (!state.missionTimes) state.missionTimes.emplace(state.missionInfoData.size(), 0.0);
  for (std::size_t i = 0; i < state.missionInfoData.size() && i < state.missionTimes->size(); ++i) {
    // Only PLAYTIME missions carry a time; the others are set to 0. Three missions of which the
    // second is PLAYTIME with progress 120 give 0, 120, 0.
    const bool playtime = state.missionInfoData[i]->type == static_cast<int>(MissionType::PLAYTIME);
    (*state.missionTimes)[i] = playtime && i < state.missions.size() ? state.missions[i].progress : 0.0;
  }
}

// Picks the list by the state's quest tab. AddState and RemoveState both rely on it, so a state's
// tab and id must not change while it is filed, or removal would look in the wrong list.
std::vector<QuestState*>* QuestManager::TabListOf(QuestState& state) {
  const std::string& tab = state.quest_tab();
  if (tab == "daily_m") return &lstDayQuestState;
  if (tab == "g_daily_m") return &lstGuildDayQuestState;
  if (tab == "record") return &lstRecordQuestState;
  if (tab == "start_settle") return &lstSettleQuestState;
  if (tab == "repeat") return &lstRepeatQuestState;
  if (tab == "week_m") return &lstWeekQuestState;
  if (tab == "board") return &lstBoardQuestState;
  if (tab == "main") return &lstMainQuestState;
  // Sub quests are split by id: those containing the dungeon marker go to their own list.
  if (tab == "sub") return QuestManagerContains(state.quest_id(), kDungeonMarker) ? &lstDungeonSubQuestState : &lstSubQuestState;
  // A state of an unlisted tab is kept in the master list and the id map only.
  return nullptr;
}

void QuestManager::AddState(std::unique_ptr<QuestState> state) {
  // Taken before the move below empties the pointer. The states are separate heap objects, so
  // growth of owned_ does not move them.
  QuestState* s = state.get();
  owned_.push_back(std::move(state));
  questStates_.push_back(s);
  dicQuestState[s->quest_id()] = s;
  if (std::vector<QuestState*>* list = TabListOf(*s)) list->push_back(s);
}

// Takes the state out of its tab list, the master list and the id map, and then destroys it. The
// reference passed in is dangling once this returns.
void QuestManager::RemoveState(QuestState& state) {
  if (std::vector<QuestState*>* list = TabListOf(state)) Erase(*list, &state);
  Erase(questStates_, &state);
  dicQuestState.erase(state.quest_id());
  // Must come last: it frees the state, whose tab and id the steps above still read.
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == &state; }),
               owned_.end());
}

// Replaces the store with the login list. Rewards already in dicQuestRewards are kept, so only
// quests without a cached reward are asked for again.
void QuestManager::SetData(const KVNF::LoginResult_PCControl_Quests& questData) {
  _getRewardsQuestIds.clear();
  _lstCutSceneInfo.clear();
  for (auto* list : {&lstMainQuestState, &lstSubQuestState, &lstDungeonSubQuestState, &lstDayQuestState,
                     &lstWeekQuestState, &lstRecordQuestState, &lstRepeatQuestState, &lstBoardQuestState,
                     &lstSettleQuestState, &questStates_}) {
    list->clear();
  }
  // The guild daily list keeps its states (the update path fills it).
  std::vector<std::unique_ptr<QuestState>> kept;
  for (auto& p : owned_) {
    // Ownership of the guild daily states moves over, because lstGuildDayQuestState still points
    // at them.
    if (std::find(lstGuildDayQuestState.begin(), lstGuildDayQuestState.end(), p.get()) != lstGuildDayQuestState.end()) {
      kept.push_back(std::move(p));
    }
  }
  // Frees the states that were not moved to kept; the lists pointing at them were emptied above,
  // and the id map is emptied next.
  owned_ = std::move(kept);
  dicQuestState.clear();
  lstDayQuestSubTabs.clear();

  bool mainNotice = false;
  bool subNotice = false;
  for (const KVNF::Quest& quest : questData.quests()) {
    // Web event quests are left out, and of two records with the same id the first accepted one
    // wins.
    if (QuestManagerContains(quest.id(), WEB_EVENT_QUEST_ID_PREFIX) || dicQuestState.count(quest.id())) continue;
    std::unique_ptr<QuestState> state = ToQuestState(quest);
    if (!state) continue;
    // One such failed quest is enough to light the notice of its main or sub tab.
    if (IsUncancellableFailure(*state)) {
      mainNotice = mainNotice || state->quest_tab() == "main";
      subNotice = subNotice || state->quest_tab() == "sub";
    }
    // The login list fills no guild daily list; such states are in the id map only.
    if (state->quest_tab() == "g_daily_m") {
      QuestState* s = state.get();
      owned_.push_back(std::move(state));
      questStates_.push_back(s);
      dicQuestState[s->quest_id()] = s;
    } else {
      AddState(std::move(state));
    }
    if (!dicQuestRewards.count(quest.id())) _getRewardsQuestIds.push_back(quest.id());
  }
  // The two lists pair up by position: main, sub, repeat.
  HudFace::Get().SetMultiQuestTabNoticeState({"main", "sub", "repeat"}, {mainNotice, subNotice, RepeatTabHasMedal()});
  if (!_getRewardsQuestIds.empty()) SendQuestRewardItems(_getRewardsQuestIds);
  // Times and new flags are settled before the events below, so the listeners read finished
  // states.
  SetQuestTimes();
  UpdateQuestAlram();
  // Without a listener the HUD's open quest list refreshes itself.
  if (onUpdateQuests.Empty()) HudFace::Get().RefreshQuestAndPartyQuest();
  RaiseUpdateEvents();
}

// Empties the store except for the guild daily quests. The cached rewards, the selected quest id
// and the listeners of the two update events are also left as they are.
void QuestManager::Clear() {
  for (auto* list : {&lstMainQuestState, &lstSubQuestState, &lstDungeonSubQuestState, &lstDayQuestState,
                     &lstWeekQuestState, &lstRecordQuestState, &lstRepeatQuestState, &lstBoardQuestState,
                     &lstSettleQuestState, &questStates_}) {
    list->clear();
  }
  // The guild daily states stay with their list, and so in the master list
  // and the id map too: a list state the id map no longer knew would be
  // added a second time by the next update of the same quest.
  for (QuestState* s : lstGuildDayQuestState) questStates_.push_back(s);
  dicQuestState.clear();
  for (QuestState* s : lstGuildDayQuestState) dicQuestState[s->quest_id()] = s;
  // Frees the states outside the guild daily list, after the other lists and the id map have let
  // go of them.
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                              [&](const auto& p) {
                                return std::find(lstGuildDayQuestState.begin(), lstGuildDayQuestState.end(),
                                                 p.get()) == lstGuildDayQuestState.end();
                              }),
               owned_.end());
  OnReceivedQuestCallback.clear();
  pendingActions_.clear();
  _lstCutSceneInfo.clear();
  _dicExpendInfo.clear();
  EventQuestTabListListener.clear();
}

void QuestManager::RaiseUpdateEvents() {
  onUpdateQuests.Invoke();
  onUpdateQuestTimes.Invoke();
}

// Recomputes newQuest for each state in the master list, with a meaning that depends on the tab:
// ready to hand in for daily, record and weekly, active for repeat and board, and failed without a
// way to cancel for main and sub. Other tabs, such as the guild daily one, end up false.
void QuestManager::UpdateQuestAlram() {
  for (QuestState* s : questStates_) {
    s->newQuest = false;
    const std::string& tab = s->quest_tab();
    const int st = s->status();
    if (IsTab(tab, {"daily_m", "record", "week_m"})) {
      s->newQuest = st == QuestStat::COMPLETABLE;
    } else if (IsTab(tab, {"repeat", "board"})) {
      s->newQuest = st == QuestStat::ACTIVE;
    } else if (IsTab(tab, {"main", "sub"})) {
      s->newQuest = IsUncancellableFailure(*s);
    }
  }
}

// Brings the clocks in line with the last record. Daily and weekly quests copy the progress of
// their PLAYTIME missions; on other tabs an accepted, started quest with a time limit gets its
// full timeout back as remainTime.
void QuestManager::SetQuestTimes() {
  for (QuestState* s : questStates_) {
    const std::string& tab = s->quest_tab();
    if (tab == "daily_m" || tab == "week_m") {
      if (s->missionInfoData.empty() || s->missions.empty()) continue;
      for (std::size_t i = 0; i < s->missionInfoData.size(); ++i) {
        if (s->missionInfoData[i]->type != static_cast<int>(MissionType::PLAYTIME)) continue;
        // A quest without a PLAYTIME mission does not get the array here. Unlike DailyBookkeeping,
        // this leaves the entries of other missions alone.
        if (!s->missionTimes) s->missionTimes.emplace(s->missionInfoData.size(), 0.0);
        if (i < s->missions.size() && i < s->missionTimes->size()) (*s->missionTimes)[i] = s->missions[i].progress;
      }
    } else if (s->status() == QuestStat::ACCEPTED && s->questData() && s->questData()->quest_timeLimit >= 1 &&
               s->startTime > 0) {
      s->remainTime = static_cast<double>(s->timeout);
    }
  }
}

// ------------------------------------------------------------ queries

QuestState* QuestManager::GetQuest(const std::string& questId) const {
  // The returned state belongs to the manager: RemoveState, SetData and Clear can free it, so look
  // it up again by id instead of storing the pointer.
  if (questId.empty()) return nullptr;
  auto it = dicQuestState.find(questId);
  return it == dicQuestState.end() ? nullptr : it->second;
}

bool QuestManager::CheckQuestState(const std::string& quest_id, int quest_status) const {
  const QuestState* s = GetQuest(quest_id);
  // An unknown quest gives false whatever status is asked for.
  return s && s->status() == quest_status;
}

GameQuestData::Ptr QuestManager::FindQuestParam(const std::string& quest_id) const {
  return quest_id.empty() ? nullptr : GameQuestData::Find(quest_id);
}

// Serves five tabs only. The daily, guild daily, weekly and record tabs give null, so callers must
// check, and "sub" leaves out the dungeon sub quests.
const std::vector<QuestState*>* QuestManager::GetQuestsByQuestTab(const std::string& tabID) const {
  if (tabID == "main") return &lstMainQuestState;
  if (tabID == "sub") return &lstSubQuestState;
  if (tabID == "repeat") return &lstRepeatQuestState;
  if (tabID == "board") return &lstBoardQuestState;
  if (tabID == "start_settle") return &lstSettleQuestState;
  return nullptr;
}

std::vector<QuestState*> QuestManager::GetAcceptedQuests() const {
  std::vector<QuestState*> out;
  for (QuestState* s : questStates_) {
    if (s->status() == QuestStat::ACCEPTED) out.push_back(s);
  }
  return out;
}

std::vector<QuestState*> QuestManager::GetCompletableQuests() const {
  std::vector<QuestState*> out;
  for (QuestState* s : questStates_) {
    if (s->status() == QuestStat::COMPLETABLE) out.push_back(s);
  }
  return out;
}

std::vector<QuestState*> QuestManager::GetRepeatQuestStateAll() const {
  std::vector<QuestState*> out;
  for (QuestState* s : questStates_) {
    if (s->quest_tab() == "repeat") out.push_back(s);
  }
  return out;
}

// Without a controlled actor's level the answer is nullopt, which differs from an empty list,
// where the level is known but no quest fits.
std::optional<std::vector<QuestState*>> QuestManager::GetAcceptableQuests() const {
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  if (!level) return std::nullopt;
  std::vector<QuestState*> out;
  for (QuestState* s : questStates_) {
    if (QuestStat::IsOpen(s->status()) && s->questData() && s->questData()->quest_reqlv <= *level) out.push_back(s);
  }
  return out;
}

std::optional<std::vector<QuestState*>> QuestManager::GetDisallowQuests() const {
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  if (!level) return std::nullopt;
  std::vector<QuestState*> out;
  for (QuestState* s : questStates_) {
    if (!QuestStat::IsOpen(s->status()) || !s->questData()) continue;
    // Visible but not yet acceptable: with quest_showlv 20 and quest_reqlv 30, levels 20 to 29
    // list the quest, and at 30 it moves to GetAcceptableQuests.
    if (s->questData()->quest_showlv <= *level && *level < s->questData()->quest_reqlv) out.push_back(s);
  }
  return out;
}

// Matches the NPC that hands out an open quest; IsQuestCompleteNPC below matches the one that
// takes a finished quest back.
bool QuestManager::IsQuestStartNPC(int actorKey) const {
  return std::any_of(questStates_.begin(), questStates_.end(), [&](QuestState* s) {
    return QuestStat::IsOpen(s->status()) && s->questData() && s->questData()->occur_nid == actorKey;
  });
}

bool QuestManager::IsQuestCompleteNPC(int actorKey) const {
  return std::any_of(questStates_.begin(), questStates_.end(), [&](QuestState* s) {
    return s->status() == QuestStat::COMPLETABLE && s->questData() && s->questData()->finish_nid == actorKey;
  });
}

std::vector<QuestState*> QuestManager::GetQuestsByNpcID(int npcID) const {
  std::vector<QuestState*> out;
  GetQuestsByNpcID(npcID, out);
  return out;
}

// Appends to result without clearing it, so a caller that reuses the vector must empty it first. A
// quest is added once even if one NPC both starts and finishes it.
void QuestManager::GetQuestsByNpcID(int npcID, std::vector<QuestState*>& result) const {
  for (QuestState* s : questStates_) {
    if (!s->questData()) continue;
    const bool starts = QuestStat::IsOpen(s->status()) && s->questData()->occur_nid == npcID;
    const bool finishes = s->status() == QuestStat::COMPLETABLE && s->questData()->finish_nid == npcID;
    if (starts || finishes) result.push_back(s);
  }
}

// Also appends only, and leaves out the quests the NPC could start.
void QuestManager::GetCompletableQuestsByNpcID(int npcID, std::vector<QuestState*>& result) const {
  for (QuestState* s : questStates_) {
    if (s->status() == QuestStat::COMPLETABLE && s->questData() && s->questData()->finish_nid == npcID) {
      result.push_back(s);
    }
  }
}

QuestState* QuestManager::GetTimeLimitQuest(const std::string& questId) const {
  QuestState* s = GetQuest(questId);
  // A quest whose limit is below 1 counts as having none and gives null, just like an unknown
  // quest.
  return s && s->questData() && s->questData()->quest_timeLimit >= 1 ? s : nullptr;
}

std::vector<std::string> QuestManager::GetQuestFields() const {
  std::vector<std::string> out;
  for (QuestState* s : questStates_) {
    if (!s->questData()) continue;
    const std::string& field = s->questData()->quest_field;
    // Empty fields are skipped and repeats dropped; the order is that of first appearance in the
    // master list.
    if (!field.empty() && std::find(out.begin(), out.end(), field) == out.end()) out.push_back(field);
  }
  return out;
}

const QuestSubTabState* QuestManager::GetSubTabStates(int floor, int grade) const {
  for (const QuestSubTabState& s : lstQuestSubState) {
    // The result points into lstQuestSubState, so it must not be held across a change to that
    // list.
    if (s.questSubTab.floor() == floor && s.questSubTab.grade() == grade) return &s;
  }
  return nullptr;
}

std::vector<std::int64_t> QuestManager::GetRepeatQuestAllFloor() const {
  std::vector<std::int64_t> out;
  for (const QuestSubTabState& s : lstQuestSubState) {
    // Several grades can share a floor, so each floor is listed once.
    if (std::find(out.begin(), out.end(), s.floor) == out.end()) out.push_back(s.floor);
  }
  return out;
}

bool QuestManager::HasQuestReward(const std::string& questId) const {
  return !questId.empty() && dicQuestRewards.count(questId) > 0;
}

engine::Sprite* QuestManager::GetMissionIcon(int missionType, int iconType) const {
  return hooks.missionIcon ? hooks.missionIcon(missionType, iconType) : nullptr;
}

// Null means no reward is cached for the quest, for example because the answer to
// SendQuestRewardItems has not come in. The pointer leads into the cache and must not outlive its
// entry.
const KVNF::RewardInfo* QuestManager::GetQuestReward(const std::string& questId) const {
  if (questId.empty()) return nullptr;
  auto it = dicQuestRewards.find(questId);
  return it == dicQuestRewards.end() ? nullptr : &it->second;
}

std::shared_ptr<KVNFCopyClass::InvenItem> QuestManager::GetQuestSelectRewardInvenItem(const std::string& questId,
                                                                                       int groupKey,
                                                                                       std::int64_t dropKey) const {
  const KVNF::RewardInfo* reward = GetQuestReward(questId);
  if (!reward) return nullptr;
  for (const KVNF::InvenItem& record : reward->item()) {
    // The selectable fields are read from the converted item, so each record is copied before the
    // test. The caller gets that copy and may change it without touching the cached reward.
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(record);
    if (copy->isSelectableItem && copy->selectableItemGroup == groupKey && copy->selectableItemDropKey == dropKey) {
      return copy;
    }
  }
  return nullptr;
}

// Looks at the first mission only; a REPEATQUEST mission further down still gives NONE.
MissionType QuestManager::GetCallUIMissionType(QuestState& qstate) {
  if (qstate.status() != QuestStat::ACCEPTED || qstate.missionInfoData.empty()) return MissionType::NONE;
  return qstate.missionInfoData.front()->type == static_cast<int>(MissionType::REPEATQUEST) ? MissionType::REPEATQUEST
                                                                                           : MissionType::NONE;
}

bool QuestManager::IsCountableMission(const GameMissionInfo& info) {
  // A count of 1 needs no counter, and a LEVELUP mission is left out whatever its count.
  return info.count > 1 && info.type != static_cast<int>(MissionType::LEVELUP);
}

bool QuestManager::CheckMissionTab(const GameQuestData* qdata) {
  // The same four quest tabs that the mission window's tab strip shows.
  return qdata && IsTab(qdata->quest_tab, {"daily_m", "g_daily_m", "week_m", "record"});
}

std::int64_t QuestManager::GetExpendInfo(QuestTabListExpendType expendType) const {
  auto it = _dicExpendInfo.find(static_cast<int>(expendType));
  // A type without an entry reads as 0, which the guild tab takes as no refresh wait.
  return it == _dicExpendInfo.end() ? 0 : it->second;
}

int QuestManager::QState_FindIndex(const std::string& quest_id) const {
  for (std::size_t i = 0; i < questStates_.size(); ++i) {
    if (questStates_[i]->quest_id() == quest_id) return static_cast<int>(i);
  }
  return -1;
}

int QuestManager::DayQuestSubTabs_FindIndex(int subtab) const {
  auto it = std::find(lstDayQuestSubTabs.begin(), lstDayQuestSubTabs.end(), subtab);
  return it == lstDayQuestSubTabs.end() ? -1 : static_cast<int>(it - lstDayQuestSubTabs.begin());
}

// Fills an empty selection only. The lists are searched in the order main, sub, dungeon sub,
// repeat, board, and the first quest with the wanted status wins; the daily, weekly, guild and
// record quests are not considered.
void QuestManager::RefreshSelectedQuestId(int checkQuestState) {
  if (!selectedQuestId_.empty()) return;
  for (const auto* list : {&lstMainQuestState, &lstSubQuestState, &lstDungeonSubQuestState, &lstRepeatQuestState,
                           &lstBoardQuestState}) {
    for (QuestState* s : *list) {
      if (s->status() == checkQuestState) {
        selectedQuestId_ = s->quest_id();
        return;
      }
    }
  }
}

std::string QuestManager::FormatText(const GameQuestData& row, const std::string& format) const {
  // Without the hook the format comes back as it is, placeholders included.
  return hooks.formatQuestText ? hooks.formatQuestText(row, format) : format;
}

// Can be null when there is no manager, so callers test the result before using it.
QuestManager* QuestManager::Current() { return SingleInstance<QuestManager>::Get(); }
