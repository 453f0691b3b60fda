/*
 * Builds the summon pack page by adding its component to the root and filling the parts through
 * BuildParts.
 */
#include "features/cashshop/ui/UICashShopPageLoaderSummonPack.h"

#include "engine/core/SceneObject.h"

UICashShopPageLoaderSummonPack* UICashShopPageLoaderSummonPack::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageLoaderSummonPack>();
  BuildParts(root, *page);
  return page;
}
