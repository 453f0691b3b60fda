/*
 * Supplies the loader list with one cell per product group: ItemCount sets the length and
 * UpdateItem binds a cell to the group at its index. Both ask the manager anew on each call.
 */
#include "features/cashshop/ui/UICashShopPageLoaderGridPack.h"

#include "engine/core/SceneObject.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPageItemLoader.h"

UICashShopPageLoaderGridPack* UICashShopPageLoaderGridPack::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageLoaderGridPack>();
  BuildParts(root, *page);
  return page;
}

int UICashShopPageLoaderGridPack::ItemCount() const {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  // Without a manager the count is 0, which makes an empty list.
  return manager ? manager->CashShopItemInfoCount() : 0;
}

void UICashShopPageLoaderGridPack::UpdateItem(int index, UICashShopPageItemLoader* cell) {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  const MirelCashShopManager::CashShopItemInfo* group = manager ? manager->GetCashShopItemInfoByIndex(index) : nullptr;
  // A missing or empty group leaves the cell as it was; front() needs at least one product.
  if (!cell || !group || group->cashShopItemList.empty()) return;
  cell->SetData<UICashShopPageItem>(index, group->cashShopItemList.front(), nullptr);
}
