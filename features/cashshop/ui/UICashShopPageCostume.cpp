/*
 * Puts the page component on the root, then wires it through the inherited BuildParts.
 */
#include "features/cashshop/ui/UICashShopPageCostume.h"

#include "engine/core/SceneObject.h"

UICashShopPageCostume* UICashShopPageCostume::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageCostume>();
  BuildParts(root, *page);
  return page;
}
