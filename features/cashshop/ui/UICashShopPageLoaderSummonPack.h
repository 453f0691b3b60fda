#pragma once

#include "features/cashshop/ui/UICashShopPageLoaderPack.h"

namespace engine {
class SceneObject;
}

// The summon page of loader cells: one cell per product group of the
// manager's list, bound to the group's first product; its slot's purchase
// button opens the popup that fits the product. Main thread only.
class UICashShopPageLoaderSummonPack : public UICashShopPageLoaderPack {
 public:
  static constexpr const char* kBuilder = "UICashShopPageLoaderSummonPack";
  static UICashShopPageLoaderSummonPack* BuildTemplate(engine::SceneObject& root);

 protected:
  int ItemCount() const override;
  void UpdateItem(int index, UICashShopPageItemLoader* cell) override;
};
