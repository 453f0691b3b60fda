#pragma once

#include "features/cashshop/ui/UICashShopPageLoaderPack.h"

namespace engine {
class SceneObject;
}

// The monthly pack page of loader cells: one cell per product of the
// manager's list in its order. Main thread only.
class UICashShopPageLoaderMonthlyPack : public UICashShopPageLoaderPack {
 public:
  static constexpr const char* kBuilder = "UICashShopPageLoaderMonthlyPack";
  static constexpr const char* TIME_STAMP_ID = "CashShopItemMonltyPack";
  static UICashShopPageLoaderMonthlyPack* BuildTemplate(engine::SceneObject& root);

 protected:
  int ItemCount() const override;
  void UpdateItem(int index, UICashShopPageItemLoader* cell) override;
};
