/*
 * Shows the manager's products as a horizontal list of recycled monthly slots. Start creates the
 * list at the end of the first frame; Show and RefreshPageInfo start a routine that waits for that
 * list and then sizes it from the manager's product count. The list calls back into UpdateItem,
 * which reads the product from the manager by index, so the page keeps no products of its own.
 * `_updateRoutine` holds the one fill in progress and is empty otherwise.
 */
#include "features/cashshop/ui/UICashShopPageMonthlyPack.h"

#include "data/rows/GameCashCategoryData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPageMonthlyItem.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

namespace {
constexpr const char* kUICashShopPageMonthlyPackTag = "cashshop";
}  // namespace

UICashShopPageMonthlyPack* UICashShopPageMonthlyPack::BuildTemplate(engine::SceneObject& root) {
  engine::SceneObject* area =
      UiParts::ListArea(root.transform(), "ScrollArea", {1180, 420}, {0, -20}, UiParts::Flow::Right)->sceneObject();
  auto* page = root.AddComponent<UICashShopPageMonthlyPack>();
  page->scrollArea = area->GetComponent<engine::ScrollRect>();
  page->cellTemplate = UICashShopPageMonthlyItem::Build(root.transform());
  page->tooltipAnchor = UiParts::Rect(root.transform(), "TooltipAnchor", {10, 10}, {0, 0})->transform();
  // The template only serves as the pattern for the list's cells; left active it would appear as
  // an extra slot beside them.
  page->cellTemplate->sceneObject()->SetActive(false);
  return page;
}

void UICashShopPageMonthlyPack::Awake() {
  if (_isInit) return;
  _isInit = true;
  if (cellTemplate) cellTemplate->sceneObject()->SetActive(false);
}

void UICashShopPageMonthlyPack::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    if (!_uiCashShopItemList && scrollArea && cellTemplate) {
      _uiCashShopItemList = RecyclingRows::Horizontal<UICashShopPageMonthlyItem>(
          scrollArea.Get(), cellTemplate.Get(),
          [this](int index, UICashShopPageMonthlyItem* cell) { UpdateItem(index, cell); }, 16.0f);
      _uiCashShopItemList->MakeList(0);
    }
    co_await engine::NextFrame();
    if (tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(tooltipAnchor->position());
  });
}

void UICashShopPageMonthlyPack::Show(int targetPage) {
  _curPage = targetPage;
  if (!GameCashCategoryData::Find(targetPage)) {
    engine::Log::Error(kUICashShopPageMonthlyPackTag, "Not found GameCashCategoryData : page - {}", targetPage);
    return;
  }
  RefreshPageInfo();
}

void UICashShopPageMonthlyPack::Hide() {
  if (_uiCashShopItemList) _uiCashShopItemList->MakeList(0);
  // A fill still waiting for its frame would otherwise put the products back after the list was
  // emptied.
  StopRoutine(_updateRoutine);
  _updateRoutine = engine::RoutineHandle();
}

void UICashShopPageMonthlyPack::RefreshPageInfo() {
  // Dropping the earlier routine keeps at most one fill pending: Show followed by RefreshPageInfo
  // in the same frame ends in a single MakeList.
  StopRoutine(_updateRoutine);
  _updateRoutine = StartRoutine(UpdateData());
}

engine::Routine UICashShopPageMonthlyPack::UpdateData() {
  co_await engine::NextFrame();
  while (!_uiCashShopItemList) co_await engine::NextFrame();
  // One cell per product of the list, indexed in the same list (products
  // sharing a daily-free group would otherwise be left out).
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  _uiCashShopItemList->MakeList(manager ? manager->CashShopItemCount() : 0);
  // IsUpdating() reads this handle, so it is emptied once the list has its cells.
  _updateRoutine = engine::RoutineHandle();
}

void UICashShopPageMonthlyPack::UpdateItem(int index, UICashShopPageMonthlyItem* cell) {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  // The index is checked against the manager's count at this moment, which can differ from the
  // count the list was made with.
  if (!cell || !manager || index < 0 || index >= manager->CashShopItemCount()) return;
  cell->SetData(index, manager->GetCashShopItemByIndex(index), nullptr, nullptr);
}
