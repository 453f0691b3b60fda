#include "features/cashshop/ui/UICashShopPanel.h"

#include "data/rows/GameCashShopPageItemData.h"
#include "data/rows/GameCashShopUITabKeyData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/cashshop/ui/CashItemDailyFreePopup.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/CashShopUiParts.h"
#include "features/cashshop/ui/UICashItemAdFreePopup.h"
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "services/StringsFace.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"

namespace {
using P = CashShopUiParts;
constexpr const char* kTag = "cashshop";
}  // namespace

UICashShopPanel* UICashShopPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  P::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, 0.07f);
  auto* panel = root.AddComponent<UICashShopPanel>();
  engine::SceneObject* host = P::Rect(root.transform(), "PageContents", {1240, 560}, {0, -40});
  auto* contents = host->AddComponent<UICashShopPageContents>();
  contents->contentRoot = P::Rect(host->transform(), "ContentRoot", {1240, 560}, {0, 0})->transform();
  contents->poolRoot = P::Rect(host->transform(), "PoolRoot", {10, 10}, {0, 0})->transform();
  contents->poolRoot->sceneObject()->SetActive(false);
  panel->pageContents = contents;
  panel->conditionBoard = UICashShopPageConditionBoard::Build(root.transform());
  return panel;
}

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

bool UICashShopPanel::IsShow() const { return sceneObject() && sceneObject()->activeInHierarchy(); }

void UICashShopPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  sceneObject()->SetActive(true);
  // The tab rows and the cell preload rows are read once per run.
  if (GameCashShopUITabKeyData::GetCache().empty()) GameCashShopUITabKeyData::ReadAll();
  if (GameCashShopPageItemData::CachedData.Rows().empty()) GameCashShopPageItemData::ReadAll();
  if (param) param->TitleStr = StringsFace::TextByCache("cash_ui_title");
  int asked = 0;
  const bool hasAsked = paramArray.size() == 1 && std::any_cast<int>(&paramArray[0]);
  if (hasAsked) asked = *std::any_cast<int>(&paramArray[0]);
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager) return;
  const engine::Ref<UICashShopPanel> self(this);
  manager->SendActivationPageCount([self, asked, hasAsked] {
    if (self) self->OnActivationPages(asked, hasAsked);
  });
}

void UICashShopPanel::OnActivationPages(int askedPage, bool asked) {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager) return;
  const int page = asked && manager->IsActivationPage(askedPage) ? askedPage : manager->GetFirstActiaionPage();
  if (page == 0) {
    engine::Log::Info(kTag, "the cash shop has no active page");
    return;
  }
  SendProductList(page);
}

void UICashShopPanel::SendProductList(int page) {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager) return;
  _currentPage = page;
  const engine::Ref<UICashShopPanel> self(this);
  manager->SendProductList(page, [self, page] {
    if (!self) return;
    self->refreshEvent_.Invoke();
    self->ShowPageList(page);
  });
}

void UICashShopPanel::ShowPageList(int page) {
  if (UICashShopPageConditionBoard* board = conditionBoard.Get()) board->SetData(page);
  if (UICashShopPageContents* contents = pageContents.Get()) contents->Show(PageTypeOf(page), page);
}

void UICashShopPanel::RefreshPage() {
  if (_currentPage != 0) SendProductList(_currentPage);
}

engine::EventToken UICashShopPanel::AddOnRefreshEvent(std::function<void()> callback) {
  return refreshEvent_.Add(std::move(callback));
}

void UICashShopPanel::ShowCashItemPopup(int uid) {
  const engine::Ref<CashItemPackagePopup> popup(CashItemPackagePopup::CreateOrGetDefault());
  if (!popup) return;
  popup->SetData(uid);
  // A product that cannot be bound closes the popup at once.
  if (popup && popup->sceneObject()->activeSelf()) popup->Show();
}

void UICashShopPanel::ShowDailyFreePopup(int groupKey) {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  const MirelCashShopManager::CashShopItemInfo* group = manager ? manager->GetCashShopItemInfoByGroupKey(groupKey) : nullptr;
  if (!group) return;
  CashItemDailyFreePopup* popup = CashItemDailyFreePopup::CreateOrGetDefault();
  if (!popup) return;
  const engine::Ref<UICashShopPanel> self(this);
  popup->Show(*group, [self](bool isRefresh) {
    if (self && isRefresh) self->RefreshPage();
  });
}

void UICashShopPanel::ShowAdFreePopup(int uid) {
  UICashItemAdFreePopup* popup = UICashItemAdFreePopup::CreateOrGetDefault();
  if (!popup) return;
  const engine::Ref<UICashShopPanel> self(this);
  popup->Show(uid, [self](bool isRefresh) {
    if (self && isRefresh) self->RefreshPage();
  });
}

void UICashShopPanel::ShowDailyFreeInfoPopup(const MirelCashShopManager::CashShopItem& item) {
  engine::Log::Info(kTag, "the daily-free information of {} is not built yet", item.uid);
}

void UICashShopPanel::OnHide(ShowUIContentsParam* /*param*/) {
  refreshEvent_.Clear();
  if (CashItemPackagePopup::GetDefault()) CashItemPackagePopup::ReleaseDefault();
  if (CashItemDailyFreePopup::GetDefault()) CashItemDailyFreePopup::ReleaseDefault();
  if (UICashItemAdFreePopup::GetDefault()) UICashItemAdFreePopup::ReleaseDefault();
  if (UICashShopPageContents* contents = pageContents.Get()) contents->Hide();
  ReleaseDefault();
}

void UICashShopPanel::OnDisable() {
  if (MirelCashShopManager* manager = MirelCashShopManager::Get()) manager->Clear();
}
