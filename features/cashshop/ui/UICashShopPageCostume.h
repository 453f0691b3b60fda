#pragma once

#include "features/cashshop/ui/UICashShopPageGridPack.h"

namespace engine {
class SceneObject;
}

// The costume pack page of the cash shop: a pack page like the grid pack, one
// product slot per product group, carried by a template of its own. Main
// thread only.
class UICashShopPageCostume : public UICashShopPageGridPack {
 public:
  static constexpr const char* kBuilder = "UICashShopPageCostume";
  static UICashShopPageCostume* BuildTemplate(engine::SceneObject& root);
};
