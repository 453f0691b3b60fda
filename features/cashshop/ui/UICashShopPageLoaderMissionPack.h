#pragma once

#include "engine/core/Ref.h"
#include "features/cashshop/ui/UICashShopPageMissionPack.h"

namespace engine {
class SceneObject;
}
class UICashShopPageItemLoader;

// The mission pack page whose package board is a loader cell: the shown
// product's slot is a mission pack slot borrowed from the page host's pool
// (the product's own template), which carries the discount tag and the
// total rewards itself. The page has none of those parts and no
// receive-all; it keeps its own live page, and a refresh only asks the
// panel for the page again. The tabs, the missions and the claims are the
// mission pack page's. Main thread only.
class UICashShopPageLoaderMissionPack : public UICashShopPageMissionPack {
 public:
  static constexpr const char* kBuilder = "UICashShopPageLoaderMissionPack";
  static UICashShopPageLoaderMissionPack* BuildTemplate(engine::SceneObject& root);
  // The live page when it is a loader page; null otherwise.
  static UICashShopPageLoaderMissionPack* Get();

  engine::Ref<UICashShopPageItemLoader> packageBoard;

  void RefreshPageInfo() override;

 protected:
  void BindPackageBoard(const MirelCashShopManager::CashShopItem* item) override;
  void RegisterLivePage() override;
  void ReleaseLivePage() override;
  void InitPackParts() override {}
  void ShowPackParts(const MirelCashShopManager::ProductData&) override {}
};
