/*
 * Shows one record reward at a time and lets the player claim it. Build creates the widgets, Awake
 * captions and wires them, and Show scans the mission panel's quest list to pick the current
 * reward, which the gauge, level labels, chest click and shake then all depend on. Claims go out
 * through QuestManager, and their replies come back to OnGainRewardListener, which calls Show
 * again and has the mission panel refresh its list. The view mode is kept here and announced
 * through an event.
 */
#include "features/quests/mission/UIMissionRecordPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/mission/MissionGauge.h"
#include "features/quests/mission/UIMissionItem.h"
#include "features/quests/mission/UIMissionPanel.h"
#include "features/quests/mission/UIMissionRewardBubble.h"
#include "features/quests/model/QuestManager.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kRecordTab = "record";

// The highest level of the record rewards: the largest quest order of them.
int TopLevel() {
  // Starting at 0 means that with no rows the top is 0, so NextLevelText then gives "Max" for
  // level 0 and above.
  int top = 0;
  for (const GameQuestData::Ptr& row : GameQuestData::FindAll(NullableString(kRecordTab), UIMissionPanel::kRewardSubTab))
    if (row) top = std::max(top, row->quest_order);
  return top;
}

}  // namespace

// Awake reaches the widgets through the refs filled here, so a new widget has to be assigned here
// before Awake can caption or bind it.
UIMissionRecordPanel* UIMissionRecordPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIMissionRecordPanel", {860, 120});
  root->SetActive(false);
  auto* view = root->AddComponent<UIMissionRecordPanel>();
  engine::Transform* at = root->transform();
  view->_level = UiParts::Label(at, "Level", {200, 30}, {-320, 30});
  view->_nextLevel = UiParts::Label(at, "NextLevel", {120, 30}, {260, 30});
  view->_gaugeCount = UiParts::Label(at, "GaugeCount", {120, 30}, {0, -30});
  view->_gauge = UiParts::Slider(at, "Gauge", {300, 14}, {0, -8});
  view->_buttonGetReward = UiParts::Button(at, "ButtonGetReward", {70, 70}, {-200, 0});
  // The chest image and the badge are siblings under the button, so the shake turns the image
  // alone and leaves the badge and the click area still.
  view->ImageChest = UiParts::Image(view->_buttonGetReward->sceneObject()->transform(), "ImageChest", {64, 64}, {});
  view->_rewardSlotNoti =
      UiParts::Rect(view->_buttonGetReward->sceneObject()->transform(), "RewardSlotNoti", {14, 14}, {30, 30});
  view->_buttonCompleteList = UiParts::TextButton(at, "ButtonCompleteList", {140, 44}, {220, -30});
  // Takes the same place as the complete-list button; the view mode shows just one of the two at a
  // time.
  view->_buttonPrev = UiParts::TextButton(at, "ButtonPrev", {140, 44}, {220, -30});
  view->_buttonAllTake = UiParts::TextButton(at, "ButtonAllTake", {140, 44}, {370, -30});
  return view;
}

void UIMissionRecordPanel::Awake() {
  // The gauge only displays progress, so the player must not be able to drag it.
  if (engine::Slider* gauge = _gauge.Get()) gauge->SetInteractable(false);
  UiParts::Write(UiParts::CaptionOf(_buttonCompleteList.Get()), "mission_ui_sortcomplete");
  UiParts::Write(UiParts::CaptionOf(_buttonPrev.Get()), "mission_ui_back");
  UiParts::Write(UiParts::CaptionOf(_buttonAllTake.Get()), "mailboxUI_btn_AllTake");
  // The listeners hold a Ref instead of a bare this and test it on every click, so a click that
  // finds the panel gone does nothing.
  engine::Ref<UIMissionRecordPanel> self(this);
  auto bind = [self](engine::Button* button, std::function<void(UIMissionRecordPanel&)> act) {
    EngineEventExtensions::AddListener(
        button,
        [self, act] {
          if (self) act(*self.Get());
        },
        UISoundType::ButtonClick);
  };
  bind(_buttonGetReward.Get(), [](UIMissionRecordPanel& v) { v.OnClickButton(); });
  bind(_buttonCompleteList.Get(), [](UIMissionRecordPanel& v) { v.OnClickCompleteListButton(); });
  bind(_buttonPrev.Get(), [](UIMissionRecordPanel& v) { v.OnClickPrevButton(); });
  bind(_buttonAllTake.Get(), [](UIMissionRecordPanel& v) { v.GainAllReward(); });
}

// With a top level of 5, level 3 gives "Lv4" and level 5 gives "Max".
std::string UIMissionRecordPanel::NextLevelText(int level, int topLevel) {
  return level < topLevel ? CompositeFormat::Format("Lv{0}", {level + 1}) : std::string("Max");
}

void UIMissionRecordPanel::Show(UIMissionPanel& panel) {
  sceneObject()->SetActive(true);
  // The reward is a borrowed pointer into the panel's quest list, so it is dropped before each
  // scan and picked afresh from the list as it is now.
  _curReward = nullptr;
  _curRewardMaxCount = 0;
  bool anyCompletable = false;
  int done = 0;
  for (QuestState* state : panel.GetQuestList()) {
    // Mission rows feed the claim-all button and the gauge; a completable mission enables the
    // button but does not count as done until it is COMPLETED.
    if (state->subtab() == UIMissionPanel::kMissionSubTab) {
      anyCompletable |= state->status() == QuestStat::COMPLETABLE;
      done += state->status() == QuestStat::COMPLETED ? 1 : 0;
    } else if (!_curReward && state->subtab() == UIMissionPanel::kRewardSubTab &&
               (state->status() == QuestStat::COMPLETABLE || state->status() == QuestStat::ACCEPTED)) {
      // The first reward row in list order that is completable or accepted wins, so the order of
      // the list decides which level is shown.
      _curReward = state;
      _curRewardMaxCount = state->missionInfoData.empty() ? 0 : state->missionInfoData.front()->count;
    }
  }
  if (engine::Button* button = _buttonAllTake.Get()) button->SetInteractable(anyCompletable);
  // With 7 missions completed, 2 more completable and a target of 10, the gauge gets 7 and 10;
  // without a current reward it gets 0 and 0.
  MissionGauge::Set(_gaugeCount.Get(), _gauge.Get(), _curReward ? done : 0, _curReward ? _curRewardMaxCount : 0);
  if (_curReward) {
    const GameQuestData::Ptr& row = _curReward->questData();
    const int level = row ? row->quest_order : 0;
    UiParts::SetText(_level.Get(), StringsFace::Text("mission_ui_level") + " " + std::to_string(level));
    UiParts::SetText(_nextLevel.Get(), NextLevelText(level, TopLevel()));
  }
  // Sets the buttons directly rather than through SetViewMode, so a redraw does not fire
  // ViewModeChanged.
  UiParts::Show(_buttonCompleteList ? _buttonCompleteList->sceneObject() : nullptr, _ViewMode == ViewMode::InProgress);
  UiParts::Show(_buttonPrev ? _buttonPrev->sceneObject() : nullptr, _ViewMode == ViewMode::Completed);
  const bool completable = _curReward && _curReward->status() == QuestStat::COMPLETABLE;
  UiParts::Show(_rewardSlotNoti.Get(), completable);
  SetAppeal(completable);
}

// The chest shakes while its reward waits; otherwise it stands straight.
void UIMissionRecordPanel::SetAppeal(bool on) {
  // Stopping comes before the chest check, so a running shake ends even when the image is gone.
  _appealAniRoutine.Stop();
  engine::Image* chest = ImageChest.Get();
  if (!chest) return;
  if (on) {
    _appealAniRoutine.Start(chest->transform());
  } else {
    // Clears whatever tilt the stopped shake left behind.
    chest->transform()->SetLocalRotation(engine::Quaternion::Identity());
  }
}

void UIMissionRecordPanel::Update() { _appealAniRoutine.Step(); }

// OnDisable stops the shake, so it is restarted here if the reward still waits; before the first
// Show there is no reward and nothing starts.
void UIMissionRecordPanel::OnEnable() {
  if (_curReward && _curReward->status() == QuestStat::COMPLETABLE) SetAppeal(true);
}

void UIMissionRecordPanel::OnDisable() { _appealAniRoutine.Stop(); }

void UIMissionRecordPanel::OnDestroy() { _isDestroy = true; }

void UIMissionRecordPanel::OnClickCompleteListButton() { SetViewMode(ViewMode::Completed); }

void UIMissionRecordPanel::OnClickPrevButton() { SetViewMode(ViewMode::InProgress); }

void UIMissionRecordPanel::Hide() { sceneObject()->SetActive(false); }

// The mode and buttons are set before the event fires, so an observer that calls GetViewMode reads
// the new mode. Passing the mode already in force fires the event too.
void UIMissionRecordPanel::SetViewMode(ViewMode mode) {
  _ViewMode = mode;
  UiParts::Show(_buttonCompleteList ? _buttonCompleteList->sceneObject() : nullptr, mode == ViewMode::InProgress);
  UiParts::Show(_buttonPrev ? _buttonPrev->sceneObject() : nullptr, mode == ViewMode::Completed);
  ViewModeChanged.Invoke(mode);
}

// A waiting reward is claimed; any other shows what the chest holds.
void UIMissionRecordPanel::OnClickButton() {
  QuestManager* manager = QuestManager::Current();
  if (!manager || !_curReward) return;
  if (_curReward->status() != QuestStat::COMPLETABLE) {
    UIMissionPanel* panel = UIMissionPanel::Get();
    UIMissionRewardBubble* bubble = panel ? panel->GetUIRewardBubblePanel() : nullptr;
    engine::Image* chest = ImageChest.Get();
    // The bubble opens at the chest, or at the panel itself when the chest image is gone; the
    // final true selects the record reward's own raise.
    if (bubble) bubble->Show(_curReward->quest_id(), chest ? chest->transform() : transform(), true);
    return;
  }
  engine::Ref<UIMissionRecordPanel> self(this);
  manager->SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, _curReward->quest_id(),
                           sceneObject()->GetInstanceID(), [self](int, int) {
                             if (self) self->OnGainRewardListener();
                           });
}

void UIMissionRecordPanel::GainAllReward() {
  QuestManager* manager = QuestManager::Current();
  if (!manager) return;
  engine::Ref<UIMissionRecordPanel> self(this);
  // Claims the mission rows alone, the same subtab that enables the button in Show; the chest's
  // reward is claimed separately by OnClickButton.
  manager->SendAllQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ALLCOMPLETE, kRecordTab, UIMissionPanel::kMissionSubTab,
                              sceneObject()->GetInstanceID(), [self](int, int) {
                                if (self) self->OnGainRewardListener();
                              });
}

void UIMissionRecordPanel::OnGainRewardListener() {
  UIMissionPanel* panel = UIMissionPanel::Get();
  // Show activates the panel, so a reply arriving after Hide would open it again; the hierarchy
  // check drops such replies.
  if (_isDestroy || !panel || !sceneObject()->activeInHierarchy()) return;
  Show(*panel);
  panel->SendQuestListReq(panel->GetCurSelectTabString());
  panel->MakeMissionList();
}
