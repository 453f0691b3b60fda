/*
 * Builds one row of the mission list, fills it from a QuestState and carries out its button. Set
 * does the filling: it settles the button state, starts either the plain gauge or the running
 * time, and places the reward icons; an update push for the same mission goes through it again.
 * The state it settles in _curState is the one a later click acts on. _questState is a plain
 * pointer the row does not own, so the quest id is kept beside it and OnEnable looks the mission
 * up again. Update touches the gauge only while a timed mission is counting.
 */
#include "features/quests/mission/UIMissionItem.h"

#include <algorithm>
#include <ctime>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/mission/MissionGauge.h"
#include "features/quests/mission/UIMissionPanel.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CountdownText.h"
#include "util/DateTime.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr int kWriteTypeQuestButton = 9;
constexpr float kTopSeconds = 3.0f;
constexpr int kTopLayer = 100;

// Unix seconds (UTC) as local "yyyy-MM-dd HH:mm".
std::string LocalTime(std::int64_t seconds) {
  return DateTime::UnixEpoch().AddTicks(seconds * TimeSpan::TicksPerSecond).ToLocalTime().Format("yyyy-MM-dd HH:mm");
}
}  // namespace

engine::SceneObject* UIMissionItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, kTemplateName, {840, 100});
  // The row stays off until its parts are assigned, as Awake hides the lock icon and hooks up the
  // button through them.
  row->SetActive(false);
  row->AddComponent<engine::RecyclingListItem>();
  row->AddComponent<engine::Image>();
  auto* item = row->AddComponent<UIMissionItem>();
  engine::Transform* at = row->transform();
  item->_icon = UiParts::Image(at, "Icon", {64, 64}, {-370, 0});
  item->_title = UiParts::Label(at, "Title", {500, 30}, {-150, 28});
  item->_desc = UiParts::MarkupLabel(at, "Desc", {500, 30}, {-150, -4});
  engine::SceneObject* gauge = UiParts::Rect(at, "Gauge", {200, 16}, {-230, -34});
  item->_gauge = gauge->AddComponent<engine::Slider>();
  item->_count = UiParts::Label(gauge->transform(), "GaugeCount", {120, 26}, {});
  item->_completeTime = UiParts::Label(at, "CompleteTime", {240, 26}, {-80, -34});
  engine::SceneObject* get = UiParts::Image(at, "ButtonGet", {160, 56}, {320, 0})->sceneObject();
  auto* button = get->AddComponent<ButtonCustom>();
  // The look follows the mission's state, not the button's own state.
  button->_isAutoActiveObject = false;
  button->_activeObject = UiParts::Rect(get->transform(), "activeObject", {160, 56});
  button->_inactiveObject = UiParts::Rect(get->transform(), "inactiveObject", {160, 56});
  item->_button = button;
  item->_buttonLabel = UiParts::Label(item->_button->sceneObject()->transform(), "Label", {150, 40}, {});
  item->_buttonNoti = UiParts::Rect(item->_button->sceneObject()->transform(), "ButtonGetNoti", {16, 16}, {70, 22});
  item->_lockIcon = UiParts::Rect(item->_button->sceneObject()->transform(), "LockIcon", {24, 24}, {-60, 0});
  item->LayoutReward = UiParts::Rect(at, "LayoutReward", {72.0f * kRewardIcons, 72}, {130, 0});
  for (int i = 0; i < kRewardIcons; ++i) {
    // Indexes 0, 1 and 2 land at x = -72, 0 and 72, which centres three icons; another number of
    // icons needs another offset.
    item->_uiRewardItemSlotArray.emplace_back(UiParts::Rect(item->LayoutReward->transform(), "UIInvenItem", {64, 64},
                                                            {72.0f * (static_cast<float>(i) - 1.0f), 0}));
  }
  row->SetActive(true);
  return row;
}

void UIMissionItem::Awake() {
  UiParts::Show(_lockIcon.Get(), false);
  if (engine::Slider* gauge = _gauge.Get()) gauge->SetInteractable(false);
  engine::Ref<UIMissionItem> self(this);
  EngineEventExtensions::AddListener(
      _button.Get(),
      [self] {
        if (self) self->OnClickGetRewardButton();
      },
      UISoundType::ButtonClick);
}

// The order decides: a finished or claimable mission never reaches the content check, so closed
// content cannot block its reward. An unfinished one without a shortcut gives None. The message is
// filled only for locked content and is cleared first, so a reused row does not keep the text of
// its last mission.
UIMissionItem::MissionState UIMissionItem::StateOf(QuestState& state, std::string& contentMapMsg) {
  contentMapMsg.clear();
  if (state.status() == QuestStat::COMPLETED) return MissionState::Completed;
  if (state.status() == QuestStat::COMPLETABLE) return MissionState::Completable;
  const GameQuestData::Ptr& row = state.questData();
  const std::string content = row ? row->shortcut_usable_check.str() : std::string();
  if (content.empty()) return MissionState::None;
  TutorialsFace& tutorials = TutorialsFace::Get();
  const auto map = tutorials.FindFirstContentMapDataByContentType(content);
  // Content without a map entry has no opening condition to test and counts as open.
  if (!map) return MissionState::Auto_Mission_Open;
  if (tutorials.IsOpenContentsMapData(map.get())) return MissionState::Auto_Mission_Open;
  contentMapMsg = tutorials.GetOpeningConditionString(map.get());
  return MissionState::Auto_Mission_Content_Lock;
}

void UIMissionItem::Set(QuestState* state) {
  _questState = state;
  _questId = state ? state->quest_id() : std::string();
  // Stopped before anything else, or a row reused after a timed mission would go on writing the
  // time over the new gauge.
  _timeCounting = false;
  if (!state) return;
  const GameQuestData::Ptr& row = state->questData();
  UiParts::SetText(_title.Get(), row ? StringsFace::Text(row->quest_title.str()) : std::string());
  UiParts::SetText(_desc.Get(), row ? QuestTextFormatter::GetFormattedQuestParameters(
                                          _questId, StringsFace::Text(row->quest_desc.str()), row.get())
                                    : std::string());
  // Only the first mission of a quest drives the icon, the target and the gauge.
  const GameMissionInfo* first = state->missionInfoData.empty() ? nullptr : state->missionInfoData.front().get();
  QuestManager* manager = QuestManager::Current();
  if (engine::Image* icon = _icon.Get()) {
    icon->SetSprite(first && manager ? manager->GetMissionIcon(first->type, 0) : nullptr);
    icon->SetNativeSize();
  }
  // The mission row's count comes first, then the quest row's, then 0, which shows an empty gauge.
  // It has to be set before the time count starts, because the first step already compares against
  // it.
  _target = first ? first->count : (row ? row->mission_count : 0);
  const int progress = state->missions.empty() ? 0 : state->missions.front().progress;
  // Hidden before SetButtonState, which shows it again for a completed mission; in the other order
  // the finish time would never be seen.
  UiParts::Show(_completeTime ? _completeTime->sceneObject() : nullptr, false);
  SetButtonState();
  if (IsTimedMission()) {
    StartTimeCount();
  } else {
    MissionGauge::Set(_count.Get(), _gauge.Get(), progress, _target);
  }
  SetRewardItems();
}

bool UIMissionItem::IsTimedMission() const {
  return _questState && !_questState->missionInfoData.empty() && _questState->missionInfoData.front() &&
         _questState->missionInfoData.front()->type == kTimedMissionType;
}

// Minutes without a leading zero, seconds with two digits: 75 becomes 1:15.
std::string UIMissionItem::TimeText(int seconds) {
  static const CountdownText::Style kMinutesSeconds{.pattern = "m':'ss"};
  return CountdownText::Format(static_cast<double>(seconds), kMinutesSeconds);
}

void UIMissionItem::StartTimeCount() {
  _timeCounting = true;
  // The first step runs at once, so the row does not show the previous mission's gauge until the
  // next frame.
  TimeCountStep();
}

// One step a frame: the elapsed whole seconds of the first mission time on
// the gauge, up to the target, where the count stops.
void UIMissionItem::TimeCountStep() {
  // Without a mission time there is nothing to follow: the text reads zero and the count ends.
  if (!_questState || !_questState->missionTimes || _questState->missionTimes->empty()) {
    UiParts::SetText(_count.Get(), TimeText(0));
    _timeCounting = false;
    return;
  }
  // The cast drops the fraction, so 59.9 seconds still count as 59.
  const int elapsed = static_cast<int>(_questState->missionTimes->front());
  // This also writes the text as plain numbers, such as "59 / 90", so the time text has to be set
  // after it.
  MissionGauge::Set(_count.Get(), _gauge.Get(), elapsed, _target);
  if (elapsed >= _target) {
    // Shows the target and not the elapsed time, which may have run past it: 95 seconds of 90 read
    // 1:30.
    UiParts::SetText(_count.Get(), TimeText(_target));
    _timeCounting = false;
    return;
  }
  UiParts::SetText(_count.Get(), TimeText(elapsed));
}

void UIMissionItem::Update() {
  if (_timeCounting) TimeCountStep();
}

void UIMissionItem::SetRewardItems() {
  // A reused row may still show the icons of a mission with more rewards. Hiding them first also
  // leaves a completed mission with none.
  for (const engine::Ref<engine::SceneObject>& icon : _uiRewardItemSlotArray) UiParts::Show(icon.Get(), false);
  QuestManager* manager = QuestManager::Current();
  const KVNF::RewardInfo* reward = manager ? manager->GetQuestReward(_questId) : nullptr;
  if (!reward || _questState->status() == QuestStat::COMPLETED) return;
  ItemsFace& items = ItemsFace::Get();
  // Rewards beyond the number of icon places are not shown.
  const int shown = std::min(reward->item_size(), static_cast<int>(_uiRewardItemSlotArray.size()));
  for (int i = 0; i < shown; ++i) {
    engine::SceneObject* icon = _uiRewardItemSlotArray[static_cast<std::size_t>(i)].Get();
    if (!icon) continue;
    KVNFCopyClass::InvenItem item;
    item.CopyEx(reward->item(i));
    icon->SetActive(true);
    items.SetInvenItemData(*icon, item, InvenItemIconPreset::QuestRewardCountable, false, false);
    items.SetInvenItemUseTooltip(*icon, true);
  }
}

void UIMissionItem::OnEnable() {
  // The token check keeps a row that is already listening from being added twice.
  if (QuestManager* manager = QuestManager::Current(); manager && !_pushToken)
    _pushToken = manager->_EventQuestUpdatePush.Add(this, &UIMissionItem::EventQuestUpdatePushListener);
  // A recycled item may hold a mission the window has dropped since: it
  // finds its mission again by id.
  UIMissionPanel* panel = UIMissionPanel::Get();
  // Null when the window no longer has the mission; the push listener, the click and the time
  // count all stop on that.
  _questState = panel && !_questId.empty() ? panel->FindMission(_questId) : nullptr;
  // OnDisable ended the count, so a timed mission has to start it again here.
  if (IsTimedMission()) StartTimeCount();
}

void UIMissionItem::OnDisable() {
  if (QuestManager* manager = QuestManager::Current(); manager && _pushToken) manager->_EventQuestUpdatePush.Remove(_pushToken);
  // Cleared even when there is no manager to remove it from, so that the next OnEnable subscribes
  // anew.
  _pushToken = {};
  _timeCounting = false;
}

// The push's record of this mission (an added one first) rebinds the item.
void UIMissionItem::EventQuestUpdatePushListener(const KVNF::sc_quest_update_push& push) {
  if (!_questState || push.update_quest_size() == 0) return;
  // A deleted mission leaves the window's list, and its state with it.
  for (const std::string& id : push.del_quest()) {
    if (id == _questId) return;
  }
  // The first match wins, and added quests are searched before updated ones. It points into the
  // push, so it must not be kept beyond this call.
  const KVNF::Quest* found = nullptr;
  for (const KVNF::Quest& quest : push.add_quest()) {
    if (!found && quest.id() == _questId) found = &quest;
  }
  for (const KVNF::Quest& quest : push.update_quest()) {
    if (!found && quest.id() == _questId) found = &quest;
  }
  if (!found) return;
  // The state is updated in place; Set then gets the same pointer back and redraws the whole row
  // from it.
  _questState->SetQuestPacket(*found, "", -1);
  Set(_questState);
}

// Needs a bound mission: Set checks for null before it calls this.
void UIMissionItem::SetButtonState() {
  _curState = StateOf(*_questState, _contentMapMsg);
  UiParts::Show(_lockIcon.Get(), _curState == MissionState::Auto_Mission_Content_Lock);
  const char* label = "comn_progress";
  bool interactable = false;
  switch (_curState) {
    // Locked content keeps the button clickable, because the click is what tells the player the
    // opening condition.
    case MissionState::Auto_Mission_Content_Lock:
    case MissionState::Auto_Mission_Open: label = "comn_shortcut"; interactable = true; break;
    case MissionState::Completable: label = "QuestUI_repeat_itemGet"; interactable = true; break;
    case MissionState::Completed: label = "QuestUI_repeat_end"; break;
    case MissionState::None: break;
  }
  UiParts::SetText(_buttonLabel.Get(), StringsFace::Text(label));
  if (ButtonCustom* button = _button.Get()) {
    button->SetInteractable(interactable);
    // The active look does not follow clickability: a locked mission can be clicked but wears the
    // inactive look.
    button->SetButtonState(_curState == MissionState::Auto_Mission_Open || _curState == MissionState::Completable);
  }
  UiParts::Show(_buttonNoti.Get(), _curState == MissionState::Completable);
  if (_curState == MissionState::Completed && _completeTime) {
    UiParts::Show(_completeTime->sceneObject(), true);
    _completeTime->SetText(LocalTime(_questState->finishTime));
  }
}

void UIMissionItem::OnClickGetRewardButton() {
  QuestManager* manager = QuestManager::Current();
  if (!manager || !_questState) return;
  // Goes by the state found at the last Set and does not work it out again, so content that opened
  // since then still shows its condition.
  switch (_curState) {
    case MissionState::Auto_Mission_Content_Lock:
      HudFace::Get().OpenTopMessage(_contentMapMsg, kTopSeconds, kTopLayer);
      break;
    case MissionState::Auto_Mission_Open:
      PlatformFace::Get().WriteKeyRegistered(kWriteTypeQuestButton, _questId);
      if (QuestAutoQuest* autoQuest = QuestAutoQuest::Current()) autoQuest->SetAutoQuest(_questId, _questState);
      break;
    case MissionState::Completable: {
      // The answer may come after the row is gone, hence the handle. The braces are needed because
      // a later case label may not jump past this variable's initialisation.
      engine::Ref<UIMissionItem> self(this);
      manager->SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, _questId, sceneObject()->GetInstanceID(),
                               [self](int result, int action) {
                                 if (self) self->OnReceivedClickedGetButton(result, action);
                               });
      break;
    }
    case MissionState::Completed:
    case MissionState::None: break;
  }
}

void UIMissionItem::OnReceivedClickedGetButton(int result, int /*action*/) {
  // A result other than 0 leaves the row as it is, and so does an answer that reaches a hidden
  // row.
  if (result != 0 || !sceneObject()->activeInHierarchy()) return;
  if (UIMissionPanel* panel = UIMissionPanel::Get()) {
    // Asks for the tab's new list and rebuilds the rows in the same call.
    panel->SendQuestListReq(panel->GetCurSelectTabString());
    panel->MakeMissionList();
  }
}
