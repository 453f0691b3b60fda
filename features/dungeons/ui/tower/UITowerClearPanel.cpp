/*
 * Shows the rewards of a cleared boss, either at once or after a reward box has played away, and
 * waits for a touch to confirm. The caller first fills the reward lists through the setters and
 * then calls Show, which lays the items out in a grid or a scrolling list and starts the
 * presentation for the show type. Timers and a small box state machine in Update carry it on to
 * the reveal. Confirming runs the caller's action, and Hide clears the data, the callbacks and the
 * state, so the setters must run again before the next Show.
 */
#include "features/dungeons/ui/tower/UITowerClearPanel.h"

#include <algorithm>
#include <utility>

#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "util/MirelTimerEvent.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr float kTouchMessageDelay = 0.5f;
constexpr float kImmediateOpenDelay = 1.0f;
constexpr float kFadeInSeconds = 0.3f;

// Accepts null, so callers can pass a part straight from its ref without testing it.
void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// A grid of `count` reward slots in rows of five.
void BuildGrid(engine::Transform* grid, int count, const char* prefix) {
  for (int i = 0; i < count; ++i) {
    const std::string name = std::string(prefix) + std::to_string(i);
    UITowerRewardGoods* slot = UITowerRewardGoods::Build(grid, name.c_str());
    if (engine::RectTransform* rect = engine::RectTransform::Of(slot->sceneObject())) {
      // Column is i % 5 and row is i / 5: slot 7 is in column 2 of row 1, at x = -240 + 240 = 0
      // and y = 60 - 120 = -60.
      rect->SetAnchoredPosition({-240.0f + 120.0f * static_cast<float>(i % 5), 60.0f - 120.0f * static_cast<float>(i / 5)});
    }
  }
}

}  // namespace

void UITowerClearPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while the parts are made and gets its former state back at the end.
  // Awake reads these fields, so it must not run before they are filled.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UITowerClearPanel>();
  engine::Transform* t = root.transform();
  panel->backImage0 = UiParts::Panel(t, "backImage0", {1280, 720}, {0, 0}, UITheme::kNavyPanel);
  panel->backImage0->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  UiParts::Panel(panel->backImage0->transform(), "backGlow", {900, 500}, {0, 0}, UITheme::kNavyPanel)
      ->SetColor(engine::Color(0.25f, 0.2f, 0.1f, 0.5f));
  // The confirming button covers the whole screen and is fully transparent; a touch on it ends in
  // OnClickedOKButton.
  panel->backTouchBtn = UiParts::Button(t, "backTouchBtn", {1280, 720}, {0, 0}, UITheme::kNavyPanel);
  panel->backTouchBtn->GetComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  engine::SceneObject* rootPanel = UiParts::Rect(t, "rootPanel", {1280, 720}, {0, 0});
  panel->rootPanel = rootPanel;
  engine::Transform* r = rootPanel->transform();
  panel->titleText = UiParts::RichLabel(r, "titleText", {800, 70}, {0, 290}, 44);
  panel->subTitlePanel = UiParts::Rect(r, "subTitlePanel", {800, 40}, {0, 235});
  panel->subTitleText = UiParts::RichLabel(panel->subTitlePanel->transform(), "subTitleText", {800, 40}, {0, 0}, 22);
  engine::SceneObject* rewards = UiParts::Rect(r, "rewardPanel", {700, 260}, {0, 60});
  panel->rewardPanel = rewards;
  panel->rewardGroupItems = UiParts::Rect(rewards->transform(), "rewardGroupItems", {700, 260}, {0, 0});
  BuildGrid(panel->rewardGroupItems->transform(), kRewardSlots, "rewardSlot");
  // Both list areas return their content through this one variable, so each sample cell must be
  // built before the next ListArea call overwrites it.
  engine::Transform* content = nullptr;
  panel->rewardItemListScrollView = UiParts::ListArea(rewards->transform(), "rewardItemListScrollView", {700, 260},
                                                      {0, 0}, UiParts::Flow::Down, &content);
  panel->rewardPanelItem = UITowerRewardGoods::Build(content, "rewardPanelItem")->sceneObject();
  engine::SceneObject* jackpot = UiParts::Rect(r, "jackpotObj", {700, 170}, {0, -170});
  panel->jackpotObj = jackpot;
  panel->jackpotTitleText = UiParts::RichLabel(jackpot->transform(), "jackpotTitleText", {600, 40}, {0, 70}, 26);
  panel->jackpotRewardGroupItems = UiParts::Rect(jackpot->transform(), "jackpotRewardGroupItems", {700, 120}, {0, -30});
  BuildGrid(panel->jackpotRewardGroupItems->transform(), kJackpotSlots, "jackpotSlot");
  panel->jackpotRewardItemListScrollView = UiParts::ListArea(jackpot->transform(), "jackpotRewardItemListScrollView",
                                                             {700, 120}, {0, -30}, UiParts::Flow::Down, &content);
  panel->jackpotRewardPanelItem = UITowerRewardGoods::Build(content, "jackpotRewardPanelItem")->sceneObject();
  panel->touchMsgRoot = UiParts::Rect(r, "touchMsgRoot", {600, 40}, {0, -320});
  panel->touchMsgText = UiParts::RichLabel(panel->touchMsgRoot->transform(), "touchMsgText", {600, 40}, {0, 0}, 22);
  panel->touchMsgRoot->SetActive(false);
  panel->tooltipPosition = UiParts::Rect(t, "tooltipPosition", {1, 1}, {300, 0});
  // The box hangs from the root and not from rootPanel, so PlayAnimation can hide the titles and
  // rewards while the box is on screen.
  engine::SceneObject* box = UiParts::Rect(t, "dungeonRewardBoxPanel", {240, 240}, {0, 0});
  panel->dungeonRewardBoxPanel = box;
  engine::SceneObject* controller = UiParts::Rect(box->transform(), "dungeonRewardBoxPanelAnimatorController");
  controller->SetActive(false);
  auto* animator = box->AddComponent<engine::Animator>();
  // The animator knows a single state, kBoxState, with a length of kBoxDisappearSeconds; for any
  // other name the source returns nothing.
  animator->SetClipSource([](std::string_view state) -> std::optional<engine::Animator::ClipInfo> {
    if (state != kBoxState) return std::nullopt;
    return engine::Animator::ClipInfo{kBoxDisappearSeconds, false};
  });
  animator->SetController(controller);
  // Kept off until Update starts the state, so the box stands still during its waiting time.
  animator->SetEnabled(false);
  panel->dungeonRewardBoxPanelAnimator = animator;
  // The box's picture sits over the middle of the full-screen confirming
  // button and leaves the confirming touch to it.
  panel->dungeonRewardBoxIconImage = UiParts::WithoutTouches(
      UiParts::Panel(box->transform(), "dungeonRewardBoxIconImage", {200, 200}, {0, 0}, UITheme::kNavyPanel));
  panel->dungeonRewardBoxIconImage->SetColor(engine::Color(1, 1, 1, 1));
  root.SetActive(wasActive);
}

UITowerClearPanel::UITowerClearPanel() = default;
UITowerClearPanel::~UITowerClearPanel() = default;

void UITowerClearPanel::Awake() {
  // Slots are stored in child order, which is the order BuildGrid made them in, so item i later
  // lands in grid place i. Children without the component are passed over.
  auto collect = [](engine::SceneObject* grid, std::vector<engine::Ref<UITowerRewardGoods>>& slots) {
    if (!grid) return;
    engine::Transform* t = grid->transform();
    for (int i = 0; i < t->childCount(); ++i) {
      if (auto* slot = t->GetChild(i)->sceneObject()->GetComponent<UITowerRewardGoods>()) {
        slot->Init();
        slots.emplace_back(slot);
      }
    }
  };
  collect(rewardGroupItems.Get(), _lstRewardItems);
  collect(jackpotRewardGroupItems.Get(), _lstJackpotRewardItems);
  SetShown(jackpotObj.Get(), false);
  // These two are the sample cells handed to the lists and are not rewards themselves.
  SetShown(rewardPanelItem.Get(), false);
  SetShown(jackpotRewardPanelItem.Get(), false);
  engine::Ref<UITowerClearPanel> self(this);
  // The listener goes through a Ref, so a press finds null instead of a dead pointer once the
  // panel is gone.
  if (backTouchBtn) backTouchBtn->onClick.Add([self] {
    if (UITowerClearPanel* panel = self.Get()) panel->OnClickedOKButton();
  });
}

void UITowerClearPanel::Start() {
  if (FaceSlot<ClientCoreFace>::IsProvided()) {
    engine::Ref<UITowerClearPanel> self(this);
    // The token is kept so that OnDestroy can remove this listener again.
    _loadingScreenFinishToken = ClientCoreFace::Get().AddLoadingScreenFinishListener([self] {
      if (UITowerClearPanel* panel = self.Get()) panel->OnLoadingScreenEnd();
    });
  }
  StartRoutine(SetTooltipPositionAtEndOfFrame());
}

engine::Routine UITowerClearPanel::SetTooltipPositionAtEndOfFrame() {
  // The anchor's position is read at the end of the frame instead of inside Start. Both the
  // tooltip service and the anchor are tested after the wait, as either may have gone in the
  // meantime.
  co_await engine::EndOfFrame();
  if (FaceSlot<TooltipsFace>::IsProvided() && tooltipPosition) {
    TooltipsFace::Get().SetTooltipPosition(tooltipPosition->transform()->position());
  }
}

// ---- rewards ----

std::string UITowerClearPanel::GetJackpotTitleByValue(int value) {
  // Values below 1 stand for no jackpot and give an empty string without a lookup; 3 reads the key
  // jackpot_name_3.
  return value < 1 ? std::string() : StringsFace::Text("jackpot_name_" + std::to_string(value));
}

std::string UITowerClearPanel::GetJackpotDescByValue(int value) {
  return value < 1 ? std::string() : StringsFace::Text("jackpot_desc_" + std::to_string(value));
}

// Copies the shared reward target into the panel. With append, items already collected stay in
// front: two held and three in the target make a count of 5. The jackpot list is rebuilt either
// way. Without a target, the count, rarity and jackpot value keep their former values.
void UITowerClearPanel::ReadRewardTarget(bool append) {
  if (!append) _lstInvenItems.clear();
  _lstJackpotInvenItems.clear();
  const Data::RewardItem::TargetRewardItem* target = Data::RewardItem::Main::RewardItem();
  if (!target) return;
  for (const auto& item : target->RewardItemList) {
    if (item) _lstInvenItems.push_back(item);
  }
  // Counted from the filtered list and not from the target, so null entries do not take up a slot.
  _rewardCount = static_cast<int>(_lstInvenItems.size());
  _bestRarity = target->HighestRarity;
  _jackpotValue = target->JackpotValue;
  for (const auto& item : target->JackpotRewardItemList) {
    if (item) _lstJackpotInvenItems.push_back(item);
  }
}

void UITowerClearPanel::SetBossClearReward(int prev_reward_grade, int jackpot_value) {
  // This value lasts only when there is no reward target; otherwise ReadRewardTarget replaces it
  // with the target's own.
  _jackpotValue = jackpot_value;
  if (dungeonRewardBoxIconImage) dungeonRewardBoxIconImage->SetSprite(MirelIconCache::GetChestSprite(prev_reward_grade));
  UiParts::Write(titleText.Get(), "comn_bossclear");
  UiParts::Write(touchMsgText.Get(), "map_arrive_reward");
  UiParts::Write(subTitleText.Get(), "instant_dungeon_rewardMsg");
  ReadRewardTarget(false);
  // The block follows the reward data; its title names the jackpot asked for.
  if (_jackpotValue >= 1 && jackpotTitleText) jackpotTitleText->SetText(GetJackpotTitleByValue(jackpot_value));
}

void UITowerClearPanel::SetOrdealBossClearReward() {
  UiParts::Write(titleText.Get(), "comn_bossclear");
  UiParts::Write(touchMsgText.Get(), "map_arrive_reward");
  UiParts::Write(subTitleText.Get(), "instant_dungeon_rewardMsg");
  // Appending keeps the items that AddPieceReward has already put in the list.
  ReadRewardTarget(true);
}

// Call it after SetBossClearReward, which empties the list, and before Show, which lays the items
// out. The count and the best rarity are raised along with the list, because Show and OpenBox use
// them.
void UITowerClearPanel::AddPieceReward(const std::shared_ptr<KVNFCopyClass::InvenItem>& addItem) {
  // An item whose key is 0 counts as no item, just like null.
  if (!addItem || addItem->record().item().key() == 0) return;
  _lstInvenItems.push_back(addItem);
  ++_rewardCount;
  _bestRarity = std::max(_bestRarity, static_cast<int>(KVNFCopyImplement::GetRarity(addItem->record())));
}

void UITowerClearPanel::OpenOnce() {
  // The counter stops at _maxOpenCount, so extra calls change nothing; Hide sets it back to 0.
  if (_currentBoxOpenCount < _maxOpenCount) ++_currentBoxOpenCount;
}

// ---- showing ----

void UITowerClearPanel::Show(ShowType showtype, std::function<void()> onClickedOKButtonEvent,
                             std::function<void()> onHideEvent) {
  _onClickedOKButtonEvent = std::move(onClickedOKButtonEvent);
  _onHideEvent = std::move(onHideEvent);
  _showType = showtype;
  // Touches are ignored until the timer below ends, so a tap meant for the scene before does not
  // confirm the rewards. Some show types enable them earlier.
  _touchEnabled = false;
  // The table value is in milliseconds and the timer takes seconds: 1500 becomes 1.5.
  const float delay = static_cast<float>(GameSystemValueData::GetValueById(kTouchDelayValueId)) / 1000.0f;
  engine::Ref<UITowerClearPanel> self(this);
  MirelTimerEvent::PlayOneShot(this, 0.0f, delay, MirelTimerEvent::UpdateEvent(), MirelTimerEvent::FinishEvent([self] {
                                 if (UITowerClearPanel* panel = self.Get()) panel->_touchEnabled = true;
                               }));
  // Resets the box phase, so a box still waiting from an earlier show does not play on into this
  // one.
  StopRoutines();
  // Awake fills the slot lists, so the object is made active before the slots are counted below.
  sceneObject()->SetActive(true);
  // All reward containers are hidden first and only the chosen ones shown again, so a grid and a
  // list from different shows do not overlap.
  for (engine::SceneObject* part : {rewardGroupItems.Get(), jackpotObj.Get(), jackpotRewardGroupItems.Get()}) {
    SetShown(part, false);
  }
  SetShown(rewardItemListScrollView ? rewardItemListScrollView->sceneObject() : nullptr, false);
  SetShown(jackpotRewardItemListScrollView ? jackpotRewardItemListScrollView->sceneObject() : nullptr, false);
  const int slots = static_cast<int>(_lstRewardItems.size());
  // More rewards than the grid holds go to the list, so that none is lost.
  isScroll = _rewardCount > std::min(kRewardSlots, slots);
  if (!isScroll) {
    // The count is cut to what can really be drawn: eight items and ten slots give 8. _maxRewards
    // later limits the reveal.
    _maxRewards = _rewardCount = std::min(slots, static_cast<int>(_lstInvenItems.size()));
    FillGrid(_lstRewardItems, _lstInvenItems, _rewardCount);
    SetShown(rewardGroupItems.Get(), true);
  } else {
    // For the list, _maxRewards is the full number of items and can exceed the number of grid
    // slots.
    _maxRewards = static_cast<int>(_lstInvenItems.size());
    FillList(_uiInvenScrollList, rewardItemListScrollView.Get(), rewardPanelItem.Get(), &_lstInvenItems);
  }
  if (_jackpotValue > 0) {
    SetShown(jackpotObj.Get(), true);
    const int jackpots = static_cast<int>(_lstJackpotInvenItems.size());
    // The same choice as above, but from the jackpot list's own size and against its own slots.
    if (jackpots <= std::min(kJackpotSlots, static_cast<int>(_lstJackpotRewardItems.size()))) {
      FillGrid(_lstJackpotRewardItems, _lstJackpotInvenItems, jackpots);
      SetShown(jackpotRewardGroupItems.Get(), true);
    } else {
      FillList(_uiInvenJackpotScrollList, jackpotRewardItemListScrollView.Get(), jackpotRewardPanelItem.Get(),
               &_lstJackpotInvenItems);
    }
  }
  PlayAnimation();
}

void UITowerClearPanel::FillGrid(std::vector<engine::Ref<UITowerRewardGoods>>& slots,
                                 const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items, int count) {
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    UITowerRewardGoods* slot = slots[static_cast<std::size_t>(i)].Get();
    if (!slot) continue;
    // Slots past the count are hidden explicitly, because they may still show items from an
    // earlier, longer reward. The second test keeps the index inside the list when the count is
    // larger.
    if (i >= count || i >= static_cast<int>(items.size())) {
      slot->Hide();
      continue;
    }
    slot->Show(true);
    slot->SetItem(*items[static_cast<std::size_t>(i)], InvenItemIconPreset::ClearReward);
  }
}

// The list is created on the first use and reused later, when only its length is set again. Its
// row function keeps the items pointer, so the vector must live as long as the list; the callers
// pass members of the panel.
void UITowerClearPanel::FillList(std::unique_ptr<List>& list, engine::ScrollRect* area, engine::SceneObject* cell,
                                 std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>* items) {
  if (!area || !cell) return;
  area->sceneObject()->SetActive(true);
  if (!list) {
    list = RecyclingRows::Vertical<UITowerRewardGoods>(
        area, cell,
        [items](int index, UITowerRewardGoods* goods) {
          // The row function reads the vector as it is at the time of the call, so an index from
          // before a clearing must be turned away.
          if (!goods || index < 0 || index >= static_cast<int>(items->size())) return;
          goods->Show(true);
          goods->SetItem(*(*items)[static_cast<std::size_t>(index)], InvenItemIconPreset::ClearReward);
          goods->ShowComponent();
        },
        {.clone = [](engine::Transform* parent) {
          // New cells are built from code, so each has its own parts.
          return UITowerRewardGoods::Build(parent, "rewardCell")->sceneObject();
        }});
  }
  list->MakeList(static_cast<int>(items->size()));
}

bool UITowerClearPanel::IsRewardListShown() const {
  return rewardItemListScrollView && rewardItemListScrollView->sceneObject()->activeSelf();
}

bool UITowerClearPanel::IsJackpotListShown() const {
  return jackpotRewardItemListScrollView && jackpotRewardItemListScrollView->sceneObject()->activeSelf();
}

// ---- the presentation ----

void UITowerClearPanel::PlayAnimation() {
  // The touch message waits for the rewards.
  SetShown(touchMsgRoot.Get(), false);
  // Starting state for all show types: root panel visible, subtitle and box hidden, background
  // clear. Each case below changes only what it needs.
  SetShown(rootPanel.Get(), true);
  SetShown(subTitlePanel.Get(), false);
  SetShown(dungeonRewardBoxPanel.Get(), false);
  SetBackGroundAlpha(0.0f);
  engine::Ref<UITowerClearPanel> self(this);
  switch (_showType) {
    case ShowType::BossClearTrail:
      // Only the box is shown here. The box phase is left alone, so Update does not play it away
      // and it stays until the touch.
      SetShown(rootPanel.Get(), false);
      SetShown(dungeonRewardBoxPanel.Get(), true);
      return;
    case ShowType::OrdealBossClear:
      SetShown(rewardPanel.Get(), true);
      if (isScroll) {
        // With the list in use, the effect plays on its cells instead of the grid slots. An index
        // without a cell gives null and is skipped.
        for (int i = 0; i < _maxRewards; ++i) {
          if (UITowerRewardGoods* cell = RewardListCell(i)) cell->PlayRewardEffect();
        }
        return;
      }
      RevealRewardSlots();
      return ShowTouchMessageLater();
    case ShowType::BossClear:
      // This path leaves the box out: the background darkens at once and the rewards open after
      // kImmediateOpenDelay.
      if (_isImmediatelyOpenRewardBox) {
        SetBackGroundAlpha(0.94f);
        SetShown(rootPanel.Get(), false);
        SetShown(dungeonRewardBoxPanel.Get(), false);
        MirelTimerEvent::PlayOneShot(this, 0.0f, kImmediateOpenDelay, MirelTimerEvent::UpdateEvent(),
                                     MirelTimerEvent::FinishEvent([self] {
                                       if (UITowerClearPanel* panel = self.Get()) panel->PlayItemOpenAnimation();
                                     }));
        return;
      }
      SetShown(dungeonRewardBoxPanel.Get(), true);
      if (engine::Animator* animator = dungeonRewardBoxPanelAnimator.Get()) animator->SetEnabled(false);
      MirelTimerEvent::PlayOneShot(
          this, 0.0f, kFadeInSeconds, MirelTimerEvent::UpdateEvent([self](float current, float target) {
            // The fade covers only the last step, from 0.95 to 1: halfway through it is 0.975. The
            // ratio is capped at 1 so that a late tick cannot go beyond full alpha.
            if (UITowerClearPanel* panel = self.Get()) panel->SetBackGroundAlpha(0.95f + 0.05f * std::min(current / target, 1.0f));
          }),
          MirelTimerEvent::FinishEvent([self] {
            if (UITowerClearPanel* panel = self.Get()) panel->SetBackGroundAlpha(1.0f);
          }));
      SetShown(rootPanel.Get(), false);
      // From here Update takes over: the box waits, disappears and is then opened. The time starts
      // at 0 for the waiting phase.
      _boxPhase = BoxPhase::Waiting;
      _boxTime = 0.0f;
      return;
    case ShowType::None:
      return;
  }
}

// Only the two timed phases need a frame update. Waiting leads to Disappearing, which ends in
// OpenBox; Directing and None are left through callbacks or a new Show.
void UITowerClearPanel::Update() {
  if (_boxPhase != BoxPhase::Waiting && _boxPhase != BoxPhase::Disappearing) return;
  _boxTime += engine::Time::deltaTime();
  if (_boxPhase == BoxPhase::Waiting) {
    if (_boxTime < _duration) return;
    // The animator is switched on only now and started from time 0, so the whole clip is seen.
    if (engine::Animator* animator = dungeonRewardBoxPanelAnimator.Get()) {
      animator->SetEnabled(true);
      animator->Play(kBoxState, 0, 0.0f);
    }
    PlatformFace::PlayIfPresent("event:/se2d/ui/ui_box_disappear");
    _boxPhase = BoxPhase::Disappearing;
    // Restarted because the branch without an animator measures the disappearance from here and
    // not from the start of the wait.
    _boxTime = 0.0f;
    return;
  }
  // The box has played away: its animation's end opens it (a panel without
  // its animator takes the animation's length).
  const engine::Animator* animator = dungeonRewardBoxPanelAnimator.Get();
  const bool over = animator ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f
                             : _boxTime >= kBoxDisappearSeconds;
  if (over) OpenBox();
}

void UITowerClearPanel::OpenBox() {
  // Set first, so the next Update returns early and the box is not opened twice.
  _boxPhase = BoxPhase::Directing;
  SetShown(dungeonRewardBoxPanel.Get(), false);
  InputCameraFace::Get().SetBlockAllInput(true);
  // Remembers that this panel holds the input block, so OnDestroy can release it if the panel goes
  // before the rewards open.
  _inputBlocked = true;
  DirectingData data;
  data.view = DirectingView::PackageOpen;
  data.path = MirelIconCache::GetChestModelPathByIndex(_upgradeRewardGrade);
  data.useSkip = true;
  // The presentation receives the best rarity and the jackpot value gathered by the setters, so
  // both must be final before the box opens.
  data.intParam = _bestRarity;
  data.intParam2 = _jackpotValue;
  data.isShowSkipText = true;
  engine::Ref<UITowerClearPanel> self(this);
  data.closeEvent = [self](const std::string&) {
    if (UITowerClearPanel* panel = self.Get()) panel->PlayItemOpenAnimation();
  };
  // A presentation that cannot open never calls back: the items show at once.
  if (TutorialsFace::Get().ShowDirectUI(data, nullptr) == 0) PlayItemOpenAnimation();
}

// Reveals the rewards once the box stage is over. It is reached from the immediate timer, from the
// closing of the presentation, or directly from OpenBox when the presentation does not open.
void UITowerClearPanel::PlayItemOpenAnimation() {
  _boxPhase = BoxPhase::None;
  SetShown(subTitlePanel.Get(), true);
  SetShown(dungeonRewardBoxPanel.Get(), false);
  EngineEventExtensions::Play(UISoundType::ItemReward);
  // The box belongs to BossClear. Hide sets the type to None, so a callback arriving after it does
  // not reveal the slots.
  if (_showType != ShowType::BossClear) return;
  // Confirming is allowed from this moment, even if the delay timer started in Show is still
  // running.
  _touchEnabled = true;
  UiParts::Write(touchMsgText.Get(), "QuestUI_repeat_itemGet");
  SetShown(rootPanel.Get(), true);
  SetShown(rewardPanel.Get(), true);
  RevealRewardSlots();
  ShowTouchMessageLater();
  // The block set by OpenBox ends after the rewards are visible. On the immediate path there was
  // none, and the flag simply stays false.
  InputCameraFace::Get().SetBlockAllInput(false);
  _inputBlocked = false;
}

void UITowerClearPanel::RevealRewardSlots() {
  // _maxRewards can exceed the grid when the list is in use, so the slot count also limits the
  // loop: 14 rewards and 10 slots stop at 10.
  for (int i = 0; i < _maxRewards && i < static_cast<int>(_lstRewardItems.size()); ++i) {
    if (UITowerRewardGoods* slot = _lstRewardItems[static_cast<std::size_t>(i)].Get()) {
      slot->ShowComponent();
      slot->PlayRewardEffect();
    }
  }
}

void UITowerClearPanel::ShowTouchMessageLater() {
  // Hidden again first, so the message appears only after kTouchMessageDelay, even if an earlier
  // reveal had left it visible.
  SetShown(touchMsgRoot.Get(), false);
  engine::Ref<UITowerClearPanel> self(this);
  MirelTimerEvent::PlayOneShot(this, 0.0f, kTouchMessageDelay, MirelTimerEvent::UpdateEvent(),
                               MirelTimerEvent::FinishEvent([self] {
                                 if (UITowerClearPanel* panel = self.Get()) SetShown(panel->touchMsgRoot.Get(), true);
                               }));
}

void UITowerClearPanel::OnLoadingScreenEnd() {
  // For BossClear the end of the loading screen enables the touch without waiting for the delay;
  // other types keep their own timing.
  if (_showType == ShowType::BossClear) _touchEnabled = true;
}

// Stops only the box sequence, since Update does nothing in phase None. Timers keep running until
// Hide stops them.
void UITowerClearPanel::StopRoutines() { _boxPhase = BoxPhase::None; }

// ---- confirming and hiding ----

void UITowerClearPanel::OnClickedOKButton() {
  if (!_touchEnabled) return;
  if (_showType == ShowType::BossClear) {
    // BossClear does not hide itself: the caller's action decides when to do so. Turning the touch
    // off first keeps a second tap from running the action again.
    _touchEnabled = false;
    if (_onClickedOKButtonEvent) _onClickedOKButtonEvent();
    return;
  }
  if (_showType == ShowType::BossClearTrail) MirelNetworkFieldServer::SendTTowerRewardGageReq();
  // Runs before Hide, because Hide drops this callback.
  if (_onClickedOKButtonEvent) _onClickedOKButtonEvent();
  Hide();
}

void UITowerClearPanel::SetBackGroundAlpha(float alpha) {
  engine::Image* back = backImage0.Get();
  if (!back) return;
  if (!back->sceneObject()->activeSelf()) back->sceneObject()->SetActive(true);
  engine::Transform* t = back->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::SceneObject* child = t->GetChild(i)->sceneObject();
    // The children have colours of their own and do not follow the parent's alpha, so they are
    // switched off at alpha 0 and on for anything above it.
    if (child->activeSelf() != (alpha > 0.0f)) child->SetActive(alpha > 0.0f);
  }
  // The colour is read back and only its alpha replaced, so the red, green and blue values stay.
  engine::Color color = back->color();
  color.a = alpha;
  back->SetColor(color);
}

void UITowerClearPanel::HideAlpha(float time) {
  engine::Ref<UITowerClearPanel> self(this);
  MirelTimerEvent::PlayOneShot(
      this, 0.0f, time, MirelTimerEvent::UpdateEvent([self](float current, float target) {
        if (UITowerClearPanel* panel = self.Get()) {
          // Alpha falls with the elapsed share: 0.3 of 1.2 seconds gives 1 - 0.25 = 0.75. A
          // duration of 0 counts as finished, which avoids dividing by zero.
          panel->SetBackGroundAlpha(1.0f - std::clamp(target > 0.0f ? current / target : 1.0f, 0.0f, 1.0f));
        }
      }),
      MirelTimerEvent::FinishEvent([self] {
        UITowerClearPanel* panel = self.Get();
        if (!panel) return;
        panel->SetBackGroundAlpha(0.0f);
        SetShown(panel->rootPanel.Get(), false);
        // Hide comes last, once the background is fully clear, and does the real clean-up.
        panel->Hide();
      }));
}

void UITowerClearPanel::Hide() {
  // While the application is closing or restarting nothing below runs, including the hide action.
  if (MirelHelper::IsShuttingDown() || MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return;
  // Stops the panel's timers before the state is cleared, so that a pending reveal or fade does
  // not act on a hidden panel.
  MirelTimerEvent::Stop(this, false);
  for (auto* slots : {&_lstRewardItems, &_lstJackpotRewardItems}) {
    for (const engine::Ref<UITowerRewardGoods>& slot : *slots) {
      if (slot) slot->Hide();
    }
  }
  for (engine::SceneObject* part : {rewardGroupItems.Get(), jackpotRewardGroupItems.Get(), jackpotObj.Get()}) {
    SetShown(part, false);
  }
  // The jackpot list lies under jackpotObj in the built template, so it goes out of sight with it.
  SetShown(rewardItemListScrollView ? rewardItemListScrollView->sceneObject() : nullptr, false);
  _lstInvenItems.clear();
  _lstJackpotInvenItems.clear();
  sceneObject()->SetActive(false);
  if (FaceSlot<HudFace>::IsProvided()) HudFace::Get().SetLeftMessageStop(false);
  StopRoutines();
  _currentBoxOpenCount = 0;
  _rewardCount = 0;
  _bestRarity = 0;
  // None also marks the panel as not shown, which OnDestroy relies on.
  _showType = ShowType::None;
  if (FaceSlot<TooltipsFace>::IsProvided()) TooltipsFace::Get().HideAllTooltip();
  _onClickedOKButtonEvent = nullptr;
  // The member is emptied before the call, so the action runs once even if it leads back into
  // Hide. It also runs before the reward target is cleared below and can still read it.
  if (std::function<void()> onHide = std::exchange(_onHideEvent, nullptr)) onHide();
  if (Data::RewardItem::TargetRewardItem* target = Data::RewardItem::Main::RewardItem()) target->Clear();
  // The default instance is released only by an ordinary hide of that very instance, not while it
  // is being destroyed.
  if (!_destroying && GetDefault() == this) ReleaseDefault();
}

void UITowerClearPanel::OnDestroy() {
  // A panel destroyed while shown still runs its hide action once.
  _destroying = true;
  if (_showType != ShowType::None) Hide();
  if (_loadingScreenFinishToken != 0 && FaceSlot<ClientCoreFace>::IsProvided()) {
    // The token is set to 0 as it is handed over, so the listener cannot be removed twice.
    ClientCoreFace::Get().RemoveLoadingScreenFinishListener(std::exchange(_loadingScreenFinishToken, 0));
  }
  if (FaceSlot<TooltipsFace>::IsProvided()) TooltipsFace::Get().ClearTooltipPosition();
  _onHideEvent = nullptr;
  _onClickedOKButtonEvent = nullptr;
  // The lists' row functions point at the panel's item vectors, so the lists are dropped while
  // those vectors still exist.
  _uiInvenScrollList.reset();
  _uiInvenJackpotScrollList.reset();
  _lstRewardItems.clear();
  _lstJackpotRewardItems.clear();
  // Covers a panel destroyed between OpenBox and PlayItemOpenAnimation; otherwise the player's
  // input would stay blocked.
  if (_inputBlocked && FaceSlot<InputCameraFace>::IsProvided()) InputCameraFace::Get().SetBlockAllInput(false);
}
