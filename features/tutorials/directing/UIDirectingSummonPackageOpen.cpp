/*
 * Adds the view's component to the template root and hands both to BuildParts.
 */
#include "features/tutorials/directing/UIDirectingSummonPackageOpen.h"

#include "engine/core/SceneObject.h"

void UIDirectingSummonPackageOpen::BuildTemplate(engine::SceneObject& root) {
  BuildParts(root, *root.AddComponent<UIDirectingSummonPackageOpen>());
}
