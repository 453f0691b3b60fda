#include "features/cashshop/ui/UICashShopPageLoaderMissionPack.h"

#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/UICashShopPageItemLoader.h"
#include "features/cashshop/ui/UICashShopPageMissionPackItem.h"
#include "ui/framework/UiParts.h"

UICashShopPageLoaderMissionPack* UICashShopPageLoaderMissionPack::Get() {
  return dynamic_cast<UICashShopPageLoaderMissionPack*>(UICashShopPageMissionPack::Get());
}

UICashShopPageLoaderMissionPack* UICashShopPageLoaderMissionPack::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageLoaderMissionPack>();
  engine::SceneObject* board = UiParts::Rect(root.transform(), "PackageBoard", {250, 380}, {-370, 20});
  page->packageBoard = board->AddComponent<UICashShopPageItemLoader>();
  page->packageBoard->root = board->transform();
  BuildParts(root, page);
  return page;
}

void UICashShopPageLoaderMissionPack::BindPackageBoard(const MirelCashShopManager::CashShopItem* item) {
  UICashShopPageItemLoader* board = packageBoard.Get();
  if (!board) return;
  UiParts::Show(board->sceneObject(), item != nullptr);
  if (item) board->SetData<UICashShopPageMissionPackItem>(CurTabIndex(), *item, BuyAction());
}
