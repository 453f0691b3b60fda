/*
 * Puts a loader cell in place of the mission page's package board and binds the shown product to
 * it. The page registers itself as the live page of its own type, which Get returns, and hands a
 * refresh to the panel.
 */
#include "features/cashshop/ui/UICashShopPageLoaderMissionPack.h"

#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/UICashShopPageItemLoader.h"
#include "features/cashshop/ui/UICashShopPageMissionPackItem.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "ui/framework/UiParts.h"
#include "util/SingleInstance.h"

UICashShopPageLoaderMissionPack* UICashShopPageLoaderMissionPack::Get() {
  return SingleInstance<UICashShopPageLoaderMissionPack>::Get();
}

void UICashShopPageLoaderMissionPack::RegisterLivePage() {
  // The first page registered stays the live one; a later page does not replace it.
  if (!SingleInstance<UICashShopPageLoaderMissionPack>::Has()) SingleInstance<UICashShopPageLoaderMissionPack>::Set(this);
}

void UICashShopPageLoaderMissionPack::ReleaseLivePage() {
  SingleInstance<UICashShopPageLoaderMissionPack>::Release(this);
}

void UICashShopPageLoaderMissionPack::RefreshPageInfo() {
  // Without a default panel a refresh does nothing.
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->RefreshPage();
}

UICashShopPageLoaderMissionPack* UICashShopPageLoaderMissionPack::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageLoaderMissionPack>();
  engine::SceneObject* board = UiParts::Rect(root.transform(), "PackageBoard", {250, 380}, {-370, 20});
  page->packageBoard = board->AddComponent<UICashShopPageItemLoader>();
  // Borrowed slots are parented to this root, so they appear inside the board.
  page->packageBoard->root = board->transform();
  BuildParts(root, page);
  return page;
}

void UICashShopPageLoaderMissionPack::BindPackageBoard(const MirelCashShopManager::CashShopItem* item) {
  UICashShopPageItemLoader* board = packageBoard.Get();
  if (!board) return;
  // A null item hides the board and leaves its last binding in place.
  UiParts::Show(board->sceneObject(), item != nullptr);
  if (item) board->SetData<UICashShopPageMissionPackItem>(CurTabIndex(), *item, BuyAction());
}
