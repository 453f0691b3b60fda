/*
 * Shows summoned servants one at a time and then all rewards in a result grid, for cash shop
 * summons, fusions and a single servant. The Set methods store the mode and push items or
 * exchanges to the reward sources; UpdateRewardData takes a pushed target and picks the cash shop
 * or fusion path, while ShowSummon starts from an actor key without a push. TakeRewards fills the
 * item list and the actor key list in step, so one index names the same reward in the show, the
 * grid and the exchange map. SetState moves the show on from there.
 */
#include "features/servants/ui/summon/UISummonRewardPanel.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/servants/ui/slots/UIServantItem.h"
#include "features/servants/ui/slots/UIServantStoneInvenItem.h"
#include "features/servants/ui/summon/ServantRarity.h"
#include "features/servants/ui/summon/UISummonRewardItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ClientCoreFace.h"
#include "services/CollectionsFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/controls/UICommonSkipButton.h"
#include "ui/widgets/modelview/UIActorModelViewContext.h"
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

constexpr const char* kTag = "UISummonRewardPanel";
constexpr const char* kShowSound = "event:/se2d/ui/ui_servant_rusult";
constexpr const char* kOpeningContext = "opening";
constexpr const char* kSummonContext = "summon";
// Common start of the soul stone object names; with a servant's element text appended it names the
// one stone to leave visible.
constexpr const char* kStoneName = "m_stone_";
constexpr const char* kStonePieceType = "stonePiece";
constexpr const char* kTutorialQuest = "sub_101_2_1n";
constexpr int kEmotionEncounterEnemy = 9;
// Tells a fusion push from a cash shop push, which passes 0 in the same place.
constexpr int kFusionContentsState = 1;
// The two values of _directState that PresentFusion acts on: play the show first, or go straight
// to the result.
constexpr int kDirectPlay = 1, kDirectResult = 2;
constexpr int kAttributionNpcSummon = 14, kAttributionTutorialReward = 11;
constexpr float kCellSize = 100.0f;

// A null item or an item without a data row counts as no stone piece, so callers needn't check
// first.
bool IsStonePiece(const RewardItemCopy& item) {
  if (!item) return false;
  const auto row = item->itemData();
  return row && row->itemtype.str() == kStonePieceType;
}

}  // namespace

UISummonRewardPanel::UISummonRewardPanel()
    : RewardStepRunner(kTag, DirectingView::SummonPackageOpen, kSummonContext) {}

// ---- the template ----

void UISummonRewardPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UISummonRewardPanel>();
  panel->_imageBackground = UiParts::Rect(root.transform(), "_imageBackground")->AddComponent<engine::Image>();
  engine::SceneObject* body = UiParts::Rect(root.transform(), "_sceneObjectRoot");
  panel->_sceneObjectRoot = body;
  panel->_directingRoot = UiParts::Rect(body->transform(), "_directingRoot");
  engine::SceneObject* summon = UiParts::Rect(body->transform(), "_summonRoot");
  panel->_summonRoot = summon;
  engine::SceneObject* modelView = UiParts::Rect(summon->transform(), "UIActorModelViewPanel");
  UIActorModelViewPanel::BuildTemplate(*modelView);
  panel->_actorModelView = modelView->GetComponent<UIActorModelViewPanel>();
  engine::SceneObject* monster = UiParts::Rect(summon->transform(), "_buttonMonster");
  // Alpha 0 keeps the touch area invisible over the servant.
  monster->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  panel->_buttonMonster = monster->AddComponent<engine::Button>();
  // The stars, texts and element icon lie over the monster button, which
  // covers the show: a tap on them still moves on to the next servant.
  for (int k = 0; k < kRarityStars; ++k) {
    // The names count from 1 while the list counts from 0, so _imageRare[0] holds "_imageRare1".
    const std::string name = "_imageRare" + std::to_string(k + 1);
    engine::SceneObject* star = UiParts::Rect(summon->transform(), name);
    UiParts::WithoutTouches(star->AddComponent<engine::Image>())->SetColor(engine::Color(0.95f, 0.8f, 0.3f, 1));
    panel->_imageRare.emplace_back(star);
  }
  panel->_labelServantTitle = UiParts::WithoutTouches(
      UiParts::Rect(summon->transform(), "_labelServantTitle")->AddComponent<engine::RichTextLabel>());
  panel->_imageElement =
      UiParts::WithoutTouches(UiParts::Rect(summon->transform(), "_imageElement")->AddComponent<engine::Image>());
  panel->_labelServantName = UiParts::WithoutTouches(
      UiParts::Rect(summon->transform(), "_labelServantName")->AddComponent<engine::RichTextLabel>());
  panel->_servantStoneItem = UIServantStoneInvenItem::BuildTemplate(*UiParts::Rect(summon->transform(), "UIServantStoneInvenItem"));

  engine::SceneObject* result = UiParts::Rect(body->transform(), "_resultRoot");
  panel->_resultRootAnimator = result->AddComponent<engine::Animator>();
  // The same cell builder is used again in LayOutResult, so cells of the template and cells added
  // later have the same children.
  const RewardGridTemplate grid = RewardGridTemplate::Build(*result, [](engine::SceneObject& cell) {
    UISummonRewardItem::Build(cell, kCellSize, kCellSize);
  });
  panel->TakeGrid(grid);
  engine::SceneObject* ok = UiParts::Rect(result->transform(), "_buttonOk");
  ok->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.4f, 0.76f, 1));
  panel->_buttonOk = ok->AddComponent<engine::Button>();
  engine::SceneObject* skipOption = UiParts::Rect(result->transform(), "UISkipSummonPickupCutsceneOption");
  engine::RectTransform::Of(skipOption)->SetSizeDelta({300, 60});
  engine::RectTransform::Of(skipOption)->SetAnchoredPosition({-400, -300});
  SettingsFace::Get().AttachSkipSummonPickupCutsceneOption(*skipOption);
  // The result starts hidden and is activated by ShowResult once its grid is laid out.
  result->SetActive(false);

  panel->_tooltipAnchor = UiParts::Rect(root.transform(), "_tooltipAnchor")->transform();
  engine::SceneObject* cover = UiParts::Rect(root.transform(), "_imageScreenCover");
  panel->_imageScreenCover = cover->AddComponent<engine::Image>();
  cover->SetActive(false);
  engine::SceneObject* skip = UiParts::Rect(root.transform(), "UICommonSkipButton");
  UICommonSkipButton::BuildTemplate(*skip);
  panel->_skipButton = skip->GetComponent<UICommonSkipButton>();
}

// ---- lifecycle ----

void UISummonRewardPanel::Awake() { AwakeSteps(); }

void UISummonRewardPanel::Start() { StartSteps(); }

void UISummonRewardPanel::OnEnable() { EnterScreen(); }

void UISummonRewardPanel::OnDisable() { LeaveScreen(); }

void UISummonRewardPanel::OnDestroy() {
  // The panel's own steps are ended before the base view is torn down.
  DestroySteps();
  BaseUIView<UISummonRewardPanel>::OnDestroy();
}

void UISummonRewardPanel::InitControl() {
  // Every presentation calls InitControl, so the wiring below depends on InitSteps: when it
  // answers false, the buttons and title are left as they are.
  if (!InitSteps()) return;
  WireButtons(_buttonMonster.Get(), EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick));
  if (engine::RichTextLabel* title = _labelServantTitle.Get()) title->SetText(StringsFace::Text("smUI_summon"));
}

// ---- entry points ----

void UISummonRewardPanel::SetCashShopSummonRewardData(const std::vector<KVNF::InvenItem>& itemList) {
  _directingType = SummonDirectionType::All;
  // Read before the push, because PresentCashShop uses it to choose between the opening and the
  // first servant.
  _isAllSkip = SettingsFace::Get().IsSkipSummonPickupCutscene();
  SourceRewardItem::Get()
      .Set(UpdateType::RewardItemData, itemList, 0, nullptr, "", "", false, false, false, 0)
      .Update();
}

// Fusion differs from the cash shop in three ways: IsHighGrade is switched off, the skip setting
// is not consulted, and isDirectShowResult decides whether the servants are shown before the
// result.
void UISummonRewardPanel::SetSummonFusionRewardData(const std::vector<KVNF::InvenItem>& itemList,
                                                    bool isDirectShowResult) {
  _isUseHighGradeSkip = true;
  _directingType = SummonDirectionType::All;
  _isAllSkip = false;
  _directState = isDirectShowResult ? kDirectResult : kDirectPlay;
  // The effect paths go in an update of their own ahead of the items; UpdateRewardData ignores
  // that update's reason, so it doesn't start a show.
  SourceRewardItem::Get().Set(UpdateType::RewardFxPathData, kOpeningEffectPath, kSummonEffectPath).Update();
  SourceRewardItem::Get()
      .Set(UpdateType::RewardItemData, itemList, 0, nullptr, "", "", false, false, false, kFusionContentsState)
      .Update();
  SourceRewardExchangeItem::Get().Update();
}

void UISummonRewardPanel::SetFusionSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes) {
  _isUseHighGradeSkip = true;
  SourceRewardExchangeItem::Get().Set(changes).Update();
}

void UISummonRewardPanel::SetCashShopSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes) {
  _directingType = SummonDirectionType::All;
  SourceRewardExchangeItem::Get().Set(changes).Update();
}

// Missing exchange information becomes an empty map, so entries of an earlier fusion don't stay
// behind and mark the wrong cells.
void UISummonRewardPanel::SetFusionSummonExchangeItemInfo(const TargetRewardItem& target) {
  _exchangeItemDic = target.ExchangeItemInfo.value_or(std::map<int, int>{});
}

// Shows one servant that isn't tied to a reward item. The controls are initialised first because
// the lines below use them.
void UISummonRewardPanel::ShowSummon(int actorKey, const std::string& directingPath, bool useTouch,
                                     std::function<void()> onClose) {
  InitControl();
  _directingType = SummonDirectionType::OnlySummon;
  _OnCloseEvent = std::move(onClose);
  if (UICommonSkipButton* skip = _skipButton.Get()) skip->SetEnableLongClick(false);
  _appearDirectingData = MakeDirecting(directingPath, useTouch, 0, kSummonContext, true);
  // With no items, PrepareAppear finds a null reward for index 0 and the stone slot stays hidden.
  _invenItemList.clear();
  _summonActorKeyList = {actorKey};
  _curIndex = 0;
  SetCameraLayers(cameraLayer);
  SetBackgroundState(BackgroundState::CutScene);
  SetTitle("");
  SetSubTitle("");
  SetState(StepState::SummonAppear);
}

// ---- the pushes ----

void UISummonRewardPanel::UpdateRewardData(TargetRewardItem& target) {
  // Other update reasons leave before Clear, so the target keeps its contents.
  if (target.UpdateReason != UpdateType::RewardItemData && target.UpdateReason != UpdateType::RewardExchangeItemData)
    return;
  if (target.ContentsState != kFusionContentsState) {
    // Exchange information that comes before the rewards waits for them.
    if (target.RewardItemList.empty()) return;
    PresentCashShop(target);
  } else if (!target.RewardItemList.empty()) {
    PresentFusion(target);
  } else if (target.ExchangeItemInfo && !target.ExchangeItemInfo->empty()) {
    // Exchange information without rewards just replaces the map in a fusion; the show isn't
    // started over.
    SetFusionSummonExchangeItemInfo(target);
  }
  // Cleared once handled, so that a later push doesn't present the same rewards again.
  target.Clear();
}

// Rebuilds both lists together and starts again at index 0. For a servant with actor key 501, a
// null entry and an item whose value is 0, the cash shop gets the keys {501, 0} and a fusion gets
// {501}.
void UISummonRewardPanel::TakeRewards(const TargetRewardItem& target, bool servantsOnly) {
  _invenItemList.clear();
  _summonActorKeyList.clear();
  _curIndex = 0;
  for (const RewardItemCopy& item : target.RewardItemList) {
    if (!item) continue;
    const auto row = item->itemData();
    const int actorKey = row ? row->itemtypeValue01 : 0;
    // The cash shop keeps a reward without a servant so that it still has its place in the result
    // grid.
    if (servantsOnly && actorKey <= 0) continue;
    _invenItemList.push_back(item);
    _summonActorKeyList.push_back(actorKey);
  }
}

// Presents a cash shop push from the beginning, replacing the lists and the exchange map of the
// one before.
void UISummonRewardPanel::PresentCashShop(const TargetRewardItem& target) {
  InitControl();
  PrepareDirectings(target, kOpeningContext);
  TakeRewards(target, false);
  _exchangeItemDic = target.ExchangeItemInfo.value_or(std::map<int, int>{});
  SetCameraLayers(cameraLayer);
  SetBackgroundState(BackgroundState::CutScene);
  SetTitle("");
  SetSubTitle("");
  // Skipping all leaves out the opening and enters at the appear step.
  SetState(_isAllSkip ? StepState::SummonAppear : StepState::Opening);
}

// Presents a fusion, keeping only rewards with a servant. There is no opening step on this path.
void UISummonRewardPanel::PresentFusion(const TargetRewardItem& target) {
  InitControl();
  PrepareDirectings(target, kOpeningContext);
  TakeRewards(target, true);
  SetTitle(StringsFace::Text("smfusionUI_fusionResult"));
  SetSubTitle("");
  // Going straight to the result leaves the cameras and the cutscene background alone; ShowResult
  // sets the background it needs.
  if (_directState == kDirectResult) {
    SetState(StepState::Result);
  } else if (_directState == kDirectPlay) {
    SetCameraLayers(cameraLayer);
    SetBackgroundState(BackgroundState::CutScene);
    SetState(StepState::SummonAppear);
  }
}

// An empty title means the general reward title, which is what the cash shop and the single show
// ask for.
void UISummonRewardPanel::SetTitle(const std::string& title) {
  if (engine::RichTextLabel* label = _labelTitle.Get())
    label->SetText(title.empty() ? StringsFace::Text("instant_popup_reward") : title);
}

// An empty subtitle hides its object and leaves the old text in place, as nobody sees it.
void UISummonRewardPanel::SetSubTitle(const std::string& subTitle) {
  if (engine::SceneObject* sub = _sceneObjectSubTitle.Get()) sub->SetActive(!subTitle.empty());
  if (engine::RichTextLabel* label = _labelSubTitle.Get(); label && !subTitle.empty()) label->SetText(subTitle);
}

// ---- steps ----

void UISummonRewardPanel::FinishSingleShow() {
  // Copied before Hide, so the check below doesn't depend on what closing does to the list.
  const std::vector<int> keys = _summonActorKeyList;
  Hide();
  // The key is written for a show of exactly one servant, and just for kAttributionServant.
  if (keys.size() == 1 && keys.front() == kAttributionServant) {
    PlatformFace::Get().WriteDefaultManualKey(kAttributionNpcSummon);
  }
}

// Fills the show for one position. An index past the item list gives a null reward, which is
// normal for ShowSummon, and an index past the key list gives no row, which clears the show.
void UISummonRewardPanel::PrepareAppear(int index) {
  const std::size_t at = static_cast<std::size_t>(index);
  const RewardItemCopy reward = at < _invenItemList.size() ? _invenItemList[at] : nullptr;
  const GameActorData::Ptr row = ActorRowAt(index);
  PrepareShow(row.get(), reward);
}

void UISummonRewardPanel::EnterShow() {
  SetBackgroundState(BackgroundState::Summon);
  SetScreenCover(false);
  PlatformFace::PlayIfPresent(kShowSound);
  // When the player moves on quickly, the emotion still waiting for the servant before must not
  // play on this one.
  if (_emotionRoutine.IsRunning()) StopRoutine(_emotionRoutine);
  _emotionRoutine = StartRoutine(PlayEmotion());
}

engine::Routine UISummonRewardPanel::PlayEmotion() {
  co_await engine::Seconds(kEmotionDelay);
  UIActorModelViewPanel* view = _actorModelView.Get();
  // The panel or its model view may have gone during the delay.
  if (_isDestroy || !view) co_return;
  view->SetDoEmotion(kEmotionEncounterEnemy);
}

// Finishes a loaded directing. The load can end late, so the panel is checked first and the
// servant is looked up from the current index.
void UISummonRewardPanel::OnAppearLoaded(const std::string& context, engine::SceneObject* loaded) {
  if (_isDestroy) return;
  const GameActorData::Ptr row = ActorRowAt(_curIndex);
  if (!row) return;
  // Of the directing's soul stones only the one of the element shows.
  if (loaded) ShowOnlyNamed(*loaded->transform(), kStoneName, std::string(kStoneName) + row->Attribute.str());
  // The cover is lifted for the summon directing; when the opening has loaded it stays as it is.
  if (context == kSummonContext) SetScreenCover(false);
}

// An index outside the key list gives null, which callers treat as having no servant, so they need
// no range check of their own.
GameActorData::Ptr UISummonRewardPanel::ActorRowAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_summonActorKeyList.size())) return nullptr;
  return GameActorData::Find(_summonActorKeyList[static_cast<std::size_t>(index)]);
}

// Sets up everything the show displays for one servant: stone slot, model, element icon, name and
// stars. Each part is set or hidden again, so nothing of the servant before remains.
void UISummonRewardPanel::PrepareShow(const GameActorData* row, const RewardItemCopy& reward) {
  // A reward without a servant shows nothing rather than the servant before.
  if (!row) return ClearShow();
  _shownActorKey = row->key;
  if (UIServantStoneInvenItem* stone = _servantStoneItem.Get()) {
    const bool shown = IsStonePiece(reward);
    if (shown) stone->SetDataItemServantStone(reward.get());
    stone->sceneObject()->SetActive(shown);
  }
  if (UIActorModelViewPanel* view = _actorModelView.Get()) {
    // The old model is unloaded before the new one is applied.
    view->UnloadActorModel();
    UIActorModelViewContext context;
    context.ActorData = GameActorData::Find(row->key);
    context.ModelTemplate = row->GetModel();
    // A weapon key of 0 means the servant has no fixed weapon, and the context then goes without
    // item keys.
    if (const int weapon = row->GetFixedWeaponToItemKey(); weapon != 0) context.SetItemKeys(std::vector<int>{weapon});
    view->ApplyModel(context);
  }
  if (engine::Image* element = _imageElement.Get()) {
    engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(row->Attribute.str());
    if (sprite) element->SetSprite(sprite);
    // Without a sprite the icon is hidden, as it would otherwise show the element of the servant
    // before.
    element->sceneObject()->SetActive(sprite != nullptr);
  }
  if (engine::RichTextLabel* name = _labelServantName.Get()) name->SetText(StringsFace::Text(row->NameKey()));
  const int rarity = ServantRarity::Number(row->rarity.str());
  // An unknown rarity (0) and "normal" (1) both give 1. The same number goes to the directing, so
  // the effect and the panel agree.
  const int stars = rarity >= 2 ? rarity : 1;
  _appearDirectingData.intParam = stars;
  for (std::size_t k = 0; k < _imageRare.size(); ++k) {
    // One image stands for the whole grade, so a single one is active: "hero" is 4, which shows
    // index 3, "_imageRare4", and hides the others.
    if (engine::SceneObject* star = _imageRare[k].Get()) star->SetActive(static_cast<int>(k) == stars - 1);
  }
}

// The counterpart of PrepareShow for a reward without a servant: the key goes to 0, the model is
// unloaded and the slot, icon, name and stars are emptied or hidden.
void UISummonRewardPanel::ClearShow() {
  _shownActorKey = 0;
  UiParts::Show(_servantStoneItem.Get(), false);
  if (UIActorModelViewPanel* view = _actorModelView.Get()) view->UnloadActorModel();
  UiParts::Show(_imageElement.Get(), false);
  if (engine::RichTextLabel* name = _labelServantName.Get()) name->SetText("");
  for (const auto& star : _imageRare) {
    if (engine::SceneObject* image = star.Get()) image->SetActive(false);
  }
}

bool UISummonRewardPanel::IsHighGrade(int index) const {
  // Fusions set this flag, so no servant counts as high grade there whatever its rarity.
  if (_isUseHighGradeSkip) return false;
  const GameActorData::Ptr row = ActorRowAt(index);
  // A position without an actor row is not high grade.
  return row && ServantRarity::Number(row->rarity.str()) >= _HighGrade;
}

// ---- the result ----

void UISummonRewardPanel::ShowResult() {
  // Opens the result step: the grid is filled while its root may still be hidden, then the root
  // and its animator are switched on, and the timers start last.
  SetBackgroundState(BackgroundState::Result);
  UISummonRewardPanel::OpenAndGet(Core::UI::Layer::Popup, "");
  MirelHelper::PopDelayedItemMessage();
  LayOutResult(static_cast<int>(_invenItemList.size()));
  if (engine::Animator* result = _resultRootAnimator.Get()) {
    result->SetEnabled(true);
    result->sceneObject()->SetActive(true);
  }
  EngineEventExtensions::Play(UISoundType::ItemReward);
  StartResultTimers();
}

// Lets exchanged cells play their switch from now on. Emptying the list of indexes already played
// comes before the refresh, so the cells bound by it find themselves not yet played.
void UISummonRewardPanel::OnResultSettled() {
  _exchangeShowItemList.clear();
  _useExchageAnimation = true;
  _uiRewardItemScrollView.Refresh();
}

void UISummonRewardPanel::LayOutResult(int count) {
  using List = RewardResultList<UISummonRewardItem>;
  _uiRewardItemScrollView.Show(
      count, *this, MAX_COLUMN, MAX_ROW,
      [](engine::LayoutElement& layout, const RewardGridLayout& grid) {
        // The minimum size follows the grid's layout, although cells are built at kCellSize.
        layout.SetMinWidth(grid.width);
        layout.SetMinHeight(grid.height);
      },
      List::BoundTo(this, &UISummonRewardPanel::BindResultCell),
      List::BuiltBy("UISummonRewardItem", [](engine::SceneObject& cell) { UISummonRewardItem::Build(cell, kCellSize, kCellSize); }));
}

// Fills the cell for one reward by its entry in the exchange map. With {0: 0, 2: 7100}, index 1
// has no entry and shows its servant, index 0 shows a stone piece or a servant depending on the
// item, and index 2 shows servant item 7100 first and then switches to its stone.
void UISummonRewardPanel::BindResultCell(int index, UISummonRewardItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_invenItemList.size())) return;
  const RewardItemCopy& item = _invenItemList[static_cast<std::size_t>(index)];
  if (!item) return;
  using State = UISummonRewardItem::ItemState;
  // The cell keeps the listener and may outlive the panel, so the listener holds a Ref instead of
  // a plain pointer.
  engine::Ref<UISummonRewardPanel> self(this);
  const auto listener = [self](UIServantItem& slot) {
    if (self) self->OnClickServantItem(slot);
  };
  const auto exchange = _exchangeItemDic.find(index);
  if (exchange == _exchangeItemDic.end()) {
    cell->SetItem(*item, State::SummonPerfect, 0);
    cell->_onClickServant = listener;
    return;
  }
  const int changedKey = exchange->second;
  // An entry below 1 names no servant that was exchanged, so the item's own type decides the
  // state.
  if (changedKey < 1) {
    const State state = IsStonePiece(item) ? State::StonePiece : State::SummonPerfect;
    cell->SetItem(*item, state, changedKey);
    cell->_onClickServant = listener;
    return;
  }
  // The cell may have been bound to a tappable servant before, so the old listener has to be
  // removed.
  cell->_onClickServant = nullptr;
  // An index plays its switch once; when it is bound again later it is already in the list and
  // isn't started again.
  const bool switchNow = _useExchageAnimation && std::find(_exchangeShowItemList.begin(), _exchangeShowItemList.end(),
                                                           index) == _exchangeShowItemList.end();
  // SetItem has to come before PlayExchangeItem, since it stores the state that the switch checks
  // after its delay.
  cell->SetItem(*item, State::ChangeStonePiece, changedKey);
  if (switchNow) {
    _exchangeShowItemList.push_back(index);
    cell->PlayExchangeItem();
  }
}

// ---- buttons ----

void UISummonRewardPanel::OnClickNextSummon() { Advance(); }

void UISummonRewardPanel::OnClickOkButton() {
  // The finished event is raised before the panel hides.
  RewardManager::ExcuteRewardFinishedEvent();
  Hide();
  // The quest may have no state at all; the key is written only while the quest can be completed.
  const auto quest = QuestsFace::Get().GetQuestState(kTutorialQuest);
  if (quest && quest->status == MirelFastBtnQuest::COMPLETABLE) {
    PlatformFace::Get().WriteDefaultManualKey(kAttributionTutorialReward);
  }
}

// Opens a popup with the tapped servant's collection section.
void UISummonRewardPanel::OnClickServantItem(UIServantItem& slot) {
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> node = Shortcut::Popup::UIPopupOpen::Get();
  CollectionsFace::Get().AddPictorialServantSection(node.get(), slot.actorKey, -1, -1);
  // The popup can close after the grid has dropped this slot, so the callback looks the slot up
  // through a Ref before it clears the selection.
  const engine::Ref<UIServantItem> cell(&slot);
  node->SetOnClose([cell] {
    if (UIServantItem* tapped = cell.Get()) tapped->SetSelected(false);
  });
  // Executed last, once the section and the close callback are in place.
  node->Execute();
}
