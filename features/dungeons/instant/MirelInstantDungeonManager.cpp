/*
 * Keeps the client's picture of the instant dungeon being played and answers questions about it
 * for the HUD, the dungeon window and the menu. A PC control record enters through SetPCControl,
 * which updates the state fields, then the timers, then the result, and ends with the change
 * event. Info and list replies are stored elsewhere in the class and read here through lookups
 * that hand out pointers into the stored data, so a newer reply ends their life. The window's part
 * loads a group's rows first, since the kind of group shown and the level lookup both depend on
 * them.
 */
#include "features/dungeons/instant/MirelInstantDungeonManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/MirelClock.h"
#include "data/rows/GameInstantTableData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/Log.h"
#include "features/dungeons/ui/parts/DungeonPanorama.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/CombatFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/ContextPopupAttachTemplate.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIViewState.h"
#include "ui/framework/UIViewText.h"
#include "util/CompositeFormat.h"

namespace {


// Compared with the type in the server's record as well as with DungeonType of the table row, so
// both must use the same numbering.
constexpr int kMazeType = 4;

}  // namespace

MirelInstantDungeonManager::MirelInstantDungeonManager() = default;

MirelInstantDungeonManager::~MirelInstantDungeonManager() = default;

const MirelNetworkMethodTable<MirelInstantDungeonManager>& MirelInstantDungeonManager::NetworkMethods() {
  // Built once, on the first call, and shared by reference from then on. Each row ties a handler
  // of this class to the field agent, the agent the requests are sent on.
  static const MirelNetworkMethodTable<MirelInstantDungeonManager> table = {
      MIREL_NETWORK_METHOD(MirelInstantDungeonManager, On_sc_instance_dungeon_info_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelInstantDungeonManager, On_sc_instance_dungeon_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelInstantDungeonManager, On_sc_instance_dungeon_control_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelInstantDungeonManager, On_sc_instance_dungeon_recommand_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelInstantDungeonManager, On_sc_instance_dungeon_lockked_info_res, AGENTTYPE::FIELD,
                           false),
      MIREL_NETWORK_METHOD(MirelInstantDungeonManager, On_sc_instance_dungeon_update_push, AGENTTYPE::FIELD, false),
  };
  return table;
}

engine::Event<>& MirelInstantDungeonManager::EventChangeEntryInstantDungeon() {
  // A function-local static exists from its first use, so a listener can subscribe before the
  // manager itself has been created.
  static engine::Event<> event;
  return event;
}

// ---- life cycle ----

void MirelInstantDungeonManager::Clear() {
  dungeon_status = PROTO_INSTANCE_DUNGEON_STATUS_NONE;
  pc_status = PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_NOT_ENTER;
  // An id of -1 makes the IsArea queries that test it false, as they need an id of at least 1.
  cur_Play_dungeon_id = -1;
  cur_Play_dungeon_type = -1;
  EventChangeEntryInstantDungeon().Invoke();
}

void MirelInstantDungeonManager::SetPCControl(const KVNF::PCControlInstanceDungeon& state) {
  // The state has to come first: ApplyTimers reads the maze flag that ApplyState sets, and the
  // popup check below reads the new pc_status.
  ApplyState(state);
  ApplyTimers(state);
  if (state.has_display()) {
    WidgetsFace::Get().ShowCommonDisplay({std::make_shared<KVNF::CommonDisplay>(state.display())});
  }
  // By now the fields, the timers and the common display have been applied; a false result holds
  // back just the waiting popup and the change event.
  if (!ApplyResult(state)) return;
  if (pc_status == PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_PARTY_WAIT) ShowPartyWaitPopup(state.pc_status_remain_sec());
  EventChangeEntryInstantDungeon().Invoke();
}

void MirelInstantDungeonManager::ApplyState(const KVNF::PCControlInstanceDungeon& state) {
  dungeon_status = state.status();
  pc_status = state.pc_status();
  cur_Play_dungeon_id = state.dungeon_id();
  cur_Play_dungeon_type = state.dungeontype();
  const bool maze = state.dungeontype() == kMazeType;
  UI::Util::UIViewState::SetIsInstantMazePlay(maze);
  CombatFace& combat = CombatFace::Get();
  // The record says whether to hide the quick slot and the HUD call wants whether it is active,
  // hence the negation. Outside the maze the slot is left alone.
  if (maze && combat.HasSkillHud()) combat.SetActiveUseItemSlot(!state.pc_quickslot_hide());
  // A record may name a dungeon but carry type 0, the protobuf default; the table row then
  // supplies the type. With id 12, type 0 and a row of type 2, the type becomes 2 and
  // IsAreaThreeInstantDungeon turns true. Without a row it stays 0.
  if (cur_Play_dungeon_id > 0 && cur_Play_dungeon_type == 0) {
    if (const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(cur_Play_dungeon_id)) {
      cur_Play_dungeon_type = row->DungeonType;
    }
  }
}

void MirelInstantDungeonManager::ApplyTimers(const KVNF::PCControlInstanceDungeon& state) {
  // The maze keeps its own clock in the maze HUD.
  if (UI::Util::UIViewState::IsInstantMazePlay()) return;
  CombatFace& combat = CombatFace::Get();
  if (!combat.HasSkillHud()) return;
  // Each record restarts the countdown from the server's remaining seconds, which corrects any
  // drift of the local timer. The stop for a halted run must follow this call, or the restart
  // would set the timer going again.
  combat.PlayRemainTimer(static_cast<float>(state.remain_sec()));
  combat.SetTimerText(state.dungeon_id());
  if (state.status() == PROTO_INSTANCE_DUNGEON_STATUS_START && state.remain_timestop()) combat.StopRemainTimer();
}

// The waiting popup counts the seconds down and closes by itself; a later
// waiting state reuses the open popup instead of stacking another.
void MirelInstantDungeonManager::ShowPartyWaitPopup(std::int64_t remainSec) {
  const std::string format = StringsFace::Text("instantdungeon_party_waiting");
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetId(kPartyWaitPopupId)->SetIsNew(false);
  auto text = node->AddContens<UI::Common::PopupWindow::ContextPopupText>();
  text->SetMiddleSize(CompositeFormat::Format(format, {remainSec}));
  // The tick callback holds the text weakly, so that it does not keep the text alive by itself;
  // once the text is gone, a late tick returns without touching anything.
  std::weak_ptr<UI::Common::PopupWindow::ContextPopupText> section = text;
  node->SetCloseDuration(static_cast<float>(remainSec), [section, format](float seconds) {
    const auto context = section.lock();
    if (!context) return;
    // Fractions are cut off, not rounded: 9.7 seconds left reads as 9.
    const std::string shown =
        CompositeFormat::Format(format, {static_cast<std::int64_t>(std::trunc(seconds))});
    // The context is updated along with the view, so the stored text stays current even while no
    // view exists to draw it.
    context->SetMiddleSize(shown);
    if (auto* view = context->UI<UI::Common::PopupWindow::UIViewText>()) view->Set(shown);
  });
  // The player cannot dismiss the wait with the close button; the close duration ends it.
  node->SetCloseButtonActive(false)->SetCloseButtonInteractable(false);
  node->Execute();
}

// ---- queries ----

const KVNF::InstanceDungeonInfo* MirelInstantDungeonManager::GetDungeonInfo(int dungeonId) const {
  // The result points into the stored info reply and dies when the next info reply replaces it, so
  // use it at once and do not keep it.
  if (!curDungeonInfo) return nullptr;
  for (const KVNF::InstanceDungeonInfo& info : curDungeonInfo->instancedungeon()) {
    if (info.dungeon_id() == dungeonId) return &info;
  }
  return nullptr;
}

std::optional<int> MirelInstantDungeonManager::DungeonMonsterLevel(int dungeonId, int monsterKey) const {
  if (!curDungeonInfo) return std::nullopt;
  const KVNF::InstanceDungeonInfo* dungeon = nullptr;
  if (dungeonId == 0) {
    if (curDungeonInfo->instancedungeon_size() > 0) dungeon = &curDungeonInfo->instancedungeon(0);
  } else {
    dungeon = GetDungeonInfo(dungeonId);
  }
  if (!dungeon) return std::nullopt;
  for (const KVNF::NPCStat& monster : dungeon->monster_detail()) {
    if (monster.key() == monsterKey) return monster.lv();
  }
  return std::nullopt;
}

int MirelInstantDungeonManager::ClearedDungeonCount() const {
  if (!curDungeonInfo) return 0;
  int count = 0;
  for (const KVNF::InstanceDungeonInfo& info : curDungeonInfo->instancedungeon()) {
    if (info.clear()) ++count;
  }
  return count;
}

// The result is a zero-based level index: no cleared dungeon gives 0, one gives 1, and two or more
// give 2.
int MirelInstantDungeonManager::GetPossibleChallengeLv() const { return std::min(ClearedDungeonCount(), 2); }

bool MirelInstantDungeonManager::IsPosibleCurDungeonPlay() const {
  // Daily dungeons do not depend on earlier clears. For the other kinds, one cleared dungeon opens
  // levels 0 and 1 but not 2.
  if (_showType == DungeonShowType::DAYIL_DUNGEON) return true;
  return GetPossibleChallengeLv() >= _showDungeonLv;
}

const KVNF::InstanceDungeonInfo* MirelInstantDungeonManager::GetCurLvDungeonInfo(int lv) const {
  // lv is zero-based, so three loaded rows accept 0 to 2. The size is cast to int to keep the
  // comparison signed.
  if (lv < 0 || static_cast<int>(_lstCurViewListGroupData.size()) < lv + 1) return nullptr;
  return GetDungeonInfo(_lstCurViewListGroupData[static_cast<std::size_t>(lv)]->DungeonID);
}

int MirelInstantDungeonManager::EmotionKey(int& kept, int valueId) {
  // -1 marks a key not read yet. The caller's field is passed by reference, so the value is looked
  // up on first use and then kept there.
  if (kept == -1) kept = GameSystemValueData::GetValueById(valueId);
  return kept;
}

int MirelInstantDungeonManager::DailyDungeonWinEmotionKey() {
  return EmotionKey(_dailyDungeonWinEmotionKey, kDailyWinEmotionValueId);
}

int MirelInstantDungeonManager::DailyDungeonFailEmotionKey() {
  return EmotionKey(_dailyDungeonFailEmotionKey, kDailyFailEmotionValueId);
}

std::string MirelInstantDungeonManager::GetDungeonPanoramaPath(int dungeonID) {
  return DungeonPanorama::PathOf(dungeonID);
}

// ---- the window's group ----

void MirelInstantDungeonManager::UpdateViewListGroupData(int group_index) {
  // Group 0 names no group and leaves the loaded rows as they are.
  if (group_index == 0) return;
  for (const GameInstantGroupData::ConstPtr& row : _lstCurViewListGroupData) {
    // One row of the wanted group is enough to know the list already holds it, which spares the
    // reload.
    if (row && row->Index == group_index) return;
  }
  _lstCurViewListGroupData.clear();
  GameInstantGroupData::FindAllByIndex(group_index, _lstCurViewListGroupData);
}

void MirelInstantDungeonManager::SendRequestDungeonInfoByGroupKey(int group_index, Action onResult) {
  // Rows come first because the kind of group is read from the front row just below.
  UpdateViewListGroupData(group_index);
  if (!_lstCurViewListGroupData.empty() && _lstCurViewListGroupData.front()) {
    // Another type text, or an empty list, leaves _showType at its former value.
    const std::string& type = _lstCurViewListGroupData.front()->groupType.str();
    if (type == "one") _showType = DungeonShowType::ALLONE_DUNGEON;
    if (type == "three") _showType = DungeonShowType::PARTY_DUNGEON;
    if (type == "day") _showType = DungeonShowType::DAYIL_DUNGEON;
  }
  SendDungeonInfoReq(group_index, std::move(onResult));
}

// ---- the dungeon groups of the menu ----

void MirelInstantDungeonManager::UpdateDungeonList(const KVNF::sc_instance_dungeon_list_res& res) {
  // A reply without opened groups keeps the groups of the last one.
  if (res.opened_groups_size() == 0) return;
  // This ends the life of every DungeonTypeGroupInfo and level pointer the lookups below have
  // handed out; callers must look them up again after a list reply.
  _dungeonTypeGroupList.clear();
  // The time is taken once, so all entries of a reply share the same starting point.
  const float now = MirelClock::RealtimeSinceStartup();
  for (const KVNF::InstanceDungeonSelectMenuInfo& entry : res.opened_groups()) {
    _dungeonTypeGroupList.emplace_back().Copy(entry, res.group_page(), now);
  }
}

DungeonTypeGroupInfo* MirelInstantDungeonManager::GetDungeonTypeGroupInfoByDungeonType(int dungeonType) {
  for (DungeonTypeGroupInfo& info : _dungeonTypeGroupList) {
    // The pointer leads into the list itself, so changes made through it stay, until the next
    // reply with groups rebuilds the list.
    if (info.DungeonType == dungeonType) return &info;
  }
  return nullptr;
}

DungeonTypeGroupInfo* MirelInstantDungeonManager::GetDungeonTypeGroupInfoByDungeonGroup(int dungeonGroup) {
  for (DungeonTypeGroupInfo& info : _dungeonTypeGroupList) {
    if (info.IsDungeonGroupInLevelDataGroupDic(dungeonGroup)) return &info;
  }
  return nullptr;
}

const std::vector<DungeonLevelData>* MirelInstantDungeonManager::GetDungeonLevelDataByDungeonGroup(
    int dungeonGroup) const {
  for (const DungeonTypeGroupInfo& info : _dungeonTypeGroupList) {
    // The first group that knows the key wins; the vector belongs to that group's entry and is not
    // a copy.
    if (const std::vector<DungeonLevelData>* levels = info.LevelData(dungeonGroup)) return levels;
  }
  return nullptr;
}

std::optional<std::vector<DungeonTypeGroupInfo*>> MirelInstantDungeonManager::GetAllDungeonTypeGroupInfoByGroupPage(
    int groupPage) {
  std::vector<DungeonTypeGroupInfo*> found;
  for (DungeonTypeGroupInfo& info : _dungeonTypeGroupList) {
    if (info.GroupPage == groupPage) found.push_back(&info);
  }
  if (found.empty()) return std::nullopt;
  return found;
}

// Turns the server's number into the text used by the group rows, such as 2 into "three". An
// unknown number is logged and gives an empty string.
std::string MirelInstantDungeonManager::GetOpenedGroupTypeConvertToGroupType(int openedGroupType) {
  switch (openedGroupType) {
    case 1: return "one";
    case 2: return "three";
    case 3: return "day";
    case 4: return "infinite";
    default:
      engine::Log::Warning("Dungeons", "[DUNGEON] Undefined group type : {}", openedGroupType);
      return {};
  }
}

// ---- popups ----

void MirelInstantDungeonManager::ShowExistDungeonPopup() {
  if (const std::shared_ptr<Shortcut::Popup::UIPopupOpen> node = ExistDungeonQuestion()) node->Execute();
}

std::shared_ptr<Shortcut::Popup::UIPopupOpen> MirelInstantDungeonManager::ExistDungeonQuestion() {
  if (cur_Play_dungeon_id < 1) return nullptr;
  // Copied because the confirm button runs later, when the current dungeon may have changed; the
  // exit request must name the dungeon the question was about.
  const int dungeonId = cur_Play_dungeon_id;
  const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(dungeonId);
  std::string key;
  bool rewardStatus = false;
  // The maze test goes first, so a maze gets its own text whatever the status. Otherwise a running
  // status asks about giving up, with the reward wording when giveupType is 1, and status NONE
  // asks about leaving. A missing row can still reach the last two texts but not the reward one.
  if (row && row->DungeonType == kMazeType) {
    key = "infiniteUI_giveup_popup";
  } else if (dungeon_status != PROTO_INSTANCE_DUNGEON_STATUS_NONE) {
    rewardStatus = row && row->giveupType == 1;
    key = rewardStatus ? "instant_dungeon_reward_giveup" : "instant_dungeon_giveupText";
  } else {
    key = "instant_dungeon_outText";
  }
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey(key);
  if (rewardStatus) node->AddContens<UI::Common::PopupWindow::ContextPopupAttachTemplate>()->Set(kTowerRewardStatusTemplate);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Cancel);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm)->SetOnClick([dungeonId] {
    // The manager is fetched at click time instead of being captured, so a popup that outlives it
    // does nothing.
    if (MirelInstantDungeonManager* manager = Get()) {
      manager->SendDungeonControlReq(dungeonId, PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_EXIT, nullptr, 0);
    }
  });
  return node;
}
