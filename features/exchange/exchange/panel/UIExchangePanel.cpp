/*
 * Builds the exchange window and runs its four tabs. OnShow reads the wanted tab and an optional
 * item to search for, runs InitControl and sets up the tab strip, and a tab choice then goes
 * through OnClickTab, which hides the other contents and shows the chosen one. InitControl has to
 * come before any tab choice, because OnClickTab checks the index against the _tabCount set there.
 * A listener keeps the tab locks up to date while the window is in use. OnHide and OnDisable both
 * remove it and close the popups and tooltips, so either may run first.
 */
#include "features/exchange/exchange/panel/UIExchangePanel.h"

#include <charconv>
#include <memory>

#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/exchange/exchange/content/UIExchangeContentBase.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/exchange/search/UIExchangeFilterMainPopup.h"
#include "features/exchange/exchange/search/UIExchangeFilterSubStatPopup.h"
#include "features/exchange/exchange/search/UIExchangeSearch.h"
#include "features/exchange/exchange/search/UIExchangeTooltip.h"
#include "features/exchange/sell/UIExchangePurchasePopup.h"
#include "features/exchange/sell/UIExchangeSell.h"
#include "features/exchange/sell/UIExchangeSettlement.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/FaceSlot.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UIScrollRectTabItem.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

constexpr const char* kSellContent = "exchange_sell";
constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;
constexpr int kEventOpen = 0, kEventClose = 1;
constexpr const char* kSettlementNotice = "exchange_notice";
constexpr int kBannerManualKey = 32;

// The strip stays inactive until its cell template and scroll view are both assigned, so it never
// becomes active with those references empty.
UIScrollViewTab* BuildTabStrip(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "TabStrip", {1200, 60}, {0, 300});
  root->SetActive(false);
  engine::ScrollRect* scroll = RecyclingRows::ScrollOver(*root, RecyclingRows::Axis::Across);
  // The tabs run from the strip's left edge.
  engine::RectTransform* rect = scroll->content();
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("Cell", rect);
  UIScrollRectTabItem::BuildTemplate(*cell);
  auto* strip = root->AddComponent<UIScrollViewTab>();
  strip->_uiviewTabItem = cell->GetComponent<UIScrollRectTabItem>();
  strip->_scrollRectTab = scroll;
  root->SetActive(true);
  return strip;
}

}  // namespace

UIExchangePanel* UIExchangePanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  UiParts::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, UITheme::IndigoPanel(0.08f));
  auto* panel = root.AddComponent<UIExchangePanel>();
  panel->_uiviewTab = BuildTabStrip(root.transform());
  // The order here is the tab order: OnClickTab uses the tab index directly as the index of the
  // content, and GetTabIndexByTabString lists its names in the same order. The fourth content is a
  // second settlement view, built with the extra flag. Moving one entry means changing the names
  // and ExchangeTabType as well.
  UIExchangeContentBase* contents[] = {
      UI::Exchange::UIExchangeSearch::Build(root.transform()),
      UIExchangeSell::Build(root.transform())->GetComponent<UIExchangeSell>(),
      UIExchangeSettlement::Build(root.transform())->GetComponent<UIExchangeSettlement>(),
      UIExchangeSettlement::Build(root.transform(), true)->GetComponent<UIExchangeSettlement>(),
  };
  for (UIExchangeContentBase* content : contents) {
    content->_UIExchangePanel = panel;
    panel->_uiviewContents.push_back(content);
  }
  panel->_buttonBanner =
      UiParts::CaptionButton(root.transform(), "BannerButton", {200, 50}, {520, -330}, UITheme::kIndigoButton,
                             "BannerButtonText", UITheme::kFontBody);
  panel->_toolTipTarget = UiParts::Rect(root.transform(), "ToolTipTarget", {10, 10}, {-300, 0});
  // This needs a loop of its own because the tooltip target is built only after the contents.
  for (UIExchangeContentBase* content : contents) content->_toolTipTarget = panel->_toolTipTarget;
  return panel;
}

// Accepts a tab name, matched with its case, or a number from 0 to 3, and falls back to the first
// tab. "Sell" gives 1 and "2" gives 2, while "2x", "7" and an empty string give 0.
int UIExchangePanel::GetTabIndexByTabString(const std::string& tabStr) {
  static const char* const kNames[] = {"Search", "Sell", "Settlement", "Record_Settlement"};
  for (int i = 0; i < 4; ++i) {
    if (tabStr == kNames[i]) return i;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(tabStr.data(), tabStr.data() + tabStr.size(), value);
  // from_chars stops at the first character that is not a digit without reporting an error, so the
  // end is compared too; that is what rejects "2x".
  if (error != std::errc() || end != tabStr.data() + tabStr.size() || value < 0 || value > 3) return 0;
  return value;
}

// At least one character must follow the scheme, the scheme must be in lower case, and an address
// containing a space, tab or line break is refused.
bool UIExchangePanel::IsAllowedBannerUrl(const std::string& url) {
  return url.size() > 8 && url.compare(0, 8, "https://") == 0 && url.find_first_of(" \t\r\n") == std::string::npos;
}

// Gives null for an index out of range as well as for an empty reference, so callers have one case
// to check.
UIExchangeContentBase* UIExchangePanel::Content(int index) const {
  if (index < 0 || index >= static_cast<int>(_uiviewContents.size())) return nullptr;
  return _uiviewContents[index].Get();
}

// The tab count is taken anew at every showing. The rest runs once, as a second pass would add
// another click listener to the banner button.
void UIExchangePanel::InitControl() {
  _tabCount = static_cast<int>(_tabNameKeys.size());
  if (_isInit) return;
  _isInit = true;
  URL_BANNER = GameSystemValueData::GetValueStringByKeystring("exchange_ad_url").str();
  for (const engine::Ref<UIExchangeContentBase>& content : _uiviewContents) {
    // The contents start hidden, so the first tab choice leaves just one of them active.
    if (content) content->sceneObject()->SetActive(false);
  }
  TutorialsFace& tutorials = TutorialsFace::Get();
  if (auto row = tutorials.FindFirstContentMapDataByContentType(kSellContent)) {
    _contentConditionMsg = tutorials.GetOpeningConditionString(row.get());
  }
  if (engine::Button* banner = _buttonBanner.Get()) {
    // The callbacks hold a Ref and test it before use, so one that arrives after the panel is gone
    // does nothing.
    const engine::Ref<UIExchangePanel> self(this);
    EngineEventExtensions::AddListener(banner->onClick, [self] { if (self) self->OnClickBanner(); },
                                       UISoundType::ButtonClick);
  }
}

// An open selling content locks nothing; otherwise the configured tab indexes are locked.
std::vector<int> UIExchangePanel::LockedTabs() const {
  return TutorialsFace::Get().IsOpenContentsByName(kSellContent) ? std::vector<int>() : _tabLockConditionIndexArray;
}

// The first argument is the tab index and the second, for the search tab, the item to search for.
// A missing argument, one of another type or an index out of range leads to tab 0.
void UIExchangePanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  sceneObject()->SetActive(true);
  InitControl();
  // An item left from an earlier showing must not start a search in this one.
  _searchInvenItem.reset();
  int initial = 0;
  if (!paramArray.empty()) {
    if (const int* tab = std::any_cast<int>(&paramArray[0])) initial = *tab;
    if (initial < 0 || initial >= static_cast<int>(_tabNameKeys.size())) initial = 0;
    // An item passed along with another tab is ignored, but one whose tab index was out of range
    // is still taken, as the index is 0 by now.
    if (paramArray.size() > 1 && initial == 0) {
      // The item comes as a plain pointer from a caller that outlives the
      // show, or as a shared copy the arguments own (a delayed show).
      const KVNFCopyClass::InvenItem* searched = nullptr;
      // any_cast matches the exact type, so a caller has to pass a pointer to const; a plain
      // InvenItem pointer would not be found.
      if (const auto* item = std::any_cast<const KVNFCopyClass::InvenItem*>(&paramArray[1])) searched = *item;
      if (const auto* owned = std::any_cast<std::shared_ptr<const KVNFCopyClass::InvenItem>>(&paramArray[1]))
        searched = owned->get();
      if (searched) {
        _searchInvenItem = std::make_unique<KVNFCopyClass::InvenItem>();
        _searchInvenItem->CopyEx(searched->record());
      }
    }
  }
  if (param) param->TitleStr = StringsFace::TextByCache("exchange_title");
  const std::vector<int> locked = LockedTabs();
  const engine::Ref<UIExchangePanel> self(this);
  auto onLocked = [self](int) {
    if (self) HudFace::Get().OpenTopMessage(self->_contentConditionMsg, kTopMessageSeconds, kTopMessageLayer);
  };
  if (UIScrollViewTab* tabs = _uiviewTab.Get()) {
    tabs->InitTab(&_tabNameKeys, [self](int index) { if (self) self->OnClickTab(index, false); }, initial, false,
                  &locked, onLocked);
  } else {
    // Without a tab strip nothing would call back with the initial tab, so it is chosen directly.
    OnClickTab(initial, false);
  }
  ListenContentConditions();
  if (UI::Exchange::ExchangeManager* exchange = UI::Exchange::ExchangeManager::Get()) {
    exchange->SendUIInteractionPushFromExchange(kEventOpen);
  }
  // Set at every showing rather than once after the panel's first start:
  // hiding clears the shared position, so a panel shown again would open its
  // tooltips at the default place otherwise.
  if (_toolTipTarget) TooltipsFace::Get().SetTooltipPosition(_toolTipTarget->transform()->position());
}

// While enabled the panel follows the selling content's opening: the
// locked tabs are set again on every change.
void UIExchangePanel::ListenContentConditions() {
  // A nonzero token means the panel is already listening. OnEnable and OnShow can therefore both
  // call this during one showing without registering twice.
  if (conditionListener_ || !FaceSlot<TutorialsFace>::IsProvided()) return;
  const engine::Ref<UIExchangePanel> self(this);
  conditionListener_ = TutorialsFace::Get().AddContentsMapConditionListener([self] {
    if (!self || !self->_uiviewTab) return;
    // The locks are worked out again at each change; once the content is open the list is empty,
    // which unlocks the tabs.
    const std::vector<int> now = self->LockedTabs();
    self->_uiviewTab->SetAllLockTabCondition(&now);
  });
}

void UIExchangePanel::StopListeningContentConditions() {
  if (conditionListener_ && FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RemoveContentsMapConditionListener(conditionListener_);
  }
  // The token is cleared even when the service is no longer there to take it back, so a later
  // enable can register again.
  conditionListener_ = 0;
}

void UIExchangePanel::OnEnable() {
  // At the very first showing the panel is not yet initialised, and OnShow starts the listening
  // itself after InitControl.
  if (_isInit) ListenContentConditions();
}

// However the window goes out of sight, its tooltips and popups go with it:
// none stays over the screen that replaces it.
void UIExchangePanel::OnDisable() {
  StopListeningContentConditions();
  // The panel can be disabled when the tooltip service is no longer provided, so it is checked
  // before use.
  if (FaceSlot<TooltipsFace>::IsProvided()) {
    TooltipsFace& tooltips = TooltipsFace::Get();
    tooltips.ClearTooltipPosition();
    tooltips.HideAllTooltip();
  }
  UI::Exchange::UIExchangeFilterMainPopup::CloseAll(true);
  UI::Exchange::UIExchangeFilterSubStatPopup::CloseAll(true);
  UI::Exchange::UIExchangeTooltip::CloseAll(true);
  UIExchangePurchasePopup::CloseAll(true);
  UIExchangeNumpad::ReleaseDefault();
}

// Repeats the clean-up of OnDisable and also reports the closing to the server and resets the
// panel. The second of the two calls finds the listener token at 0 and skips the removal.
void UIExchangePanel::OnHide(ShowUIContentsParam* /*param*/) {
  StopListeningContentConditions();
  UIExchangeNumpad::ReleaseDefault();
  UI::Exchange::UIExchangeFilterMainPopup::CloseAll(true);
  UI::Exchange::UIExchangeFilterSubStatPopup::CloseAll(true);
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.ClearTooltipPosition();
  tooltips.HideAllTooltip();
  UI::Exchange::UIExchangeTooltip::CloseAll(true);
  UIExchangePurchasePopup::CloseAll(true);
  if (UI::Exchange::ExchangeManager* exchange = UI::Exchange::ExchangeManager::Get()) {
    exchange->SendUIInteractionPushFromExchange(kEventClose);
  }
  ReleaseDefault();
}

// The refresh flag is needed because choosing the current tab again would otherwise return early.
void UIExchangePanel::OnRefresh() { OnClickTab(_tabIndex, true); }

void UIExchangePanel::OnClickTab(int index, bool isRefresh) {
  if (index < 0 || index >= _tabCount) return;
  _prevTabIndex = _tabIndex;
  _tabIndex = index;
  if (_uiviewTab) {
    // The settlement notice is updated before the early return, so even a click on the current tab
    // refreshes it.
    _uiviewTab->SetActiveNotice(static_cast<int>(ExchangeTabType::Settlement),
                                HudFace::Get().GetNoticeState(kSettlementNotice));
  }
  if (_prevTabIndex == _tabIndex && !isRefresh) return;
  for (int i = 0; i < static_cast<int>(_uiviewContents.size()); ++i) {
    UIExchangeContentBase* content = _uiviewContents[i].Get();
    if (!content) continue;
    if (i != _tabIndex) {
      // Every other content gets OnHide, including those that were not showing: going from tab 0
      // to tab 2 calls it on 0, 1 and 3. A content's OnHide must therefore cope with being called
      // repeatedly.
      content->OnHide();
      content->sceneObject()->SetActive(false);
      continue;
    }
    // The content is active before its OnShow runs.
    content->sceneObject()->SetActive(true);
    std::vector<std::any> args;
    if (i == 0 && _searchInvenItem) {
      // The item waits in the panel until the search has it.
      const KVNFCopyClass::InvenItem* item = _searchInvenItem.get();
      args.emplace_back(item);
      content->OnShow(args);
      // The search gets a plain pointer that is valid only during its OnShow, so it must not keep
      // it. Returning to the tab later shows it without an item.
      _searchInvenItem.reset();
      continue;
    }
    content->OnShow(args);
  }
}

void UIExchangePanel::OnClickBanner() {
  // The setting may hold the word "null" in place of an address, which counts as no banner link.
  if (URL_BANNER.empty() || URL_BANNER == "null") return;
  // A downloaded address goes to the browser only as an https link.
  if (!IsAllowedBannerUrl(URL_BANNER)) return;
  PlatformFace& platform = PlatformFace::Get();
  platform.WriteDefaultManualKey(kBannerManualKey);
  platform.OpenURL(URL_BANNER);
}

void UIExchangePanel::ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& invenItem,
                                                  std::function<void()> onCloseEvent) {
  auto* sell = dynamic_cast<UIExchangeSell*>(Content(static_cast<int>(ExchangeTabType::Sell)));
  // The cast gives null for a missing content too, so this one test covers a wrong tab, a missing
  // content and one of another class.
  if (_tabIndex != static_cast<int>(ExchangeTabType::Sell) || !sell) {
    // Registration is offered on the Sell tab only: the tooltip's flow ends.
    if (onCloseEvent) onCloseEvent();
    return;
  }
  // The popup shares ownership of an item of its own, because the caller's reference need not last
  // as long as the popup.
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(invenItem.record());
  sell->ShowRegistPopup(UIExchangeNumpad::Mode::Regist, item, std::move(onCloseEvent));
}

// Reads the object's own active flag, the one OnShow sets, and counts a panel without a scene
// object as not shown.
bool UIExchangePanel::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }
