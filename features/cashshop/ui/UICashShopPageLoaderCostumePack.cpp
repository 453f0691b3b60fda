/*
 * Builds the costume pack page by adding its component to the root and filling the parts through
 * BuildParts.
 */
#include "features/cashshop/ui/UICashShopPageLoaderCostumePack.h"

#include "engine/core/SceneObject.h"

UICashShopPageLoaderCostumePack* UICashShopPageLoaderCostumePack::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageLoaderCostumePack>();
  BuildParts(root, *page);
  return page;
}
