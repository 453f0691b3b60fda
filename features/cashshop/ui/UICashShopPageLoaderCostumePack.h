#pragma once

#include "features/cashshop/ui/UICashShopPageLoaderGridPack.h"

namespace engine {
class SceneObject;
}

// The costume pack page of loader cells: a loader page like the loader grid
// pack, carried by a template of its own. Main thread only.
class UICashShopPageLoaderCostumePack : public UICashShopPageLoaderGridPack {
 public:
  static constexpr const char* kBuilder = "UICashShopPageLoaderCostumePack";
  static UICashShopPageLoaderCostumePack* BuildTemplate(engine::SceneObject& root);
};
