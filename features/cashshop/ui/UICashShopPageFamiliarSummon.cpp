/*
 * Attaches the page to the root, then has the inherited BuildParts set its scroll area and cell.
 */
#include "features/cashshop/ui/UICashShopPageFamiliarSummon.h"

#include "engine/core/SceneObject.h"

UICashShopPageFamiliarSummon* UICashShopPageFamiliarSummon::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageFamiliarSummon>();
  BuildParts(root, *page);
  return page;
}
