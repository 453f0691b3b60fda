#pragma once

#include "features/cashshop/ui/UICashShopPageGridPack.h"

namespace engine {
class SceneObject;
}

// The familiar summon page of the cash shop: a pack page like the grid pack, one
// product slot per product group, carried by a template of its own. Main
// thread only.
class UICashShopPageFamiliarSummon : public UICashShopPageGridPack {
 public:
  static constexpr const char* kBuilder = "UICashShopPageFamiliarSummon";
  static UICashShopPageFamiliarSummon* BuildTemplate(engine::SceneObject& root);
};
