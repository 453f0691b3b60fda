/*
 * Runs the cash shop screen from opening to release. OnShow asks the manager for the active pages;
 * the answer reaches OnActivationPages, which rebuilds the tab groups, picks a page, selects its
 * tab and requests its products. The product answer fires the refresh event and has the control
 * show the page, and later refreshes come back in through RefreshPage. Tabs, pages and red dots
 * all read two static maps, which MakeTabDicData must have filled first. Callbacks hold a Ref to
 * the panel and test it, because they can run after the panel is gone.
 */
#include "features/cashshop/ui/UICashShopPanel.h"

#include "data/rows/GameCashShopPageItemData.h"
#include "data/rows/GameCashShopUITabKeyData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashItemDailyFreePopup.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashItemAdFreePopup.h"
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "features/cashshop/ui/UICashShopPanel_Control.h"
#include "features/cashshop/ui/UICashShopPurchasePopup.h"
#include "features/cashshop/ui/UIDailyFreeRewardInfoPopup.h"
#include "features/cashshop/ui/UILeftIndexList.h"
#include "platform/web/UIGuideButton.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr const char* kUICashShopPanelTag = "cashshop";

void SetCashShopCanvas(bool isView) {
  if (UIManager* ui = UIManager::Instance()) ui->SetViewCanvas(UICanvasType::CashShop, isView, MirelActiveStatus::None);
}
}  // namespace

// Lookups take two steps, from tab index to tab key and from tab key to group. Both maps are
// static, so they belong to no single panel and outlive it unless cleared.
std::map<int, UICashShopPanel::GroupInfo> UICashShopPanel::_categoryGroupDic;
std::map<int, int> UICashShopPanel::_categoryIndexDic;

UICashShopPanel* UICashShopPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while it is assembled, so the panel is not enabled before its
  // references are set; the state it came with is restored at the end.
  root.SetActive(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  engine::SceneObject* blur = UiParts::Rect(root.transform(), "BlurBackground", {1280, 720}, {0, 0});
  auto* raw = blur->AddComponent<engine::RawImage>();
  engine::Image* black =
      UiParts::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.07f));
  auto* panel = root.AddComponent<UICashShopPanel>();
  panel->root = &root;
  panel->background = raw;
  panel->backdrop = black->sceneObject();
  panel->tabStrip = UIScrollViewTab::Build(root.transform(), {1240, 56}, {0, 290});
  engine::SceneObject* side = UiParts::Rect(root.transform(), "Control", {1280, 560}, {0, -40});
  auto* control = side->AddComponent<UICashShopPanel_Control>();
  // Panel and control refer to each other: the panel forwards tab changes and answers to the
  // control, and the control reaches the screen through this field.
  control->_panel = panel;
  control->_uiLeftIndexList = UILeftIndexList::Build(side->transform(), {230, 540}, {-515, 0});
  engine::SceneObject* host = UiParts::Rect(side->transform(), "PageContents", {1000, 540}, {120, 0});
  auto* contents = host->AddComponent<UICashShopPageContents>();
  contents->contentRoot = UiParts::Rect(host->transform(), "ContentRoot", {1000, 540}, {0, 0})->transform();
  contents->poolRoot = UiParts::Rect(host->transform(), "PoolRoot", {10, 10}, {0, 0})->transform();
  // Whatever is parked under an inactive parent stays hidden without being switched off itself.
  contents->poolRoot->sceneObject()->SetActive(false);
  control->_panelPageContents = contents;
  control->_panelConditionBoard = UICashShopPageConditionBoard::Build(host->transform());
  panel->control = control;
  panel->pageContents = contents;
  panel->conditionBoard = control->_panelConditionBoard;
  panel->probLabel = UiParts::RichLabel(root.transform(), "ProbInfo", {400, 30}, {380, -335}, 16);
  engine::Button* guide =
      UiParts::CaptionButton(root.transform(), "ProbGuide", {36, 30}, {600, -335},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall);
  auto* guideButton = guide->sceneObject()->AddComponent<UI::Common::Guide::UIGuideButton>();
  guideButton->_buttonBackground = guide;
  panel->probGuideButton = guideButton;
  root.SetActive(wasActive);
  return panel;
}

// Pages and types are parallel lists matched by position, and the first row listing the page
// decides. With pages {5, 6} and types {2}, page 5 gives 2 and page 6 gives 0, as it has no type
// beside it.
int UICashShopPanel::PageTypeOf(int page) {
  for (const auto& tab : GameCashShopUITabKeyData::GetCache()) {
    if (!tab || !tab->pages) continue;
    const std::vector<int>& pages = *tab->pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (pages[i] != page) continue;
      return tab->pageTypes && i < tab->pageTypes->size() ? (*tab->pageTypes)[i] : 0;
    }
  }
  return 0;
}

// The hierarchy is asked, so a panel under an inactive parent counts as not shown even when its
// own object is active.
bool UICashShopPanel::IsShow() const { return sceneObject() && sceneObject()->activeInHierarchy(); }

int UICashShopPanel::CurrentPage() const {
  UICashShopPanel_Control* side = control.Get();
  return side ? side->CurrentPage() : 0;
}

void UICashShopPanel::InitOnce() {
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(probLabel.Get(), StringsFace::TextByCache("cash_ui_prob_info"));
  if (UI::Common::Guide::UIGuideButton* guide = probGuideButton.Get()) {
    guide->Set(GameSystemValueData::GetValueStringByKeystring(NullableString("prob_info_webView_key")).str());
  }
}

void UICashShopPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  InitOnce();
  // The tab rows and the cell preload rows are read once per run.
  if (GameCashShopUITabKeyData::GetCache().empty()) GameCashShopUITabKeyData::ReadAll();
  if (GameCashShopPageItemData::CachedData.Rows().empty()) GameCashShopPageItemData::ReadAll();
  SetCashShopCanvas(true);
  // Kept for later, since the page these arguments name can only be checked once the active pages
  // have been answered.
  _paramArray = paramArray;
  if (param) param->TitleStr = StringsFace::TextByCache("storeUI_store");
  if (engine::RawImage* image = background.Get()) {
    // A capture that yields no texture leaves the image with the one it already had.
    if (engine::Texture2D* blur = InputCameraFace::Get().CaptureBlurBackGroundImage()) image->SetTexture(blur);
    image->sceneObject()->SetActive(true);
  }
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager) return;
  const engine::Ref<UICashShopPanel> self(this);
  manager->SendActivationPageCount([self] {
    if (self) self->OnActivationPages();
  });
}

void UICashShopPanel::OnActivationPages() {
  // Activation waits for the answer rather than happening in OnShow, so the tabs are built from
  // known active pages.
  sceneObject()->SetActive(true);
  // The groups come before the red dots and the tab selection, as both read them.
  MakeTabDicData();
  RefreshNoticeGroupTab();
  EngineEventExtensions::Play(UISoundType::WindowOpen);
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager) return;
  int page = manager->GetFirstActiaionPage();
  // The argument counts only if it is alone, holds an int and names an active page; anything else
  // falls back to the first active page. The pointer form of any_cast gives null for another type
  // instead of throwing.
  if (_paramArray.size() == 1) {
    const int* asked = std::any_cast<int>(&_paramArray[0]);
    if (asked && manager->IsActivationPage(*asked)) page = *asked;
  }
  // Set before a tab is selected, because OnValueChangedCategoryTab passes this page on to the
  // control.
  _curPage = page;
  // The map runs in index order, so if several tabs list the page, the one with the lowest index
  // is opened.
  for (const auto& [index, key] : _categoryIndexDic) {
    const GroupInfo& group = _categoryGroupDic[key];
    if (!group.ContentsPage(page)) continue;
    if (group.categoryIndex >= 0 && page > 0) {
      UIScrollViewTab* strip = tabStrip.Get();
      // A strip that already has its tabs is only moved to the wanted one; otherwise the tabs are
      // created with that index as the initial one.
      if (strip && strip->IsInitTab()) OnValueChangedCategoryTab(group.categoryIndex);
      else InitCategoryTab(group.categoryIndex);
    }
    break;
  }
  if (page == 0) engine::Log::Info(kUICashShopPanelTag, "the cash shop has no active page");
  SendProductList(page);
}

void UICashShopPanel::MakeTabDicData() {
  _categoryGroupDic.clear();
  _categoryIndexDic.clear();
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  int i = 0;
  for (const auto& tab : GameCashShopUITabKeyData::GetCache()) {
    if (!tab) continue;
    // Only rows that exist are numbered, so rows A, null, B get the indexes 0 and 1.
    // InitCategoryTab skips the same rows, which keeps titles and groups aligned.
    _categoryIndexDic[i] = tab->key;
    GroupInfo& group = _categoryGroupDic[tab->key];
    group = GroupInfo{};
    group.categoryIndex = i;
    // A row without pages walks this empty list and still gets its tab, with an empty group.
    const std::vector<int> none;
    const std::vector<int>& pages = tab->pages ? *tab->pages : none;
    for (std::size_t j = 0; j < pages.size(); ++j) {
      if (!manager || !manager->IsActivationPage(pages[j])) continue;
      group.PageList.push_back(pages[j]);
      // The type is read at the page's position in the row, not in the filtered list. With pages
      // {5, 6}, types {2, 4} and only 6 active, the group holds page 6 with type 4. Pushing 0 for
      // an absent type keeps both lists the same length.
      group.PageTypeList.push_back(tab->pageTypes && j < tab->pageTypes->size() ? (*tab->pageTypes)[j] : 0);
    }
    ++i;
  }
}

void UICashShopPanel::InitCategoryTab(int initIndex) {
  UIScrollViewTab* strip = tabStrip.Get();
  if (!strip) return;
  std::vector<std::string> titles;
  for (const auto& tab : GameCashShopUITabKeyData::GetCache()) {
    if (tab) titles.push_back(tab->title.str());
  }
  const engine::Ref<UICashShopPanel> self(this);
  strip->InitTab(
      &titles,
      [self](int index) {
        if (self) self->OnValueChangedCategoryTab(index);
      },
      initIndex, false, nullptr, nullptr);
}

void UICashShopPanel::OnValueChangedCategoryTab(int index) {
  currentCategoryIndex = index;
  const auto it = _categoryIndexDic.find(index);
  // An index without a group leaves the left list as it is; the strip still marks the tab below.
  if (UICashShopPanel_Control* side = control.Get(); side && it != _categoryIndexDic.end()) {
    side->Show(it->second, _curPage);
  }
  // The strip marks the tab without calling back a second time.
  if (UIScrollViewTab* strip = tabStrip.Get()) strip->SetActiveTab(index, true);
}

// The page is captured by value, so the answer shows the page that was asked for, whatever
// `_curPage` holds by then. Listeners of the refresh event run before the page list is shown.
void UICashShopPanel::SendProductList(int page) {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager) return;
  const engine::Ref<UICashShopPanel> self(this);
  manager->SendProductList(
      page,
      [self, page] {
        if (!self) return;
        self->_onRefreshEvent.Invoke();
        if (UICashShopPanel_Control* side = self->control.Get()) side->ShowPageList(page);
      },
      nullptr, kAdKeyPurchaseItem);
}

void UICashShopPanel::RefreshNoticeGroupTab() {
  UIScrollViewTab* strip = tabStrip.Get();
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  if (!strip) return;
  for (const auto& [index, key] : _categoryIndexDic) {
    const GroupInfo& group = _categoryGroupDic[key];
    // A group without active pages, or an absent notice manager, turns the dot off rather than
    // leaving its last state.
    strip->SetActiveNotice(index, notices && !group.PageList.empty() && notices->GetNoticeStateByCashShopPage(group.PageList));
  }
}

void UICashShopPanel::NoticeUpdate() {
  RefreshNoticeGroupTab();
  if (UICashShopPanel_Control* side = control.Get()) side->NoticeUpdate();
}

void UICashShopPanel::OnRefresh() {
  RefreshNoticeGroupTab();
  RefreshPage();
}

void UICashShopPanel::RefreshPage() {
  RefreshNoticeGroupTab();
  const int page = CurrentPage();
  // Page 0 means that no left-list cell is selected, so there is nothing to ask for.
  if (page != 0) SendProductList(page);
}

// The token is what RemoveRefreshEvent takes. OnHide clears every listener, so a subscription
// lasts only until the screen is left and must be made again after that.
engine::EventToken UICashShopPanel::AddOnRefreshEvent(std::function<void()> callback) {
  return _onRefreshEvent.Add(std::move(callback));
}

void UICashShopPanel::ShowCashItemPopup(int uid) {
  // Held in a Ref because SetData may close the popup; the second test of the reference then
  // notices a popup that no longer exists before touching its object.
  const engine::Ref<CashItemPackagePopup> popup(CashItemPackagePopup::CreateOrGetDefault());
  if (!popup) return;
  popup->SetData(uid);
  // A product that cannot be bound closes the popup at once.
  if (popup && popup->sceneObject()->activeSelf()) popup->Show();
}

void UICashShopPanel::ShowDailyFreePopup(int groupKey) {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  // The group is looked up by key at the moment of opening, and an unknown key opens nothing.
  const MirelCashShopManager::CashShopItemInfo* group = manager ? manager->GetCashShopItemInfoByGroupKey(groupKey) : nullptr;
  if (!group) return;
  CashItemDailyFreePopup* popup = CashItemDailyFreePopup::CreateOrGetDefault();
  if (!popup) return;
  const engine::Ref<UICashShopPanel> self(this);
  // A popup closed by the panel's own hide asks for no page of a hidden panel.
  popup->Show(*group, [self](bool isRefresh) {
    if (self && isRefresh && self->IsShow()) self->RefreshPage();
  });
}

void UICashShopPanel::ShowAdFreePopup(int uid) {
  UICashItemAdFreePopup* popup = UICashItemAdFreePopup::CreateOrGetDefault();
  if (!popup) return;
  const engine::Ref<UICashShopPanel> self(this);
  popup->Show(uid, [self](bool isRefresh) {
    // The products are requested again only if the popup reports a change and the panel is still
    // on screen.
    if (self && isRefresh && self->IsShow()) self->RefreshPage();
  });
}

void UICashShopPanel::ShowDailyFreeInfoPopup(const MirelCashShopManager::CashShopItem& item) {
  if (UIDailyFreeRewardInfoPopup* popup = UIDailyFreeRewardInfoPopup::Open()) popup->Show(item);
}

void UICashShopPanel::OnHide(ShowUIContentsParam* /*param*/) {
  SetCashShopCanvas(false);
  // Deactivation comes before the popups are hidden: IsShow() is then false, so their closing
  // callbacks request no products for a screen being left.
  sceneObject()->SetActive(false);
  if (engine::SceneObject* rootObject = root.Get()) engine::Tween::Cancel(rootObject);
  _onRefreshEvent.Clear();
  // Each popup leaves through its own hide, so what it set up outside itself
  // goes with it (the shared tooltip position, a warning over the package).
  if (CashItemPackagePopup* package = CashItemPackagePopup::GetDefault()) package->Hide();
  // GetDefault is used here, where the Show methods use CreateOrGetDefault, and a popup that does
  // not exist is skipped.
  if (CashItemDailyFreePopup* dailyFree = CashItemDailyFreePopup::GetDefault()) dailyFree->Hide();
  if (UICashItemAdFreePopup* adFree = UICashItemAdFreePopup::GetDefault()) adFree->Hide();
  UIDailyFreeRewardInfoPopup::CloseOpen();
  if (UICashShopItemDetailPopup* detail = UICashShopItemDetailPopup::GetDefault()) detail->Close();
  if (UICashShopPurchasePopup::IsOpened()) UICashShopPurchasePopup::CloseAll(false);
  if (UICashShopPageContents* contents = pageContents.Get()) contents->Hide();
  StopAllRoutines();
  // Last, because everything above still uses the panel's own fields.
  ReleaseDefault();
}

void UICashShopPanel::OnEnable() {
  // The subscription outlives a disable and ends in OnDestroy. Without this flag a second enable
  // would subscribe again and overwrite the token, leaving the first subscription with no way to
  // remove it.
  if (_subscribed) return;
  _subscribed = true;
  const engine::Ref<UICashShopPanel> self(this);
  _noticeToken = MirelNoticeManager::SubscribeNoticeInfo(
      [self](Data::Notice::TargetNoticeInfo*) {
        if (self) self->NoticeUpdate();
      },
      true);
}

void UICashShopPanel::OnDisable() {
  // Runs on every disable, including the deactivation in OnHide, so the manager's lists have to be
  // requested anew at the next opening.
  if (MirelCashShopManager* manager = MirelCashShopManager::Get()) manager->Clear();
}

void UICashShopPanel::OnDestroy() {
  if (_subscribed) MirelNoticeManager::UnsubscribeNoticeInfo(_noticeToken);
  _subscribed = false;
  // The maps are static and do not go with the panel, so they are emptied by hand to leave no
  // groups of a closed screen behind.
  _categoryGroupDic.clear();
  _categoryIndexDic.clear();
}
