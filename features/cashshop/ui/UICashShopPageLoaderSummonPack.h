#pragma once

#include "features/cashshop/ui/UICashShopPageLoaderGridPack.h"

namespace engine {
class SceneObject;
}

// The summon page of loader cells: a loader page like the loader grid
// pack, carried by a template of its own. Main thread only.
class UICashShopPageLoaderSummonPack : public UICashShopPageLoaderGridPack {
 public:
  static constexpr const char* kBuilder = "UICashShopPageLoaderSummonPack";
  static UICashShopPageLoaderSummonPack* BuildTemplate(engine::SceneObject& root);
};
