/*
 * Fills the progress area of the selected tab from the mission window's quest list and reward
 * chain, and sends the claims for one chest or for the whole tab. Show splits the quests by
 * subtab: missions are counted, reward quests go to _rewardList, which then feeds the gauge, the
 * refresh time and the chest clicks. That list holds plain pointers to states the view does not
 * own, so it is refilled on each Show. An answered claim comes back through OnGainRewardListener,
 * which redraws and asks for a new list, while Update keeps the remaining time current.
 */
#include "features/quests/mission/UIMissionDailyWeeklyPanel.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "core/MirelClock.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "data/rows/GameItemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/mission/MissionGauge.h"
#include "features/quests/mission/UIMissionItem.h"
#include "features/quests/mission/UIMissionPanel.h"
#include "features/quests/mission/UIMissionRewardSlot.h"
#include "features/quests/model/QuestManager.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {
constexpr int kRewardSubTab = 99;

// Gives a string key, not the text; a tab other than guild and weekly gets the daily title.
const char* TitleKey(UIMissionPanel::Tab tab) {
  switch (tab) {
    case UIMissionPanel::Tab::guild: return "guild_config_61";
    case UIMissionPanel::Tab::weekly: return "mission_ui_weeklytitle";
    default: return "mission_ui_dailytitle";
  }
}
}  // namespace

UIMissionDailyWeeklyPanel* UIMissionDailyWeeklyPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIMissionDailyWeeklyPanel", {860, 120});
  // Stays off until Show. Awake works on the gauge, icon and button, which are assigned only
  // further down.
  root->SetActive(false);
  auto* view = root->AddComponent<UIMissionDailyWeeklyPanel>();
  engine::Transform* at = root->transform();
  view->_title = UiParts::Label(at, "Title", {200, 30}, {-320, 40});
  view->_totalCount = UiParts::MarkupLabel(at, "TotalCount", {120, 30}, {-320, 0});
  view->_remainTime = UiParts::Label(at, "RemainTime", {200, 30}, {-320, -40});
  view->_gaugeCount = UiParts::Label(at, "GaugeCount", {120, 30}, {40, -40});
  view->_gauge = UiParts::Slider(at, "Gauge", {kLayoutWidth, 14}, {40, -20});
  view->_layout = UiParts::Rect(at, "RewardSlotLayout", {kLayoutWidth, 80}, {40, 10});
  view->_rewardSlotTemplate =
      UIMissionRewardSlot::Build(view->_layout->transform())->GetComponent<UIMissionRewardSlot>();
  view->_buttonAllTake = UiParts::Button(at, "ButtonAllTake", {120, 50}, {370, 0});
  view->_missionItemIcon._image = UiParts::Image(at, "MissionItemIcon", {56, 56}, {370, 45});
  // Awake finds this label as child 0 of the button, so nothing may be put under the button before
  // it.
  UiParts::Label(view->_buttonAllTake->sceneObject()->transform(), "Label", {110, 40}, {});
  return view;
}

// The icon of the chain's last item, loaded on the side; a load that a
// newer one replaced is dropped by the image slot.
void UIMissionDailyWeeklyPanel::ShowMissionItemIcon(int itemKey) {
  // An unknown item key ends as an empty path and is treated like an item without an icon.
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(itemKey);
  const std::string path = row ? ResourcePathExtensions::GetItemIconPath(*row) : std::string();
  engine::Image* image = _missionItemIcon._image.Get();
  if (path.empty()) {
    // Forgetting the path lets the same item load again later; otherwise the match below could
    // return early and leave the object hidden.
    _missionItemIconPath.clear();
    UiParts::Show(image ? image->sceneObject() : nullptr, false);
    return;
  }
  // A matching path skips the load only if a sprite is really there, so an icon still missing is
  // asked for again.
  if (path == _missionItemIconPath && !_missionItemIcon.IsEmptySprite()) return;
  _missionItemIconPath = path;
  // The load may finish after the view is gone; the handle then reads as none and the callback
  // does nothing.
  engine::Ref<UIMissionDailyWeeklyPanel> self(this);
  _missionItemIcon.LoadSpriteAsync(path, [self](bool loaded) {
    if (!self) return;
    engine::Image* shown = self->_missionItemIcon._image.Get();
    if (!shown) return;
    // A failed load switches the image off, so that an object left active by an earlier item does
    // not show a picture that is not its own.
    shown->SetEnabled(loaded);
    if (loaded) UiParts::Show(shown->sceneObject(), true);
  });
}

void UIMissionDailyWeeklyPanel::Awake() {
  if (engine::Slider* gauge = _gauge.Get()) gauge->SetInteractable(false);
  if (engine::Image* icon = _missionItemIcon._image.Get()) icon->sceneObject()->SetActive(false);
  if (engine::Button* button = _buttonAllTake.Get()) {
    if (auto* label = button->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<engine::Text>())
      label->SetText(StringsFace::Text("mailboxUI_btn_AllTake"));
  }
  engine::Ref<UIMissionDailyWeeklyPanel> self(this);
  EngineEventExtensions::AddListener(
      _buttonAllTake.Get(),
      [self] {
        if (self) self->GainAllReward();
      },
      UISoundType::ButtonClick);
}

// The two chests load with the view and go when it hides.
void UIMissionDailyWeeklyPanel::LoadRewardIcons() {
  // Fills only the empty places, so a second Show without a Hide between them does not load a
  // chest twice.
  for (std::size_t i = 0; i < rewardIconPath.size(); ++i) {
    if (!rewardIconResource[i]) rewardIconResource[i] = MirelAddressables::LoadAsset<engine::Sprite>(rewardIconPath[i]);
  }
}

void UIMissionDailyWeeklyPanel::ReleaseRewardIcons() {
  // Emptying each handle makes the next Show load again and a repeated Hide release nothing.
  for (engine::Ref<engine::Sprite>& icon : rewardIconResource) {
    if (engine::Sprite* sprite = icon.Get()) MirelAddressables::ReleaseAsset(sprite);
    icon = nullptr;
  }
}

engine::Sprite* UIMissionDailyWeeklyPanel::GetRewardIcon(bool isNormalReward) const {
  return rewardIconResource[isNormalReward ? 0 : 1].Get();
}

void UIMissionDailyWeeklyPanel::Show(UIMissionPanel& panel) {
  // The pool is made on the first Show and kept for later ones. Slots it has to add come from the
  // same Build as the template.
  if (!_uiRewardSlotPool && _rewardSlotTemplate) {
    _uiRewardSlotPool = std::make_unique<UICommonPoolManager<UIMissionRewardSlot>>(
        _rewardSlotTemplate.Get(), kRewardSlotPoolAhead, [](engine::Transform* parent) {
          return parent ? UIMissionRewardSlot::Build(parent)->GetComponent<UIMissionRewardSlot>() : nullptr;
        });
  }
  LoadRewardIcons();
  sceneObject()->SetActive(true);
  _rewardList.clear();
  _timeout = 0;
  const std::vector<QuestState*> list = panel.GetQuestList();
  bool anyCompletable = false;
  int missions = 0, done = 0;
  for (QuestState* state : list) {
    if (state->subtab() == UIMissionPanel::kMissionSubTab) {
      ++missions;
      done += state->status() == QuestStat::COMPLETED ? 1 : 0;
      anyCompletable |= state->status() == QuestStat::COMPLETABLE;
    } else if (state->subtab() == kRewardSubTab) {
      _rewardList.push_back(state);
      // The latest timeout among the reward quests counts. Without a reward quest it stays 0, and
      // Update then finds the time already over and leaves the dash.
      _timeout = std::max<long long>(_timeout, state->timeout);
    }
  }
  // Only missions switch the button on; a chest that can be opened does not, because the claim for
  // all covers the mission subtab alone.
  if (engine::Button* button = _buttonAllTake.Get()) button->SetInteractable(anyCompletable);
  UiParts::SetText(_title.Get(), StringsFace::Text(TitleKey(panel.SelectedTab())));
  UiParts::SetText(_totalCount.Get(), CompositeFormat::Format("<color=#F6C544>{0}</color>/{1}", {done, missions}));
  const std::span<const MissionRewardSlotInfo> chain = panel.GetRewardInfoList();
  if (_rewardList.empty()) {
    SetSlider(0, 0);
  } else if (!chain.empty()) {
    // The furthest reward quest sets the gauge: with first-mission progress of 4, 4 and 2 and a
    // last step at 10, it reads 4 / 10 and fills to 0.4.
    int progress = 0;
    for (const QuestState* reward : _rewardList) {
      if (!reward->missions.empty()) progress = std::max(progress, reward->missions.front().progress);
    }
    SetSlider(progress, chain.back().totalCount);
  }
  SetRewardSlots(panel);
  // Stands until Update has a time to write.
  UiParts::SetText(_remainTime.Get(), "-");
}

void UIMissionDailyWeeklyPanel::SetSlider(int cur, int max) {
  MissionGauge::Set(_gaugeCount.Get(), _gauge.Get(), cur, max);
}

void UIMissionDailyWeeklyPanel::SetRewardSlots(UIMissionPanel& panel) {
  const std::span<const MissionRewardSlotInfo> chain = panel.GetRewardInfoList();
  engine::SceneObject* layout = _layout.Get();
  if (chain.empty() || !layout) return;
  ShowMissionItemIcon(chain.back().missionItemKey);
  // At least 1, so that a last step opening at 0 missions does not divide by zero below.
  const float last = static_cast<float>(std::max(1, chain.back().totalCount));
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // Slots are reused by index and taken from the pool only when the chain is longer than before.
    // If the pool has none left, the remaining steps go without a slot.
    if (i >= _rewardSlotList.size()) {
      UIMissionRewardSlot* taken =
          _uiRewardSlotPool ? _uiRewardSlotPool->Pop(UICommonPoolManager<UIMissionRewardSlot>::Sibling::Last) : nullptr;
      if (!taken) break;
      _rewardSlotList.emplace_back(taken);
    }
    UIMissionRewardSlot* slot = _rewardSlotList[i].Get();
    if (!slot) continue;
    // Stays null when the tab's list has no reward quest for this step; the slot is then set from
    // the chain entry alone.
    QuestState* quest = nullptr;
    for (QuestState* reward : _rewardList) {
      if (reward->quest_id() == chain[i].questID) quest = reward;
    }
    slot->Set(chain[i], quest);
    // Puts the chest where the gauge reaches its step, measured from the layout's centre: with the
    // last step at 10, step 5 gets 600 * 5 / 10 - 300 = 0 and step 10 gets 300. Gauge and layout
    // share width and x, so a change to one has to reach the other.
    const float x = kLayoutWidth * static_cast<float>(chain[i].totalCount) / last - kLayoutWidth / 2;
    engine::RectTransform::Of(slot->sceneObject())->SetAnchoredPosition({x, 0});
    engine::Ref<UIMissionDailyWeeklyPanel> self(this);
    // The listener keeps the id and not the state pointer, since _rewardList may be refilled
    // before the click. Whether the reward can be claimed is also decided at the click.
    const std::string questId = chain[i].questID;
    slot->SetOnClickListener([self, questId] {
      if (!self) return;
      for (QuestState* reward : self->_rewardList) {
        if (reward->quest_id() == questId && reward->status() == QuestStat::COMPLETABLE) self->GainReward(*reward);
      }
    });
    slot->sceneObject()->SetActive(true);
  }
  // Slots of a longer chain shown before would stand with stale steps.
  for (std::size_t i = chain.size(); i < _rewardSlotList.size(); ++i) {
    if (_rewardSlotList[i]) _rewardSlotList[i]->sceneObject()->SetActive(false);
  }
}

void UIMissionDailyWeeklyPanel::GainReward(const QuestState& state) {
  QuestManager* manager = QuestManager::Current();
  if (!manager) return;
  engine::Ref<UIMissionDailyWeeklyPanel> self(this);
  manager->SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, state.quest_id(), sceneObject()->GetInstanceID(),
                           [self](int, int) {
                             if (self) self->OnGainRewardListener();
                           });
}

void UIMissionDailyWeeklyPanel::GainAllReward() {
  QuestManager* manager = QuestManager::Current();
  UIMissionPanel* panel = UIMissionPanel::Get();
  if (!manager || !panel) return;
  engine::Ref<UIMissionDailyWeeklyPanel> self(this);
  // The request names the tab and the mission subtab instead of single quests, so the chain's
  // chests are left to GainReward.
  manager->SendAllQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ALLCOMPLETE, panel->GetCurSelectTabString(),
                              UIMissionPanel::kMissionSubTab, sceneObject()->GetInstanceID(), [self](int, int) {
                                if (self) self->OnGainRewardListener();
                              });
}

void UIMissionDailyWeeklyPanel::OnGainRewardListener() {
  UIMissionPanel* panel = UIMissionPanel::Get();
  // Show switches the object on, so an answer that arrives after the view was hidden must stop
  // here or it would open the view again.
  if (!panel || !sceneObject()->activeInHierarchy()) return;
  // Redraws from the states at hand first; the request that follows is for the tab's new list.
  Show(*panel);
  panel->SendQuestListReq(panel->GetCurSelectTabString());
}

void UIMissionDailyWeeklyPanel::Update() {
  UIMissionPanel* panel = UIMissionPanel::Get();
  if (!panel) return;
  // _timeout counts seconds from the moment the quest list arrived: 3600 received at second 100
  // leaves 3540 at second 160.
  const double remaining =
      static_cast<double>(_timeout) - (MirelClock::RealtimeSinceStartup() - panel->GetQuestRecvStartUpTime());
  // Once the time is over, the last text stays.
  if (remaining < 0) return;
  const std::string time = CountdownText::Format(remaining, CountdownText::kDaysOrHours);
  UiParts::SetText(_remainTime.Get(), CompositeFormat::Format(StringsFace::Text("mission_refresh_timer"), {time}));
}

void UIMissionDailyWeeklyPanel::Hide() {
  sceneObject()->SetActive(false);
  ReleaseRewardIcons();
}
