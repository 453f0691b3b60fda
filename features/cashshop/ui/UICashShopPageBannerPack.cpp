/*
 * Fills a horizontal list of banner cells from the manager's product groups. Start makes the list
 * once, while Show and later refreshes run UpdateData, which waits for it and sets the row count;
 * the list then binds its cells through UpdateItem. Hide empties the list and stops a refresh
 * still waiting.
 */
#include "features/cashshop/ui/UICashShopPageBannerPack.h"

#include "data/rows/GameCashCategoryData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopItem.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

namespace {
constexpr const char* kUICashShopPageBannerPackTag = "cashshop";
constexpr float kUICashShopPageBannerPackSpacing = 16.0f;
}  // namespace

UICashShopPageBannerPack* UICashShopPageBannerPack::BuildTemplate(engine::SceneObject& root) {
  engine::SceneObject* area =
      UiParts::ListArea(root.transform(), "ScrollArea", {1180, 460}, {0, -10}, UiParts::Flow::Right)->sceneObject();
  auto* page = root.AddComponent<UICashShopPageBannerPack>();
  page->scrollArea = area->GetComponent<engine::ScrollRect>();
  page->cellTemplate = UICashShopItem::Build(root.transform());
  return page;
}

void UICashShopPageBannerPack::Awake() {
  // The template is only a pattern for the list's cells and must not appear as a banner itself.
  if (cellTemplate) cellTemplate->sceneObject()->SetActive(false);
}

void UICashShopPageBannerPack::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    if (_list || !scrollArea || !cellTemplate) co_return;
    _list = RecyclingRows::Horizontal<UICashShopItem>(
        scrollArea.Get(), cellTemplate.Get(), [this](int index, UICashShopItem* cell) { UpdateItem(index, cell); },
        kUICashShopPageBannerPackSpacing);
    _list->MakeList(0);
  });
}

void UICashShopPageBannerPack::Show(int targetPage) {
  _curPage = targetPage;
  if (!GameCashCategoryData::Find(targetPage)) {
    engine::Log::Error(kUICashShopPageBannerPackTag, "Not found GameCashCategoryData : page - {}", targetPage);
    return;
  }
  RefreshPageInfo();
}

void UICashShopPageBannerPack::Hide() {
  if (_list) _list->MakeList(0);
  StopRoutine(_updateRoutine);
  _updateRoutine = engine::RoutineHandle();
  sceneObject()->SetActive(false);
}

void UICashShopPageBannerPack::RefreshPageInfo() {
  // Stopping the earlier refresh first means that at most one is waiting, however often this is
  // called.
  StopRoutine(_updateRoutine);
  _updateRoutine = StartRoutine(UpdateData());
}

engine::Routine UICashShopPageBannerPack::UpdateData() {
  // This wait also lets RefreshPageInfo store the handle before the last line here clears it.
  co_await engine::NextFrame();
  while (!_list) co_await engine::NextFrame();
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  _list->MakeList(manager ? manager->CashShopItemInfoCount() : 0);
  _updateRoutine = engine::RoutineHandle();
}

void UICashShopPageBannerPack::UpdateItem(int index, UICashShopItem* cell) {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  const MirelCashShopManager::CashShopItemInfo* group = manager ? manager->GetCashShopItemInfoByIndex(index) : nullptr;
  // The row index is also the group index. A group that is gone or empty leaves the cell as it
  // was, and front() is never reached on an empty list.
  if (!cell || !group || group->cashShopItemList.empty()) return;
  cell->SetData(index, group->cashShopItemList.front());
}
