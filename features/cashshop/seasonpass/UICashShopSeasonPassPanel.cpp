/*
 * Runs the season pass screen: page tabs, a status board with level, experience and time left, and
 * a scrolling list of levels with free and paid rewards. Choosing a tab sends a product list
 * request. The manager's change event then leads to OnChangeProductInfo, which loads the model and
 * redraws the board, buttons and list from it. A claim takes the same road, since its answer ends
 * by asking for the page again. The current page, the shown level and the scroll flag are shared
 * between request and redraw, so they must be set before the request goes out.
 */
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"

#include <algorithm>
#include <memory>

#include "core/MirelHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassConditionBoard.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassItem.h"
#include "features/cashshop/seasonpass/UISeasonPassLevelPurchasePopup.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionPopup.h"
#include "features/cashshop/seasonpass/UISeasonPassPurchasePopup.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"
#include "ui/widgets/topbar/UITopBar.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/SingleInstance.h"

namespace {
using Info = SeasonPassInfo;
constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;
// Compared with the context of a reward answer to tell a receive-all claim from the claim of a
// single slot.
constexpr int kReceiveAllContext = 1;

// A negative time is raised to zero before formatting, so a late call shows an ended clock and not
// a minus sign.
std::string Clock(std::int64_t seconds) {
  return CountdownText::Format(static_cast<double>(std::max<std::int64_t>(0, seconds)), CountdownText::kRemainingHours);
}

// Makes one of the board's four equal buttons and hands its label back through caption. The label
// holds a placeholder until Init writes the localized text.
engine::Button* ActionButton(engine::Transform* parent, const char* name, engine::Vector2 position,
                             engine::Ref<engine::RichTextLabel>& caption) {
  engine::RichTextLabel* label = nullptr;
  engine::Button* button =
      UiParts::CaptionButton(parent, name, {200, 52}, position, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall, &label);
  caption = label;
  return button;
}
}  // namespace

// Builds the whole widget tree in code and stores the parts in the panel's fields. The root is
// switched off first and gets its former state back at the end, so the panel is not active while
// its fields are still empty.
UICashShopSeasonPassPanel* UICashShopSeasonPassPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  UiParts::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.07f));
  auto* panel = root.AddComponent<UICashShopSeasonPassPanel>();
  engine::Transform* t = root.transform();
  // The top bar takes the screen's top 64 points.
  // The tabs run along the top, the close button at their right end.
  panel->tabStrip = UIScrollViewTab::Build(t, {1160, 56}, {-40, 265});
  panel->closeButton =
      UiParts::CaptionButton(t, "CloseButton", {44, 44}, {600, 265}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  engine::SceneObject* board = UiParts::Rect(t, "StatusBoard", {1240, 160}, {0, 145});
  panel->statusBoard = board;
  engine::Transform* b = board->transform();
  panel->titleLabel = UiParts::RichLabel(b, "Title", {600, 40}, {-300, 50}, 28);
  panel->levelLabel = UiParts::RichLabel(b, "Level", {200, 40}, {-500, 0}, 26);
  panel->expLabel = UiParts::RichLabel(b, "Exp", {300, 30}, {-250, 0}, 20);
  panel->gaugeFill = UiParts::Panel(b, "ExpGauge", {300, 12}, {-250, -22}, UITheme::SlatePanel(0.9f));
  panel->timeLabel = UiParts::RichLabel(b, "RemainTime", {400, 30}, {-300, -45}, 18);
  // The field keeps the label's scene object and not the label, because the mark is mostly shown
  // and hidden. Init fetches the label component from it once to write the text.
  panel->timeOverMark = UiParts::RichLabel(b, "TimeOver", {200, 30}, {350, 50}, 18)->sceneObject();
  // The four buttons form a grid of two columns and two rows. They are 200 by 52, so steps of 230
  // across and 55 down leave gaps of 30 and 3.
  panel->buyPassButton = ActionButton(b, "BuyPass", {250, 0}, panel->buyPassCaption);
  panel->buyLevelButton = ActionButton(b, "BuyLevel", {480, 0}, panel->buyLevelCaption);
  panel->missionButton = ActionButton(b, "Mission", {250, -55}, panel->missionCaption);
  panel->receiveAllButton = ActionButton(b, "ReceiveAll", {480, -55}, panel->receiveAllCaption);
  // The dot is a child of the receive-all button, so it moves and hides with it. It starts hidden,
  // and OnChangeProductInfo switches it together with the button's interactable state.
  panel->receiveAllDot = UiParts::Panel(panel->receiveAllButton->transform(), "RedDot", {14, 14}, {94, 20},
                                        UITheme::SlatePanel(0.8f))
                             ->sceneObject();
  panel->receiveAllDot->SetActive(false);
  // The two tracks' titles stand in a column left of the level list, each
  // beside its row of slots.
  panel->freeTitle = UiParts::RichLabel(t, "FreeTitle", {100, 30}, {-585, -100}, 18);
  panel->paidTitle = UiParts::RichLabel(t, "PaidTitle", {100, 30}, {-585, -221}, 18);
  engine::SceneObject* track = UiParts::Rect(t, "LevelList", {1160, 320}, {50, -145});
  panel->levelContent = track;
  // The list makes its cells through this factory under the name kLevelCellName. FillLevelList
  // must pass the same name when it asks for rows.
  panel->levelList = RecyclingRows::Strip(*track, kLevelCellName, [](engine::Transform* parent) {
    return UICashShopSeasonPassItem::Build(parent)->sceneObject();
  });
  panel->tooltipAnchor = UiParts::Rect(t, "TooltipAnchor", {10, 10}, {-600, -300})->transform();
  panel->conditionBoard = UICashShopSeasonPassConditionBoard::Build(t);
  panel->effectPoolRoot = UiParts::Rect(t, "EffectPool", {10, 10}, {0, 0});
  panel->effectTemplate =
      UiParts::Panel(panel->effectPoolRoot->transform(), "CollectEffect", {110, 90}, {0, 0}, UITheme::SlatePanel(0.9f))
          ->sceneObject();
  root.SetActive(wasActive);
  return panel;
}

// The object is made active before Show runs, so the tab request is sent from an active panel.
// Returns null when no panel could be opened.
UICashShopSeasonPassPanel* UICashShopSeasonPassPanel::Open(int targetPage) {
  UICashShopSeasonPassPanel* panel = OpenAndGet();
  if (!panel) return nullptr;
  panel->sceneObject()->SetActive(true);
  panel->Show(targetPage);
  return panel;
}

// A panel that exists but is switched off counts as absent, so callers get null for a closed
// screen.
UICashShopSeasonPassPanel* UICashShopSeasonPassPanel::Instance() {
  UICashShopSeasonPassPanel* panel = SingleInstance<UICashShopSeasonPassPanel>::Get();
  return panel && panel->sceneObject()->activeSelf() ? panel : nullptr;
}

void UICashShopSeasonPassPanel::Awake() {
  SingleInstance<UICashShopSeasonPassPanel>::Set(this);
  Init();
}

// Does the one-time set-up, and is called from both Awake and Show. Without buyPassButton the
// fields have not been filled yet, so it returns with _isInit still false and a later call can do
// the work.
void UICashShopSeasonPassPanel::Init() {
  if (_isInit || !buyPassButton) return;
  _isInit = true;
  if (conditionBoard) conditionBoard->sceneObject()->SetActive(true);
  // The board stays hidden until an answer brings a condition to show. SetSeasonPassBoard decides
  // that on each redraw.
  UiParts::Show(statusBoard.Get(), false);
  // The subscription comes before any tab is chosen, so the answer to the first request finds a
  // listener.
  SubscribeProductList();
  UiParts::SetText(freeTitle.Get(), StringsFace::Text("seasonpass_seasongift"));
  UiParts::SetText(paidTitle.Get(), StringsFace::Text("seasonpass_premiumgift"));
  UiParts::SetText(buyPassCaption.Get(), StringsFace::Text("seasonpasss_buypass"));
  UiParts::SetText(buyLevelCaption.Get(), StringsFace::Text("seasonpass_buylevel"));
  UiParts::SetText(receiveAllCaption.Get(), StringsFace::Text("seasonpass_getall"));
  UiParts::SetText(missionCaption.Get(), StringsFace::Text("seasonpass_mission"));
  UiParts::SetText(timeLabel.Get(), UiParts::Format(StringsFace::Text("cash_UI_limitTime"), {0}));
  if (timeOverMark)
    UiParts::SetText(timeOverMark->GetComponent<engine::RichTextLabel>(), StringsFace::Text("comn_sold_out_time"));
  UiParts::Show(timeOverMark.Get(), false);
  // The callbacks hold this reference and test it before use, because a click or an event may
  // arrive after the panel is gone.
  const engine::Ref<UICashShopSeasonPassPanel> self(this);
  const auto bind = [&self](engine::Button* button, void (UICashShopSeasonPassPanel::*method)()) {
    if (button) EngineEventExtensions::AddListener(button->onClick, [self, method] { if (self) (self.Get()->*method)(); }, UISoundType::ButtonClick);
  };
  bind(missionButton.Get(), &UICashShopSeasonPassPanel::OnClickMission);
  bind(receiveAllButton.Get(), &UICashShopSeasonPassPanel::OnClickReceiveAll);
  bind(buyPassButton.Get(), &UICashShopSeasonPassPanel::OnClickBuyPass);
  bind(buyLevelButton.Get(), &UICashShopSeasonPassPanel::OnClickBuyLevel);
  bind(closeButton.Get(), &UICashShopSeasonPassPanel::Hide);
  // The token is kept so that OnDestroy can take this listener off the event again.
  rewardToken_ = EventReceiveReward.Add([self](std::int32_t uid, std::int32_t level) {
    if (self) self->OnReceiveRewardEffect(uid, level);
  });
  CreateEffectPool();
  InitTabs();
}

// The pool's factory: makes a hidden effect under the pool root. It is also listed in effects_,
// because an effect on show has left the pool and ClearEffectPool must still be able to find it.
engine::SceneObject* UICashShopSeasonPassPanel::MakeEffect() {
  engine::SceneObject* root = effectPoolRoot.Get();
  engine::SceneObject* effect =
      UiParts::Panel(root->transform(), "CollectEffect", {110, 90}, {0, 0}, UITheme::SlatePanel(0.9f))->sceneObject();
  effect->SetActive(false);
  effect->transform()->SetLocalPosition({0, 0, 0});
  effects_.emplace_back(effect);
  return effect;
}

void UICashShopSeasonPassPanel::CreateEffectPool() {
  if (effectPool_ || !effectPoolRoot) return;
  effectPoolRoot->SetActive(true);
  UiParts::Show(effectTemplate.Get(), false);
  // Keeps the display time between half a second and five seconds: 0.1 becomes 0.5 and 8 becomes
  // 5. ShowItemEffect waits for this time before it takes the effects back.
  effectDuration = std::clamp(effectDuration, 0.5f, 5.0f);
  // The template built with the screen goes in as a ready effect, next to those the factory makes.
  effectPool_ = std::make_unique<MirelObjectPool<engine::SceneObject*>>(kEffectPoolStep, [this] { return MakeEffect(); });
  if (effectTemplate) effectPool_->push(effectTemplate.Get());
}

// The pool is emptied and dropped before the objects are destroyed, so it never holds pointers to
// destroyed effects. Routines still waiting in ShowItemEffect see the missing pool and skip their
// return step.
void UICashShopSeasonPassPanel::ClearEffectPool() {
  if (effectPool_) effectPool_->clear();
  effectPool_.reset();
  for (auto it = effects_.rbegin(); it != effects_.rend(); ++it) {
    if (engine::SceneObject* effect = it->Get()) engine::Object::Destroy(effect);
  }
  effects_.clear();
}

// Plays one collect effect at each given position, with a single sound for the whole batch, and
// returns the effects to the pool after effectDuration. An empty batch plays no sound.
void UICashShopSeasonPassPanel::ShowItemEffect(const std::vector<engine::Vector3>& positions) {
  engine::ScrollRect* track = levelList ? levelList->scrollRect() : nullptr;
  engine::SceneObject* content = track && track->content() ? track->content()->sceneObject() : levelContent.Get();
  if (positions.empty() || !effectPool_ || !content) return;
  std::vector<engine::Ref<engine::SceneObject>> shown;
  for (const engine::Vector3& position : positions) {
    engine::SceneObject* effect = effectPool_->pop();
    // The effect moves under the list's content so that it scrolls along with the slot it marks.
    effect->transform()->SetParent(content->transform(), true);
    // A slot never placed stands at the list's own position.
    const bool unplaced = position.SqrMagnitude() < 1e-10f;
    effect->transform()->SetPosition(unplaced ? content->transform()->position() : position);
    effect->SetActive(true);
    shown.emplace_back(effect);
  }
  showingEffects_ += static_cast<int>(shown.size());
  EngineEventExtensions::Play(UISoundType::CollectRegister);
  StartRoutine([this, shown = std::move(shown)]() -> engine::Routine {
    co_await engine::Seconds(effectDuration);
    for (const engine::Ref<engine::SceneObject>& ref : shown) {
      engine::SceneObject* effect = ref.Get();
      // The screen may have closed during the wait, so the effect, the pool and its root are all
      // tested again. Those that remain go back under the pool root and are hidden before they can
      // be popped again.
      if (!effect || !effectPool_ || !effectPoolRoot) continue;
      effect->transform()->SetParent(effectPoolRoot->transform(), false);
      effect->transform()->SetLocalPosition({0, 0, 0});
      effect->SetActive(false);
      effectPool_->push(effect);
    }
    showingEffects_ = std::max(0, showingEffects_ - static_cast<int>(shown.size()));
  });
}

// Captions are added in the order of the model's tabs, so the index reported by the strip can be
// used directly in OnClickTab. With no tabs the strip is left uninitialized, which OnClickTab
// checks for.
void UICashShopSeasonPassPanel::InitTabs() {
  model_.BuildTabs();
  UIScrollViewTab* strip = tabStrip.Get();
  if (!strip || model_.Tabs().empty()) return;
  std::vector<std::string> captions;
  for (const SeasonPassModel::SeasonPassPageGroup& tab : model_.Tabs()) captions.push_back(tab.PageName);
  const engine::Ref<UICashShopSeasonPassPanel> self(this);
  strip->InitTab(&captions, [self](int index) { if (self) self->OnClickTab(index, false); }, 0, false, nullptr,
                 nullptr);
}

// Turns a page number into a tab index. An unknown page falls back to index 0, the first tab.
void UICashShopSeasonPassPanel::Show(int targetPage) {
  Init();
  int index = 0;
  const auto& tabs = model_.Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i].Page == targetPage) {
      index = static_cast<int>(i);
      break;
    }
  }
  OnClickTab(index, false);
}

// Makes a tab current and asks for its page. A click on the tab already current does nothing
// unless isRefresh is set, and an index outside the tabs leaves the current page as it was.
void UICashShopSeasonPassPanel::OnClickTab(int index, bool isRefresh) {
  if (index == curTabIndex_ && !isRefresh) return;
  const auto& tabs = model_.Tabs();
  if (index < 0 || index >= static_cast<int>(tabs.size())) return;
  curPage_ = tabs[static_cast<std::size_t>(index)].Page;
  // The index is stored before the strip is told, so a callback from the strip for this same tab
  // would end at the first check and not send a second request.
  curTabIndex_ = index;
  if (UIScrollViewTab* strip = tabStrip.Get(); strip && strip->IsInitTab()) strip->SetActiveTab(index, false);
  SendSeasonPassInfo(curPage_, true);
}

// A negative page means the current one, while page 0 is never sent. The answer is not handled
// here but through the product list event. The scroll wish waits in refreshLevelPosition_ until
// SetSeasonPassBoard uses it.
void UICashShopSeasonPassPanel::SendSeasonPassInfo(int page, bool isRefreshLevelPosition) {
  if (page < 0) page = curPage_;
  refreshLevelPosition_ = isRefreshLevelPosition;
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager || page <= 0) return;
  const std::vector<int> skip;
  manager->SendProductList(page, nullptr, &skip, 0);
}

// Handles each product list change. The model must take the new data first, since the buttons, the
// board and the open level popup all read from it.
void UICashShopSeasonPassPanel::OnChangeProductInfo() {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager || !sceneObject()) return;
  if (!model_.SetSeasonPassData(curPage_, *manager, MirelUtil::UnixTimeNow())) {
    // The page is no longer a season pass page.
    Hide();
    return;
  }
  // Receive all, with its red dot, while some reward of the page can be taken.
  if (receiveAllButton) receiveAllButton->SetInteractable(model_.IsReceiveAllEnabled());
  UiParts::Show(receiveAllDot.Get(), model_.IsReceiveAllEnabled());
  if (const Info* info = CurSeasonPassInfo(); info && info->Condition && conditionBoard) {
    conditionBoard->SetData(*info->Condition);
  }
  SetSeasonPassBoard();
  RefreshLevelPurchasePopup();
  // Set last, once a page has been loaded and drawn. The click handlers for rewards, missions and
  // purchases do nothing before that.
  dataReady_ = true;
}

// Draws the current season. The title is written in any case, but level, buttons, list and
// countdown are updated only when the condition has the Start status.
void UICashShopSeasonPassPanel::SetSeasonPassBoard() {
  const Info* info = CurSeasonPassInfo();
  if (!info) return;
  UiParts::SetText(titleLabel.Get(), info->SeasonpassTitle);
  UiParts::Show(statusBoard.Get(), info->Condition.has_value());
  if (!info->Condition || info->Condition->Status != Info::SeasonPassStatus::Start) return;
  // These copies must be set before FillLevelList runs, because the cells compare their level with
  // displayLevel_ to mark the current one.
  displayLevel_ = info->Condition->CurLevel;
  displayExp_ = info->Condition->CurExp;
  const Info::LevelData* entry = model_.GetLevelDataByLevel(displayLevel_);
  // A need of 0 stands for a missing level entry as well as for a level that asks for no
  // experience. Both show a dash, and the division for the gauge is avoided. With 30 of 120 the
  // gauge fills to 0.25.
  const std::int64_t need = entry ? entry->NextLevelNeedExp : 0;
  UiParts::SetText(levelLabel.Get(), std::to_string(displayLevel_));
  UiParts::SetText(expLabel.Get(), need == 0
                                       ? std::string("-")
                                       : UiParts::Format("{0} / {1}", {displayExp_, static_cast<std::int32_t>(need)}));
  // At a level without a need the gauge shows full.
  if (engine::Image* gauge = gaugeFill.Get()) {
    gauge->SetFillAmount(need == 0 ? 1.0f : static_cast<float>(displayExp_) / static_cast<float>(need));
  }
  SetBuyButtonState();
  // A focus of 0 leaves the scroll position alone. The flag is cleared after one use, so a refresh
  // after a claim does not pull the player away from the level in view.
  const int focus = refreshLevelPosition_ ? displayLevel_ : 0;
  refreshLevelPosition_ = false;
  FillLevelList(focus);
  const std::int64_t remain = info->Condition->RemainTime();
  // The end is kept as a point in time, with 0 for no countdown. At time 1000 with 90 seconds left
  // it becomes 1090, and at 1030 the clock shows 60.
  countdownEnd_ = remain != 0 ? MirelUtil::UnixTimeNow() + remain : 0;
  // The shown time is never negative, so -1 differs from any real value and makes the Update below
  // write the text at once.
  shownRemain_ = -1;
  Update();
}

void UICashShopSeasonPassPanel::Update() { UpdateSeasonCountdown(); }

void UICashShopSeasonPassPanel::OnEnable() {
  // A screen shown again hears the product lists again.
  if (_isInit) SubscribeProductList();
}

// Stops the countdown too, so a hidden screen does not ask for its page when the time runs out.
void UICashShopSeasonPassPanel::OnDisable() {
  countdownEnd_ = 0;
  UnsubscribeProductList();
}

// Called by both Init and OnEnable, and the flag keeps the listener from being added twice.
// Without a manager the flag stays false, so a later call can try again.
void UICashShopSeasonPassPanel::SubscribeProductList() {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager || subscribed_) return;
  subscribed_ = true;
  const engine::Ref<UICashShopSeasonPassPanel> self(this);
  productToken_ = manager->EventChangeProductList().Add([self] { if (self) self->OnChangeProductInfo(); });
}

void UICashShopSeasonPassPanel::UnsubscribeProductList() {
  if (!subscribed_) return;
  if (MirelCashShopManager* manager = MirelCashShopManager::Get()) manager->EventChangeProductList().Remove(productToken_);
  subscribed_ = false;
}

// Runs on every Update but rewrites the text only when the number of whole seconds has changed.
void UICashShopSeasonPassPanel::UpdateSeasonCountdown() {
  if (countdownEnd_ == 0) return;
  const std::int64_t remain = std::max<std::int64_t>(0, countdownEnd_ - MirelUtil::UnixTimeNow());
  if (remain == shownRemain_) return;
  shownRemain_ = remain;
  UiParts::SetText(timeLabel.Get(), UiParts::Format(StringsFace::Text("cash_UI_limitTime"), {Clock(remain)}));
  if (remain > 0) return;
  // The end is cleared before the request, so later frames do not repeat it. The answer sets a new
  // end if the season still has time, and the list keeps its place.
  countdownEnd_ = 0;
  SendSeasonPassInfo(curPage_, false);
}

// Decides from the product statuses which purchase buttons show. If a pass type occurs more than
// once, its last entry counts, while one available level product is enough for levelOffer.
void UICashShopSeasonPassPanel::SetBuyButtonState() {
  const Info* info = CurSeasonPassInfo();
  if (!info) return;
  using T = Info::ProductType;
  using S = Info::ProductStatus;
  S standard = S::None, premium1 = S::None, premium2 = S::None;
  bool levelOffer = false;
  for (const Info::ProductData& product : info->ProductDataList) {
    if (product.Type == T::SEASON_PASS_STANDARD) standard = product.Status;
    if (product.Type == T::SEASON_PASS_PREMIUM_1) premium1 = product.Status;
    if (product.Type == T::SEASON_PASS_PREMIUM_2) premium2 = product.Status;
    if (product.Type == T::SEASON_PASS_LEVEL_EXP && product.Status == S::Buy_Available) levelOffer = true;
  }
  const bool timeOver = standard == S::Buy_UnAvailable_TimeLimit || premium1 == S::Buy_UnAvailable_TimeLimit ||
                        premium2 == S::Buy_UnAvailable_TimeLimit;
  // A pass is on offer in two cases: standard and premium 1 can both be bought, or standard is
  // paid and premium 2 can be bought. The first shows the buy-pass caption, the second the premium
  // one. If standard is paid and premium 2 is not available, the button hides.
  const bool passOffer = (standard == S::Buy_Available && premium1 == S::Buy_Available) ||
                         (standard == S::Paid && premium2 == S::Buy_Available);
  // One expired pass product is enough to hide the button and show the time-over mark, even if the
  // others could still be bought.
  UiParts::Show(buyPassButton ? buyPassButton->sceneObject() : nullptr, passOffer && !timeOver);
  UiParts::Show(timeOverMark.Get(), timeOver);
  if (passOffer) {
    UiParts::SetText(buyPassCaption.Get(),
                     StringsFace::Text(standard == S::Buy_Available ? "seasonpasss_buypass" : "seasonpass_buypremium"));
  }
  const bool levelButton = levelOffer && CanBuyLevels();
  UiParts::Show(buyLevelButton ? buyLevelButton->sceneObject() : nullptr, levelButton);
}

// Waits one frame before filling the list and reading the tooltip anchor's position. The panel may
// be gone by then, so the reference is read again after the wait.
void UICashShopSeasonPassPanel::Start() {
  const engine::Ref<UICashShopSeasonPassPanel> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::NextFrame();
    UICashShopSeasonPassPanel* panel = self.Get();
    if (!panel) co_return;
    // A season already answered fills the track at the player's level.
    if (panel->curTabIndex_ >= 0 && panel->CurSeasonPassInfo()) panel->FillLevelList(panel->displayLevel_);
    panel->SetTooltipPosition();
  });
}

// Gives the list one row for each level entry and a callback that fills a cell when the list asks
// for it.
void UICashShopSeasonPassPanel::FillLevelList(int focus) {
  const Info* info = CurSeasonPassInfo();
  engine::RecyclingListView* list = levelList.Get();
  if (!info || !list) return;
  const engine::Ref<UICashShopSeasonPassPanel> self(this);
  RecyclingRows::Show(
      list, kLevelCellName, static_cast<int>(info->LevelDataList.size()),
      [self](engine::RecyclingListItem* cell, int index) {
        if (self) self->UpdateSeasonPassItem(index, cell);
      },
      false);
  // A focus brings the focused level to the track's start.
  if (focus > 0) list->MovePanelToItemIndex(focus - 1);
  list->UpdateListView();
}

// Fills a cell for one row. The index is checked against the current data, because the list may
// ask for a row after the model has taken a page with fewer levels.
void UICashShopSeasonPassPanel::UpdateSeasonPassItem(int index, engine::RecyclingListItem* cell) {
  const Info* info = CurSeasonPassInfo();
  UICashShopSeasonPassItem* item = cell ? cell->GetComponent<UICashShopSeasonPassItem>() : nullptr;
  if (!info || !item || index < 0 || index >= static_cast<int>(info->LevelDataList.size())) return;
  const Info::LevelData& entry = info->LevelDataList[static_cast<std::size_t>(index)];
  const engine::Ref<UICashShopSeasonPassPanel> self(this);
  item->SetData(entry.Level, entry.Level == displayLevel_, info->CheckPaidSeasonPass(), entry.FreeReward,
                entry.PaidReward, [self](std::int32_t uid, std::int32_t level) {
                  if (self) self->OnClickLevelRewardItem(uid, level);
                });
}

// Collects the cells the list is showing now. Levels scrolled out of view have no cell here, so
// they get no collect effect.
std::vector<UICashShopSeasonPassItem*> UICashShopSeasonPassPanel::Cells() const {
  std::vector<UICashShopSeasonPassItem*> cells;
  const engine::RecyclingListView* list = levelList.Get();
  if (!list || !list->isInitialized()) return cells;
  for (engine::RecyclingListItem* shown : list->shownItems()) {
    if (auto* cell = shown ? shown->GetComponent<UICashShopSeasonPassItem>() : nullptr) cells.push_back(cell);
  }
  return cells;
}

// The tooltip position is set on a shared service, so the popups' closing callback calls this
// again to bring it back to this screen's anchor.
void UICashShopSeasonPassPanel::SetTooltipPosition() {
  if (tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(tooltipAnchor->position());
}

std::function<void()> UICashShopSeasonPassPanel::OnPopupClosed() {
  const engine::Ref<UICashShopSeasonPassPanel> self(this);
  return [self] {
    if (UICashShopSeasonPassPanel* panel = self.Get(); panel && panel->sceneObject()) panel->SetTooltipPosition();
  };
}

void UICashShopSeasonPassPanel::OnClickLevelRewardItem(std::int32_t uid, std::int32_t level) {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!dataReady_ || !manager) return;
  // The pair is kept in fields because OnReceiveReward needs it when the answer arrives, to find
  // the slot for the effect.
  claimUids_ = {uid};
  claimLevels_ = {level};
  const engine::Ref<UICashShopSeasonPassPanel> self(this);
  manager->SendReceiveConditionReward(false, claimUids_, &claimLevels_,
                                      [self](const KVNF::sc_common_shop_receive_extra_reward_res& res) {
                                        if (self) self->OnReceiveReward(res);
                                      });
}

// Claims for the free track and for the products already paid. With a free track, a paid standard
// pass and an unpaid premium pass, two ids are sent. The levels are passed as null, since the
// claim is not tied to one level.
void UICashShopSeasonPassPanel::OnClickReceiveAll() {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  const Info* info = CurSeasonPassInfo();
  if (!dataReady_ || !manager || !info) return;
  claimUids_.clear();
  claimLevels_.clear();
  for (const Info::ProductData& product : info->ProductDataList) {
    if (product.Type == Info::ProductType::SEASON_PASS_FREE || product.Status == Info::ProductStatus::Paid) {
      claimUids_.push_back(product.UID);
    }
  }
  const engine::Ref<UICashShopSeasonPassPanel> self(this);
  manager->SendReceiveConditionReward(true, claimUids_, nullptr,
                                      [self](const KVNF::sc_common_shop_receive_extra_reward_res& res) {
                                        if (self) self->OnReceiveReward(res);
                                      });
}

// A result other than 0 ends here, with no message and no refresh.
void UICashShopSeasonPassPanel::OnReceiveReward(const KVNF::sc_common_shop_receive_extra_reward_res& res) {
  if (res.result() != 0) return;
  const Info* info = CurSeasonPassInfo();
  if (res.context() == kReceiveAllContext && info) {
    // The model still holds the data from before the claim, so rewards marked Enable are the ones
    // listed in the panel. The refresh must therefore stay at the end, or the list would be built
    // from the new statuses.
    std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> items;
    for (const Info::LevelData& entry : info->LevelDataList) {
      for (const auto* reward : {&entry.FreeReward, &entry.PaidReward}) {
        if (!*reward || (*reward)->Status != Info::RewardStatus::Enable) continue;
        for (const auto& item : (*reward)->RewardList) items.push_back(std::make_shared<KVNFCopyClass::InvenItem>(item));
      }
    }
    WidgetsFace::Get().ShowCommonRewardPanel(items, StringsFace::Text("seasonpass_allreward"), "", false, "", false,
                                             true, nullptr);
  } else if (res.context() != kReceiveAllContext) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("comn_get_reward"), kTopMessageSeconds, kTopMessageLayer);
    // Raises the event that leads to OnReceiveRewardEffect, where the claimed slot plays its
    // effect.
    if (!claimUids_.empty() && !claimLevels_.empty()) EventReceiveReward.Invoke(claimUids_.front(), claimLevels_.front());
  }
  SendSeasonPassInfo(curPage_, false);
}

void UICashShopSeasonPassPanel::OnReceiveRewardEffect(std::int32_t uid, std::int32_t level) {
  MirelHelper::PopDelayedItemMessage();
  // All shown cells are asked, and each answers with the positions to mark. A cell that returns
  // none plays nothing.
  for (UICashShopSeasonPassItem* cell : Cells()) ShowItemEffect(cell->OnReceiveRewardEffect(uid, level));
}

void UICashShopSeasonPassPanel::OnClickMission() {
  const Info* info = CurSeasonPassInfo();
  if (!dataReady_ || !info) return;
  UISeasonPassMissionPopup* popup = UISeasonPassMissionPopup::CreateOrGetDefault();
  if (!popup) return;
  popup->sceneObject()->SetActive(true);
  popup->SetOnHide(OnPopupClosed());
  popup->SetData(info->QuestTab);
}

void UICashShopSeasonPassPanel::OnClickBuyPass() {
  if (!dataReady_) return;
  UISeasonPassPurchasePopup* popup = UISeasonPassPurchasePopup::CreateOrGetDefault();
  if (!popup) return;
  popup->sceneObject()->SetActive(true);
  popup->SetOnHide(OnPopupClosed());
  popup->SetData();
}

// The last level at which levels can be bought lies two below StartBonusLevel. With a start of 51,
// level 49 passes because 49 is less than 50, and level 50 does not.
bool UICashShopSeasonPassPanel::CanBuyLevels() const {
  const Info* info = model_.Current();
  return info && info->Condition && info->Condition->CurLevel < info->StartBonusLevel - 1;
}

// Keeps an open level popup in step with new data. It looks up the existing popup and does not
// create one, and leaves a hidden one alone.
void UICashShopSeasonPassPanel::RefreshLevelPurchasePopup() {
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::GetDefault();
  if (!popup || !popup->sceneObject()->activeSelf()) return;
  // The same rule as the level button's: the popup stays while a level
  // can still be bought.
  if (CanBuyLevels()) {
    popup->SetData(*CurSeasonPassInfo());
  } else {
    popup->Hide();
  }
}

void UICashShopSeasonPassPanel::OnClickBuyLevel() {
  const Info* info = CurSeasonPassInfo();
  if (!dataReady_ || !info) return;
  UISeasonPassLevelPurchasePopup* popup = UISeasonPassLevelPurchasePopup::CreateOrGetDefault();
  if (!popup) return;
  popup->sceneObject()->SetActive(true);
  popup->SetOnHide(OnPopupClosed());
  popup->SetData(*info);
}

// Uses GetDefault with a null test, so closing the screen does not create popups just to hide
// them.
void UICashShopSeasonPassPanel::ClosePopups() {
  if (UISeasonPassLevelPurchasePopup::GetDefault()) UISeasonPassLevelPurchasePopup::GetDefault()->Hide();
  if (UISeasonPassPurchasePopup::GetDefault()) UISeasonPassPurchasePopup::GetDefault()->Hide();
  if (UISeasonPassMissionPopup::GetDefault()) UISeasonPassMissionPopup::GetDefault()->Hide();
}

const std::string& UICashShopSeasonPassPanel::Id() {
  static const std::string id = kId;
  return id;
}

// A null child is stored as well, which clears the old pointer. The parent id is pushed before the
// bar is refreshed.
void UICashShopSeasonPassPanel::OnAttached(UI::Common::TopBar::UITopBar* child) {
  topBar_ = child;
  if (!child) return;
  child->PushParentId(Id());
  child->RefreshByParentId("");
  child->SetTitleByKey(kTitleKey);
}

// Closed by its own button or by the top bar's: the popups reading its
// records close with it.
void UICashShopSeasonPassPanel::Hide() {
  // With a context, Close takes over the closing. Without one the clean-up is run here and the
  // object is switched off by hand.
  if (Context()) {
    Close();
    return;
  }
  OnClose();
  if (sceneObject()) sceneObject()->SetActive(false);
}

// The countdown stops first, so no further page request comes from it while the screen closes.
void UICashShopSeasonPassPanel::OnClose() {
  countdownEnd_ = 0;
  ClosePopups();
  ClearEffectPool();
}

// Repeats the clean-up of OnClose for a screen destroyed without being closed. After a normal
// close the repeated steps find nothing left to do.
void UICashShopSeasonPassPanel::OnDestroy() {
  BaseUIView<UICashShopSeasonPassPanel>::OnDestroy();
  SingleInstance<UICashShopSeasonPassPanel>::Release(this);
  // The popups read this screen's records.
  ClosePopups();
  UnsubscribeProductList();
  EventReceiveReward.Remove(rewardToken_);
  ClearEffectPool();
}
