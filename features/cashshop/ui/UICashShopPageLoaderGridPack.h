#pragma once

#include "features/cashshop/ui/UICashShopPageLoaderPack.h"

namespace engine {
class SceneObject;
}

// The grid page of loader cells: one cell per product group of the
// manager's list, bound to the group's first product in a slot of the
// product's own template; the slot's purchase button opens the popup that
// fits the product. Main thread only.
class UICashShopPageLoaderGridPack : public UICashShopPageLoaderPack {
 public:
  static constexpr const char* kBuilder = "UICashShopPageLoaderGridPack";
  static UICashShopPageLoaderGridPack* BuildTemplate(engine::SceneObject& root);

 protected:
  int ItemCount() const override;
  void UpdateItem(int index, UICashShopPageItemLoader* cell) override;
};
