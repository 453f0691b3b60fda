/*
 * Runs the mission window: it requests the quest lists of the tabs, keeps its own states per tab
 * and redraws the panels from them. OnShow sends the requests, OnEventQuestTabList merges the
 * answer of the selected tab, and later pushes edit the same list; both paths end in
 * MakeMissionList, which filters the states and gives them to the list, progress and record
 * panels. The tab lists own the states and return them to a pool, while the panels only borrow
 * them. Subscriptions made along the way are dropped together in Unlisten.
 */
#include "features/quests/mission/UIMissionPanel.h"

#include <algorithm>

#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "data/rows/GameMissionInfo.h"
#include "engine/core/Log.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/mission/UIMissionDailyWeeklyPanel.h"
#include "features/quests/mission/UIMissionItem.h"
#include "features/quests/mission/UIMissionListPanel.h"
#include "features/quests/mission/UIMissionRecordPanel.h"
#include "features/quests/mission/UIMissionRewardBubble.h"
#include "features/quests/model/QuestManager.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"

namespace {

bool InGuild() { return GuildsPartiesFace::Get().HasJoinedGuild(); }

}  // namespace

// The window's own copy of a mission the server listed; none (logged) for
// a quest the client has no row of.
std::unique_ptr<QuestState> UIMissionPanel::NewState(QuestManager& manager, const KVNF::Quest& quest,
                                                     const std::string& tab, int subtab) {
  if (!manager.FindQuestParam(quest.id())) {
    engine::Log::Warning("Quests", "the mission window refused the quest {}: it has no quest row", quest.id());
    return nullptr;
  }
  std::unique_ptr<QuestState> state = PopQuestState();
  state->Setquest_id(quest.id());
  if (manager.CopyToQuestState(quest, tab, subtab, *state)) return state;
  // The state already carries the quest id at this point, so it goes back through PushQuestState,
  // which clears it before another quest can take it.
  PushQuestState(std::move(state));
  return nullptr;
}

std::unique_ptr<QuestState> UIMissionPanel::PopQuestState() { return _questStatePool.pop(); }

// Takes ownership and clears the state on its way into the pool. Pointers lent out earlier, such
// as those in the list panel, now refer to an emptied state, so a caller that removes a state from
// a tab list has to rebuild the view afterwards.
void UIMissionPanel::PushQuestState(std::unique_ptr<QuestState> state) {
  if (!state) return;
  state->Clear();
  _questStatePool.push(std::move(state));
}

void UIMissionPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({900, 560});
  root.AddComponent<engine::Image>();
  auto* view = root.AddComponent<UIMissionPanel>();
  engine::Transform* at = root.transform();
  // Built before the other children so that they lie over it, and kept off until ShowBackground
  // turns it on.
  view->_backgroundImage = UiParts::Rect(at, "BackgroundImage", {900, 560})->AddComponent<engine::RawImage>();
  view->_backgroundImage->sceneObject()->SetActive(false);
  view->_uiTabPanel = UIMissionTabPanel::Build(at);
  view->_uiDailyWeeklyPanel = UIMissionDailyWeeklyPanel::Build(at);
  engine::RectTransform::Of(view->_uiDailyWeeklyPanel->sceneObject())->SetAnchoredPosition({0, 100});
  view->_uiRecordPanel = UIMissionRecordPanel::Build(at);
  // The record panel takes the same place as the daily and weekly panel. They don't collide
  // because MakeMissionList hides one whenever it shows the other.
  engine::RectTransform::Of(view->_uiRecordPanel->sceneObject())->SetAnchoredPosition({0, 100});
  view->_uiMissionList = UIMissionListPanel::Build(at);
  view->_tooltipAnchor = UiParts::Rect(at, "TooltipAnchor", {1, 1}, {-200, 0})->transform();
  // Over the list and the progress area.
  view->_uiRewardBubble = UIMissionRewardBubble::Build(at);
}

void UIMissionPanel::Open(std::vector<std::any> paramArray) {
  UIContentsTopbar::PushContents<UIMissionPanel>(std::move(paramArray));
}

bool UIMissionPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIMissionPanel::Awake() {
  engine::Ref<UIMissionPanel> self(this);
  if (UIMissionRecordPanel* record = _uiRecordPanel.Get()) {
    // A change of view mode needs no request: the states are already held, and MakeMissionList
    // filters them again by the new mode.
    record->ViewModeChanged.Add([self](UIMissionRecordPanel::ViewMode) {
      if (self) self->MakeMissionList();
    });
  }
}

void UIMissionPanel::OnDestroy() { Unlisten(); }

// The item tooltips open at the window's anchor while it is up.
void UIMissionPanel::Start() {
  if (engine::Transform* anchor = _tooltipAnchor.Get()) TooltipsFace::Get().SetTooltipPosition(anchor->position());
  RefreshMissionItems();
}

// While enabled, every reward information answer rebuilds the progress area
// and the list, so the missions whose rewards were asked show them.
void UIMissionPanel::MakeRewardSlotInfos() {
  // The slots are allocated once and then reused. _slotCount tells how many of them hold a step of
  // the current chain, so the vector's size says nothing about that.
  if (_missionRewardSlotInfos.empty()) _missionRewardSlotInfos.resize(MAX_MISSION_REWARD_SLOT);
}

void UIMissionPanel::OnEnable() {
  MakeRewardSlotInfos();
  QuestManager* manager = QuestManager::Current();
  // A token that is still set means the window is already subscribed; a second Add would rebuild
  // the panels twice per answer and lose the first token.
  if (!manager || _rewardToken) return;
  engine::Ref<UIMissionPanel> self(this);
  _rewardToken = manager->_EventRewardInfoRes.Add([self](const KVNF::sc_reward_info_res&) {
    if (UIMissionPanel* panel = self.Get(); panel && panel->sceneObject()->activeInHierarchy()) panel->MakeMissionList();
  });
}

void UIMissionPanel::OnDisable() {
  if (FaceSlot<TooltipsFace>::IsProvided()) TooltipsFace::Get().ClearTooltipPosition();
  Unlisten();
  // The slots let go of their mission rows while the window is disabled. They are filled again by
  // SetRewardSlotInfo when an answer for the selected tab arrives.
  for (MissionRewardSlotInfo& info : _missionRewardSlotInfos) info.Clear();
  _slotCount = 0;
}

// Can run twice in a row, from OnDisable and then OnDestroy, because each token and flag is reset
// once handled. The flags must be reset along with the tokens, or the next opening would take
// itself for subscribed and hear nothing.
void UIMissionPanel::Unlisten() {
  QuestManager* manager = QuestManager::Current();
  if (manager && _rewardToken) manager->_EventRewardInfoRes.Remove(_rewardToken);
  _rewardToken = {};
  if (manager && _pushToken) manager->_EventQuestUpdatePush.Remove(_pushToken);
  _pushToken = {};
  _isRegistQuestUpdatePushEvent = false;
  if (_isNoticeSubscribe && FaceSlot<HudFace>::IsProvided()) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _isNoticeSubscribe = false;
}

// Called after each list answer that gets this far, so the flag keeps it to one subscription until
// Unlisten.
void UIMissionPanel::RegisterQuestUpdatePush() {
  QuestManager* manager = QuestManager::Current();
  if (_isRegistQuestUpdatePushEvent || !manager) return;
  _isRegistQuestUpdatePushEvent = true;
  // This handler is bound to the window directly, not through a checked Ref as the others are, so
  // it has to be removed before the window is destroyed.
  _pushToken = manager->_EventQuestUpdatePush.Add(this, &UIMissionPanel::EventQuestUpdatePushListener);
}

void UIMissionPanel::RefreshMissionItems() {
  if (SelectedTab() == Tab::record) {
    if (UIMissionRecordPanel* record = _uiRecordPanel.Get(); record && record->sceneObject()->activeSelf()) record->Show(*this);
  } else if (UIMissionDailyWeeklyPanel* progress = _uiDailyWeeklyPanel.Get()) {
    progress->SetRewardSlots(*this);
  }
}

UIMissionPanel::Tab UIMissionPanel::SelectedTab() const {
  UIMissionTabPanel* tabs = _uiTabPanel.Get();
  return tabs ? tabs->SelectedTab() : Tab::daily;
}

void UIMissionPanel::NoticeUpdate() {
  if (UIMissionTabPanel* tabs = _uiTabPanel.Get()) tabs->SetNotice();
}

void UIMissionPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  // The object is activated before any request goes out, so that the window is enabled and
  // listening by the time answers come.
  sceneObject()->SetActive(true);
  if (param) param->TitleStr = _titleStr.empty() ? StringsFace::Text("mission_ui_title") : _titleStr;
  UIMissionTabPanel* tabs = _uiTabPanel.Get();
  // The pointer form of any_cast gives null for another type instead of throwing. Only a
  // std::string names a tab; a string literal put in as const char* is ignored and the selection
  // stays.
  const std::string* tabName = paramArray.empty() ? nullptr : std::any_cast<std::string>(&paramArray.front());
  const Tab named = tabName ? UIMissionTabPanel::TabOfName(*tabName) : Tab::MAX;
  // A guild tab asked for by name is refused to a player without a guild, and the tab selected
  // before is kept.
  if (tabs && named != Tab::MAX && (named != Tab::guild || InGuild())) tabs->SetSelectedTab(named);
  ShowBackground();
  engine::Ref<UIMissionPanel> self(this);
  if (tabs) {
    tabs->Set([self](Tab tab) {
      if (self) self->OnClickTab(tab);
    });
  }
  // Empty until the first answer of the selected tab.
  if (UIMissionListPanel* list = _uiMissionList.Get()) list->Init();
  if (UIMissionDailyWeeklyPanel* progress = _uiDailyWeeklyPanel.Get()) progress->Hide();
  if (UIMissionRecordPanel* record = _uiRecordPanel.Get()) record->Hide();
  if (UIMissionRewardBubble* bubble = _uiRewardBubble.Get()) bubble->Hide();
  SendQuestTabNotiReq();
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

void UIMissionPanel::ShowBackground() {
  engine::RawImage* background = _backgroundImage.Get();
  if (!background) return;
  InputCameraFace& camera = InputCameraFace::Get();
  // Without a game camera position no new capture is taken, and the background is shown with the
  // texture it already has.
  if (camera.GameCameraPosition()) background->SetTexture(camera.CaptureBlurBackGroundImage());
  background->sceneObject()->SetActive(true);
}

void UIMissionPanel::OnHide(ShowUIContentsParam* /*param*/) {
  sceneObject()->SetActive(false);
  WorldFace& world = WorldFace::Get();
  if (world.HasDayControl()) {
    world.EnableFocusSpotLight(true);
    if (engine::Light* light = world.MainLight()) light->sceneObject()->SetActive(true);
  }
  ReleaseDefault();
}

void UIMissionPanel::SendQuestListReq(const std::string& questTab,
                                      const std::vector<QuestManager::QuestTabListExpendType>& expend) {
  QuestManager* manager = QuestManager::Current();
  if (!manager) return;
  engine::Ref<UIMissionPanel> self(this);
  manager->SendQuestTabListReq(
      questTab,
      [self](const KVNF::sc_quest_tab_list_res& res) {
        if (self) self->OnEventQuestTabList(res);
      },
      expend);
}

// Asks for all the tabs and not just the selected one, because every full answer also feeds the
// tab's notice state in the HUD. Only the answer of the selected tab goes on to fill a list.
void UIMissionPanel::SendQuestTabNotiReq() {
  for (int i = 0; i < UIMissionTabPanel::kTabCount; ++i) {
    const Tab tab = static_cast<Tab>(i);
    std::vector<QuestManager::QuestTabListExpendType> expend;
    if (tab == Tab::guild && InGuild()) expend.push_back(QuestManager::QuestTabListExpendType::GuildQuestRefreshTime);
    SendQuestListReq(GetQuestTab(tab), expend);
  }
}

// The strip has selected the tab; the window keeps showing what it shows
// until the tab's answer comes.
void UIMissionPanel::OnClickTab(Tab tab) {
  if (UIMissionTabPanel* tabs = _uiTabPanel.Get()) tabs->SetSelectedTab(tab);
  SendQuestListReq(GetQuestTab(tab));
}

// The pointer stays valid while the list grows, since the vector moves only the owning pointers
// and not the states. It ends with the state's return to the pool.
QuestState* UIMissionPanel::Find(States& list, const std::string& id) {
  for (auto& state : list) {
    if (state->quest_id() == id) return state.get();
  }
  return nullptr;
}

void UIMissionPanel::OnEventQuestTabList(const KVNF::sc_quest_tab_list_res& res) {
  QuestManager* manager = QuestManager::Current();
  if (!manager) return;
  if (res.expend_result_size() > 0) {
    if (UIMissionTabPanel* tabs = _uiTabPanel.Get()) tabs->RefreshGuildTabLock();
  }
  // An answer for sub-tab 1 is not merged into the lists; it only makes sure that the pushes are
  // heard.
  if (res.sub_tab() == 1) return RegisterQuestUpdatePush();
  HudFace& hud = HudFace::Get();
  if (!_isNoticeSubscribe) {
    _isNoticeSubscribe = true;
    engine::Ref<UIMissionPanel> self(this);
    _noticeToken = hud.SubscribeNoticeInfo(
        [self] {
          if (self) self->NoticeUpdate();
        },
        true);
  }
  // These pointers reach into the answer itself, so they are good only as long as it is.
  std::vector<const KVNF::Quest*> answered;
  for (const KVNF::Quest_Subtab& group : res.quests()) {
    for (const KVNF::Quest& quest : group.quest()) answered.push_back(&quest);
  }
  hud.SetMissionTabState(res.quest_tab(), answered);
  // The HUD has been told by now, so answers of other tabs stop here. This also drops a late
  // answer: if the player clicks one tab and then another, the first answer no longer matches the
  // selection and leaves the shown list alone.
  if (res.quest_tab() != GetCurSelectTabString()) return;
  States& list = _dicQuestList[SelectedTab()];
  // The states this answer brought or changed the status of.
  std::vector<QuestState*> received;
  for (const KVNF::Quest_Subtab& group : res.quests()) {
    for (const KVNF::Quest& quest : group.quest()) {
      if (QuestState* state = Find(list, quest.id())) {
        // Read before SetQuestPacket overwrites it, so that a known state counts as received only
        // when its status really changed.
        const int before = state->status();
        state->SetQuestPacket(quest, "", -1);
        if (state->status() != before) received.push_back(state);
        continue;
      }
      std::unique_ptr<QuestState> fresh = NewState(*manager, quest, res.quest_tab(), group.subtab());
      if (!fresh) continue;
      // The raw pointer is taken before the move, which leaves fresh null. It remains good because
      // the list now owns the same object.
      received.push_back(fresh.get());
      list.push_back(std::move(fresh));
    }
  }
  std::vector<std::string> needRewards;
  for (QuestState* state : received) {
    if (state->subtab() == kMissionSubTab && !manager->HasQuestReward(state->quest_id()))
      needRewards.push_back(state->quest_id());
  }
  // Has to follow the merge, since the chain is worked out from the reward states in the list, and
  // precede the loop below, which reads the resulting steps.
  SetRewardSlotInfo();
  for (const MissionRewardSlotInfo& step : GetRewardInfoList()) {
    if (!manager->HasQuestReward(step.questID)) needRewards.push_back(step.questID);
  }
  // All missing rewards go out in one request. The list is drawn below without waiting for them,
  // and the handler added in OnEnable draws it again when they arrive.
  if (!needRewards.empty()) manager->SendQuestRewardItems(needRewards);
  _questRecvStartupTime = MirelClock::RealtimeSinceStartup();
  MakeMissionList();
  RegisterQuestUpdatePush();
}

// Applies a push to the selected tab's list only, in the order removed, added, updated. A quest
// that is both removed and added in one push therefore ends up with a new state, and an update can
// reach a quest added by the same push.
void UIMissionPanel::EventQuestUpdatePushListener(const KVNF::sc_quest_update_push& push) {
  if (!sceneObject()->activeInHierarchy()) return;
  QuestManager* manager = QuestManager::Current();
  if (!manager) return;
  States& list = _dicQuestList[SelectedTab()];
  bool changed = false;
  std::vector<std::string> needRewards;
  auto askReward = [&](const QuestState& state) {
    if (!manager->HasQuestReward(state.quest_id())) needRewards.push_back(state.quest_id());
  };
  for (const std::string& id : push.del_quest()) {
    for (auto it = list.begin(); it != list.end();) {
      if ((*it)->quest_id() != id) {
        ++it;
        continue;
      }
      PushQuestState(std::move(*it));
      // The move has left a null entry here, so it must be erased before anything else looks
      // through the list. erase gives the next position, which is why this path doesn't advance
      // the iterator.
      it = list.erase(it);
      changed = true;
    }
  }
  for (const KVNF::Quest& quest : push.add_quest()) {
    if (QuestState* state = Find(list, quest.id())) {
      state->SetQuestPacket(quest, "", -1);
      askReward(*state);
      changed = true;
      continue;
    }
    const GameQuestData::Ptr row = manager->FindQuestParam(quest.id());
    // The push doesn't say which tab a quest belongs to, so its quest row decides. A quest of
    // another tab is skipped here and comes with that tab's own list when it is requested.
    if (!row || row->quest_tab.str() != GetCurSelectTabString()) continue;
    std::unique_ptr<QuestState> fresh = NewState(*manager, quest, row->quest_tab.str(), row->subtab);
    if (!fresh) continue;
    askReward(*fresh);
    list.push_back(std::move(fresh));
    changed = true;
  }
  if (!needRewards.empty()) manager->SendQuestRewardItems(needRewards);
  for (const KVNF::Quest& quest : push.update_quest()) {
    // An update for a quest that isn't in the list is ignored; only the added quests create
    // states.
    if (QuestState* state = Find(list, quest.id())) {
      state->SetQuestPacket(quest, "", -1);
      changed = true;
    }
  }
  // One rebuild after all three passes, which also replaces the list panel's pointers to states
  // that went back to the pool.
  if (changed) MakeMissionList();
}

QuestState* UIMissionPanel::FindMission(const std::string& questId) {
  return Find(_dicQuestList[SelectedTab()], questId);
}

std::vector<QuestState*> UIMissionPanel::GetQuestList() {
  std::vector<QuestState*> out;
  for (auto& state : _dicQuestList[SelectedTab()]) out.push_back(state.get());
  return out;
}

void UIMissionPanel::MakeMissionList() {
  // The record tab lists its missions in progress or its completed ones,
  // as its view mode says, without the missions' own order.
  const bool record = SelectedTab() == Tab::record;
  UIMissionRecordPanel* recordView = _uiRecordPanel.Get();
  const bool completedOnly = record && recordView && recordView->GetViewMode() == UIMissionRecordPanel::ViewMode::Completed;
  std::vector<QuestState*> viewList;
  for (QuestState* state : GetQuestList()) {
    // On the record tab a state is kept when being completed agrees with the view mode: in
    // Completed mode only completed ones pass, otherwise only the rest. Other tabs keep all
    // states, reward quests included, and the list panel then drops those outside the mission
    // sub-tab.
    if (!record || (state->status() == QuestStat::COMPLETED) == completedOnly) viewList.push_back(state);
  }
  if (UIMissionDailyWeeklyPanel* progress = _uiDailyWeeklyPanel.Get()) {
    if (record) {
      progress->Hide();
    } else {
      progress->Show(*this);
    }
  }
  if (recordView) {
    if (record) {
      recordView->Show(*this);
    } else {
      recordView->Hide();
    }
  }
  if (UIMissionListPanel* list = _uiMissionList.Get()) list->MakeMissionList(viewList, !record);
}

const std::vector<QuestState*>& UIMissionPanel::MissionList() const {
  // The function returns a reference, so the empty result has to outlive the call.
  static const std::vector<QuestState*> kNone;
  UIMissionListPanel* list = _uiMissionList.Get();
  return list ? list->MissionList() : kNone;
}

// The chain starts at the first reward quest's id ending in "1" and runs
// through the quests that follow each other, as long as they have their
// rows and mission rows. The record tab has none.
void UIMissionPanel::SetRewardSlotInfo() {
  std::vector<QuestState*> rewards;
  for (QuestState* state : GetQuestList()) {
    if (state->subtab() == kRewardSubTab) rewards.push_back(state);
  }
  if (SelectedTab() == Tab::record) {
    _slotCount = 0;
    return;
  }
  if (rewards.empty()) return;
  MakeRewardSlotInfos();
  _slotCount = 0;
  std::string id = rewards.front()->quest_id();
  if (id.empty()) return;
  // Only the last character is replaced, so whichever step the server lists first, "reward_3" for
  // instance, the walk begins at "reward_1". The check above is needed because back() on an empty
  // string is undefined.
  id.back() = '1';
  // The limit keeps the index inside the slot vector and also ends the walk if the quests should
  // lead back to each other.
  for (int step = 1; step <= MAX_MISSION_REWARD_SLOT; ++step) {
    if (GameQuestData::GetCount(NullableString(id)) == 0) break;
    GameMissionInfo::List missions = GameMissionInfo::FindAll(NullableString(id));
    if (missions.empty()) break;
    // _slotCount is one less than step here, as both advance together: step 1 fills slot 0. A
    // chain of three quests leaves slots 0 to 2 numbered 1 to 3 and _slotCount at 3, if the limit
    // allows it.
    MissionRewardSlotInfo& info = _missionRewardSlotInfos[_slotCount];
    // The slot may still hold a step of an earlier chain. After the clearing, a step with no item
    // value in its mission rows doesn't keep the previous key.
    info.Clear();
    info.slotNumber = step;
    info.questID = id;
    for (const GameMissionInfo::Ptr& m : missions) {
      if (m && m->value01 && !m->value01->empty()) {
        info.missionItemKey = m->value01->front();
        break;
      }
    }
    // Read before the rows are moved into the slot on the next line; after that, the local list
    // can't be relied on to have a first element.
    info.totalCount = missions.front()->count;
    info.missions = std::move(missions);
    ++_slotCount;
    const GameQuestData::Ptr next = GameQuestData::FindPreQuest_Single(NullableString(id));
    if (!next) break;
    id = next->quest_id.str();
  }
}
