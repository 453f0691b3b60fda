/*
 * Reveals won costumes one after another and ends on a grid of them. The Set functions push items
 * into a shared source; UpdateRewardData receives them, chooses the shop or the fusion path,
 * copies them into _invenItemList and sets the first step. The step methods work on that list and
 * _curIndex: one loads the costume's model, the next plays a motion on it, and the last fills the
 * grid. ShowCostume skips the push and starts from an effect path. The main music is muted during
 * the reveal and comes back with the result or when the panel is disabled.
 */
#include "ui/widgets/rewards/UICostumeRewardPanel.h"

#include <algorithm>
#include <optional>

#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/strings/GameEmotionCostumeRandomData.h"
#include "data/strings/GameEmotionData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonSkipButton.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/rewards/RewardGridLayout.h"
#include "ui/widgets/rewards/RewardGridTemplate.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/SourceRewardExchangeItem.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "util/EngineEventExtensions.h"

using Data::RewardItem::RewardItemCopy;
using Data::RewardItem::SourceRewardExchangeItem;
using Data::RewardItem::SourceRewardItem;
using Data::RewardItem::TargetRewardItem;
using Data::RewardItem::UpdateType;

namespace {

constexpr const char* kTag = "UICostumeRewardPanel";
constexpr const char* kShowSound = "event:/cutscene_2d/cosmetic_boxopen";
constexpr const char* kOpeningContext = "opening";
constexpr const char* kCostumeContext = "costume";
constexpr const char* kRareName = "m_costume_rare";
constexpr const char* kSkipOptionName = "UISkipCostumePickupCutsceneOption";
constexpr int kEmotionEncounterEnemy = 9;
// Travels with the item push as its contents state and is what makes UpdateRewardData take the
// fusion path.
constexpr int kFusionContentsState = 1;
// The values _directState takes for a fusion: play the reveal first, or go straight to the result
// grid.
constexpr int kDirectPlay = 1, kDirectResult = 2;

// An item without a table row counts as rarity 0, so callers must be ready for a value below the
// first rarity image.
int RarityOf(const KVNFCopyClass::InvenItem& item) {
  std::shared_ptr<const GameItemData> row = item.itemData();
  return row ? Data::RewardItem::RarityStringToNum(row->rarity.c_str()) : 0;
}

}  // namespace

UICostumeRewardPanel::UICostumeRewardPanel()
    : RewardStepRunner(kTag, DirectingView::CostumePackageOpen, kCostumeContext) {}

// ---- the template ----

void UICostumeRewardPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UICostumeRewardPanel>();
  panel->_imageBackground = UiParts::Image(root.transform(), "_imageBackground");
  panel->_rawImageBlurCamera = UiParts::Rect(root.transform(), "_rawImageBlurCamera")->AddComponent<engine::RawImage>();
  engine::SceneObject* body = UiParts::Rect(root.transform(), "_sceneObjectRoot");
  panel->_sceneObjectRoot = body;
  panel->_directingRoot = UiParts::Rect(body->transform(), "_directingRoot");
  engine::SceneObject* costume = UiParts::Rect(body->transform(), "_costumeRoot");
  panel->_costumeRoot = costume;
  for (int k = 0; k < kRarityImages; ++k) {
    // The names count from 1 while the list counts from 0, so _rarityImage1 is entry 0.
    // SetPickUpCostumeModel relies on that offset.
    const std::string name = "_rarityImage" + std::to_string(k + 1);
    engine::SceneObject* image = UiParts::Rect(costume->transform(), name.c_str());
    image->AddComponent<engine::Image>();
    panel->_rarityImages.emplace_back(image);
  }
  engine::SceneObject* modelView = UiParts::Rect(costume->transform(), "UIActorModelViewPanel");
  UIActorModelViewPanel::BuildTemplate(*modelView);
  panel->_actorModelView = modelView->GetComponent<UIActorModelViewPanel>();
  panel->_startEffect = UiParts::Rect(costume->transform(), "_startEffect");
  panel->_labelCostumeTitle = UiParts::RichLabel(costume->transform(), "_labelCostumeTitle");
  panel->_labelCostumeName = UiParts::RichLabel(costume->transform(), "_labelCostumeName");
  engine::SceneObject* touch = UiParts::Rect(costume->transform(), "_buttonTouch");
  touch->AddComponent<engine::Image>();
  engine::RectTransform::Of(touch)->SetSizeDelta({1280, 720});
  panel->_buttonTouch = touch->AddComponent<engine::Button>();
  panel->_labelTouch = UiParts::RichLabel(touch->transform(), "_labelTouch");

  engine::SceneObject* result = UiParts::Rect(body->transform(), "_resultRoot");
  panel->_resultRootAnimator = result->AddComponent<engine::Animator>();
  // The grid template and the result list are both given BuildCell, so their cells have the same
  // children and the same 100 by 100 frame.
  const RewardGridTemplate grid = RewardGridTemplate::Build(*result, &UICostumeRewardPanel::BuildCell);
  panel->TakeGrid(grid);
  engine::SceneObject* ok = UiParts::Rect(result->transform(), "_buttonOk");
  ok->AddComponent<engine::Image>();
  engine::RectTransform::Of(ok)->SetAnchoredPosition({0, -300});
  panel->_buttonOk = ok->AddComponent<engine::Button>();
  engine::SceneObject* skipOption = UiParts::Rect(result->transform(), kSkipOptionName);
  engine::RectTransform::Of(skipOption)->SetSizeDelta({300, 60});
  engine::RectTransform::Of(skipOption)->SetAnchoredPosition({-400, -300});
  SettingsFace::Get().AttachSkipCostumePickupCutsceneOption(*skipOption);
  // The result part stays inactive during the reveal; ShowResult turns it on.
  result->SetActive(false);

  panel->_tooltipAnchor = UiParts::Rect(root.transform(), "_tooltipAnchor")->transform();
  engine::SceneObject* cover = UiParts::Rect(root.transform(), "_imageScreenCover");
  panel->_imageScreenCover = cover->AddComponent<engine::Image>();
  cover->SetActive(false);
  engine::SceneObject* skip = UiParts::Rect(root.transform(), "UICommonSkipButton");
  engine::RectTransform::Of(skip)->SetAnchoredPosition({560, 300});
  UICommonSkipButton::BuildTemplate(*skip);
  panel->_skipButton = skip->GetComponent<UICommonSkipButton>();
}

void UICostumeRewardPanel::BuildCell(engine::SceneObject& cell) { UICostumeRewardItem::Build(cell, 100.0f, 100.0f); }

// ---- lifecycle ----

void UICostumeRewardPanel::Awake() {
  AwakeSteps();
  WireButtons(_buttonTouch.Get(), EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick));
}

void UICostumeRewardPanel::Start() { StartSteps(); }

void UICostumeRewardPanel::OnEnable() { EnterScreen(); }

void UICostumeRewardPanel::OnDisable() {
  LeaveScreen();
  // Closing the panel in the middle of a reveal skips EnterResult, so the music has to be given
  // back here as well.
  MuteMainMusic(false);
}

void UICostumeRewardPanel::OnDestroy() {
  DestroySteps();
  BaseUIView<UICostumeRewardPanel>::OnDestroy();
}

void UICostumeRewardPanel::InitControl() {
  // Each way of showing the panel calls InitControl, and InitSteps decides whether the rest still
  // has to run.
  if (!InitSteps()) return;
  WireButtons(_buttonTouch.Get(), EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick));
  if (engine::RichTextLabel* title = _labelCostumeTitle.Get()) title->SetText(StringsFace::Text("smUI_create_result_cos"));
  ActorsFace& actors = ActorsFace::Get();
  // Costumes are shown on a figure with the player's own look. Without a controlled actor, or
  // without a look for it, the default context keeps its initial values.
  if (std::optional<MirelDummyActor> look = actors.HasControlActor() ? actors.ActorLook(actors.ControlActorId())
                                                                      : std::nullopt) {
    _defaultActorContext.ActorData = GameActorData::Find(look->actorDataKey);
    _defaultActorContext.ModelTemplate = look->modelPath;
    _defaultActorContext.HairColor = look->hair;
    _defaultActorContext.SkinColor = look->skin;
    _defaultActorContext.EyeColor = look->eye;
  }
  MuteMainMusic(true);
}

// ---- entry points ----

void UICostumeRewardPanel::SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& itemList) {
  // The show type and the skip setting are stored before the push, because ShowCashShopCostume
  // reads _isAllSkip when the items arrive.
  _showType = ShowType::CashShop;
  _isAllSkip = SettingsFace::Get().IsSkipCostumePickupCutscene();
  SourceRewardItem::Get()
      .Set(UpdateType::RewardItemData, itemList, 0, nullptr, "", "", false, false, false, 0)
      .Update();
}

// Has to run before the items are pushed. The changes alone start nothing; they wait in the target
// until TakeItems reads them together with the items. Pushed afterwards, they would miss the items
// already taken.
void UICostumeRewardPanel::SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& changes) {
  _showType = ShowType::CashShop;
  SourceRewardExchangeItem::Get().Set(changes).Update();
}

void UICostumeRewardPanel::SetFusionCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& changes) {
  SetCashShopCostumeRewardExchangeData(changes);
}

void UICostumeRewardPanel::SetCostumeFusionRewardData(const std::vector<KVNF::InvenItem>& itemList,
                                                      bool isDirectShowResult) {
  _showType = ShowType::DropBox;
  _isAllSkip = false;
  _directState = isDirectShowResult ? kDirectResult : kDirectPlay;
  // Two pushes in a fixed order: UpdateRewardData ignores the one with the effect paths, and the
  // item push that follows starts the show. In the other order the show would begin before the
  // paths were sent.
  SourceRewardItem::Get()
      .Set(UpdateType::RewardFxPathData, "Events/summon_gacha/summon_gacha", "Events/summon_gacha/SummonEffect")
      .Update();
  SourceRewardItem::Get()
      .Set(UpdateType::RewardItemData, itemList, 0, nullptr, "", "", false, false, false, kFusionContentsState)
      .Update();
}

// Plays a costume's effect without any item push. The directing data is made here from fxPath, and
// the steps start at PickUpAppear, so there is no opening. The long press on the skip button is
// switched off for this use.
void UICostumeRewardPanel::ShowCostume(int /*actorKey*/, const std::string& fxPath, bool useTouchEvent,
                                       std::function<void()> onCloseEvent) {
  InitControl();
  _showType = ShowType::DropBox;
  _OnCloseEvent = std::move(onCloseEvent);
  if (UICommonSkipButton* skip = _skipButton.Get()) skip->SetEnableLongClick(false);
  _appearDirectingData = MakeDirecting(fxPath, useTouchEvent, 0, kCostumeContext, true);
  SetCameraLayers(cameraLayer);
  SetBackgroundState(BackgroundState::CutScene);
  SetTitle("");
  SetState(StepState::PickUpAppear);
}

// ---- the pushes ----

void UICostumeRewardPanel::UpdateRewardData(TargetRewardItem& target) {
  if (target.UpdateReason != UpdateType::RewardItemData && target.UpdateReason != UpdateType::RewardExchangeItemData)
    return;
  // An exchange push before the items stays in the target for them.
  if (target.RewardItemList.empty()) return;
  if (target.ContentsState == kFusionContentsState) {
    ShowFusionCostume(target);
  } else {
    ShowCashShopCostume(target);
  }
  // Cleared only after the items have been copied out. Left in place, they would be shown again by
  // the next exchange push, since the list would not be empty.
  target.Clear();
}

// Replaces the panel's items with those of the push. Null entries are dropped here, which is why
// PrepareAppear can dereference an entry without a test.
void UICostumeRewardPanel::TakeItems(const TargetRewardItem& target, bool fusionOnly) {
  _invenItemList.clear();
  for (const RewardItemCopy& item : target.RewardItemList) {
    if (!item) continue;
    if (fusionOnly) {
      std::shared_ptr<const GameItemData> row = item->itemData();
      // A fusion shows only items whose row has a positive itemtypeValue01: a value of 0 or a
      // missing row drops the item, a value of 1 keeps it.
      if (!row || row->itemtypeValue01 <= 0) continue;
    }
    _invenItemList.push_back(item);
  }
  _exchangeItemDic = target.ExchangeItemInfo.value_or(std::map<int, int>{});
}

void UICostumeRewardPanel::ShowCashShopCostume(TargetRewardItem& target) {
  InitControl();
  PrepareDirectings(target, kOpeningContext);
  // The items have to be in place before SetState, because the steps index _invenItemList.
  TakeItems(target, false);
  SetCameraLayers(cameraLayer);
  SetBackgroundState(BackgroundState::CutScene);
  SetTitle("");
  // Skipping leaves out the opening only; the steps still begin at PickUpAppear.
  SetState(_isAllSkip ? StepState::PickUpAppear : StepState::Opening);
}

void UICostumeRewardPanel::ShowFusionCostume(TargetRewardItem& target) {
  InitControl();
  PrepareDirectings(target, "costume_opening");
  TakeItems(target, true);
  SetTitle(StringsFace::Text("smfusionUI_fusionResult"));
  // A direct result needs neither the camera layers nor the cut-scene background, so both are set
  // only on the branch that plays the reveal.
  if (_directState == kDirectResult) {
    SetState(StepState::Result);
  } else if (_directState == kDirectPlay) {
    SetCameraLayers(cameraLayer);
    SetBackgroundState(BackgroundState::CutScene);
    SetState(StepState::PickUpAppear);
  }
}

// An empty title stands for the general reward text, and the subtitle is hidden in either case.
void UICostumeRewardPanel::SetTitle(const std::string& title) {
  if (engine::RichTextLabel* label = _labelTitle.Get())
    label->SetText(title.empty() ? StringsFace::Text("instant_popup_reward") : title);
  if (engine::SceneObject* sub = _sceneObjectSubTitle.Get()) sub->SetActive(false);
}

// ---- steps ----

void UICostumeRewardPanel::PrepareAppear(int index) {
  // The index must lie inside _invenItemList; it is not tested here.
  SetPickUpCostumeModel(*_invenItemList[static_cast<std::size_t>(index)]);
}

void UICostumeRewardPanel::EnterShow() {
  MuteMainMusic(true);
  SetBackgroundState(BackgroundState::PickUpShow);
  SetScreenCover(false);
  PlatformFace::Get().Play2dShot(kShowSound);
  // A motion still waiting for the previous costume is stopped first, so that two routines never
  // act on the same model view.
  if (_motionRoutine.IsRunning()) StopRoutine(_motionRoutine);
  _motionRoutine = StartRoutine(SetActorDoMotion(kMotionDelay));
}

void UICostumeRewardPanel::OnAppearLoaded(const std::string& context, engine::SceneObject* model) {
  // The model may arrive after the panel has moved on, so the panel, the current index and the
  // model are all tested before use.
  if (_isDestroy || _curIndex < 0 || _curIndex >= static_cast<int>(_invenItemList.size()) || !model) return;
  // The rarity becomes part of a name: rarity 3 keeps "m_costume_rare3" and hides the other parts
  // whose names start with the same prefix.
  const int rarity = RarityOf(*_invenItemList[static_cast<std::size_t>(_curIndex)]);
  // Only the model's parts of this rarity show.
  ShowOnlyNamed(*model->transform(), kRareName, std::string(kRareName) + std::to_string(rarity));
  // Only the costume's own effect lifts the cover; the opening effect leaves it as it is.
  if (context == kCostumeContext) SetScreenCover(false);
}

void UICostumeRewardPanel::SetPickUpCostumeModel(const KVNFCopyClass::InvenItem& item) {
  // Works on a copy, so the item keys and the callback of one costume do not stay in the default
  // context for the next.
  UIActorModelViewContext context = _defaultActorContext;
  context.SetItemKeys(ItemsFace::Get().GetDefaultItemKeysExcludingTypeOf(item.Key()));
  std::shared_ptr<const GameItemData> row = item.itemData();
  // Reset first, so a costume without emotions of its own falls back to the standard motion and
  // does not play the previous costume's.
  _emotionData = nullptr;
  if (row) {
    const auto emotions = GameEmotionCostumeRandomData::FindAll(row->itemtype);
    if (!emotions.empty()) {
      // The upper bound is taken as exclusive, because the pick is used directly as an index:
      // three emotions give 0, 1 or 2.
      const int pick = engine::Random::Range(0, static_cast<int>(emotions.size()));
      _emotionData = GameEmotionData::Find(emotions[static_cast<std::size_t>(pick)]->emotionKey);
    }
  }
  // Must come before ApplyModel. If the load finished within that call, a later reset would wipe
  // out the flag and SetActorDoMotion would wait forever.
  _isLoadActor = false;
  engine::Ref<UICostumeRewardPanel> self(this);
  context.OnFinishLoad = [self] {
    UICostumeRewardPanel* panel = self.Get();
    if (!panel) return;
    panel->_isLoadActor = true;
    if (UIActorModelViewPanel* view = panel->_actorModelView.Get())
      ActorsFace::Get().DoIdle(view->Actor(), ActorsFace::kIdlePlayTypeNone, false);
  };
  if (UIActorModelViewPanel* view = _actorModelView.Get()) view->ApplyModel(context);
  if (engine::RichTextLabel* name = _labelCostumeName.Get())
    name->SetText(row ? StringsFace::Text(row->stringIdx.str()) : std::string());
  // Raised to at least 1, so an item without a row still gets the first image. Rarity 3 lights
  // entry 2, and a rarity above the number of images lights none.
  const int rarity = std::max(RarityOf(item), 1);
  _appearDirectingData.intParam = rarity;
  for (std::size_t k = 0; k < _rarityImages.size(); ++k) {
    if (engine::SceneObject* image = _rarityImages[k].Get()) image->SetActive(static_cast<int>(k) + 1 == rarity);
  }
}

// Waits for the model first and counts the delay from then, so a slow load does not eat into the
// pause before the motion.
engine::Routine UICostumeRewardPanel::SetActorDoMotion(float delay) {
  while (!_isLoadActor) co_await engine::NextFrame();
  if (delay > 0.0f) co_await engine::Seconds(delay);
  UIActorModelViewPanel* view = _actorModelView.Get();
  // The panel or its actor may have gone during the waits, so both are tested again before the
  // motion starts.
  if (_isDestroy || !view || view->Actor() == 0) co_return;
  if (_emotionData) {
    // The view gets a plain pointer; _emotionData holds the row until the next costume is
    // prepared.
    view->SetDoEmotion(_emotionData.get());
  } else {
    view->SetDoEmotion(kEmotionEncounterEnemy);
  }
}

// ---- the result ----

void UICostumeRewardPanel::EnterResult() {
  MuteMainMusic(false);
  ShowResult();
}

void UICostumeRewardPanel::ShowResult() {
  SetBackgroundState(BackgroundState::Result);
  UICostumeRewardPanel::OpenAndGet(Core::UI::Layer::Popup, "");
  MirelHelper::PopDelayedItemMessage();
  // Sized from the items taken from the push, so entries dropped by TakeItems leave no gaps in the
  // grid.
  SetScrollViewRect(static_cast<int>(_invenItemList.size()));
  if (engine::Animator* result = _resultRootAnimator.Get()) {
    result->SetEnabled(true);
    result->sceneObject()->SetActive(true);
  }
  EngineEventExtensions::Play(UISoundType::ItemReward);
  StartResultTimers();
}

void UICostumeRewardPanel::OnResultSettled() {
  _uiRewardItemScrollView.Refresh();
}

void UICostumeRewardPanel::SetScrollViewRect(int count) {
  using List = RewardResultList<UICostumeRewardItem>;
  // The list asks UpdateRewardItem to fill a cell for an index and BuildCell to make a new one.
  // Each row's minimum height comes from the computed grid layout.
  _uiRewardItemScrollView.Show(
      count, *this, MAX_COLUMN, MAX_ROW,
      [](engine::LayoutElement& layout, const RewardGridLayout& grid) { layout.SetMinHeight(grid.height); },
      List::BoundTo(this, &UICostumeRewardPanel::UpdateRewardItem), List::BuiltBy("UICostumeRewardItem", &BuildCell));
}

void UICostumeRewardPanel::UpdateRewardItem(int index, UICostumeRewardItem* cell) {
  // An index outside the items leaves the cell untouched.
  if (!cell || index < 0 || index >= static_cast<int>(_invenItemList.size())) return;
  const RewardItemCopy& item = _invenItemList[static_cast<std::size_t>(index)];
  if (item) cell->SetItem(*item, UICostumeRewardItem::ItemState::Costume, 0);
}

// ---- buttons ----

bool UICostumeRewardPanel::IsHighGrade(int index) const {
  if (index < 0 || index >= static_cast<int>(_invenItemList.size())) return false;
  const RewardItemCopy& item = _invenItemList[static_cast<std::size_t>(index)];
  return item && RarityOf(*item) >= _HighGrade;
}

void UICostumeRewardPanel::OnClickNextPickUp() { Advance(); }

void UICostumeRewardPanel::OnClickOkButton() {
  // The finished event runs while the panel is still up, and the panel hides after it.
  RewardManager::ExcuteRewardFinishedEvent();
  Hide();
}

// ---- helpers ----

void UICostumeRewardPanel::MuteMainMusic(bool mute) {
  // Without an audio manager the call does nothing.
  if (PlatformFace* audio = PlatformFace::AudioManager()) audio->SetBGMLayerMute(PlatformFace::MainBGM, mute);
}
