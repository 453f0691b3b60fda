#include "features/cashshop/ui/UICashShopPageLoaderMonthlyPack.h"

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPageItemLoader.h"
#include "features/cashshop/ui/UICashShopPageMonthlyItem.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"

UICashShopPageLoaderMonthlyPack* UICashShopPageLoaderMonthlyPack::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageLoaderMonthlyPack>();
  BuildParts(root, *page);
  page->tooltipAnchor = UiParts::Rect(root.transform(), "TooltipAnchor", {10, 10}, {0, 0})->transform();
  return page;
}

// The list is made at the end of the first frame; a frame later the
// tooltips take the page's anchor.
void UICashShopPageLoaderMonthlyPack::Start() {
  UICashShopPageLoaderPack::Start();
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    if (engine::Transform* anchor = tooltipAnchor.Get()) TooltipsFace::Get().SetTooltipPosition(anchor->position());
  });
}

// One cell per product of the list, indexed in the same list: counting the
// product groups while indexing the flat list would leave out the products
// past the group count whenever a group holds more than one.
int UICashShopPageLoaderMonthlyPack::ItemCount() const {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  return manager ? manager->CashShopItemCount() : 0;
}

void UICashShopPageLoaderMonthlyPack::UpdateItem(int index, UICashShopPageItemLoader* cell) {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!cell || !manager || index < 0 || index >= manager->CashShopItemCount()) return;
  cell->SetData<UICashShopPageMonthlyItem>(index, manager->GetCashShopItemByIndex(index), nullptr);
}
