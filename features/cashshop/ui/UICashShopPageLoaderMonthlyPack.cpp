#include "features/cashshop/ui/UICashShopPageLoaderMonthlyPack.h"

#include "engine/core/SceneObject.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPageItemLoader.h"

UICashShopPageLoaderMonthlyPack* UICashShopPageLoaderMonthlyPack::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageLoaderMonthlyPack>();
  BuildParts(root, *page);
  return page;
}

// One cell per product of the list, indexed in the same list.
int UICashShopPageLoaderMonthlyPack::ItemCount() const {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  return manager ? manager->CashShopItemCount() : 0;
}

void UICashShopPageLoaderMonthlyPack::UpdateItem(int index, UICashShopPageItemLoader* cell) {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!cell || !manager || index < 0 || index >= manager->CashShopItemCount()) return;
  cell->SetData<UICashShopPageItem>(index, manager->GetCashShopItemByIndex(index), nullptr);
}
