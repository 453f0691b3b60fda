/*
 * Puts the costume view on the template's root and passes both to BuildParts.
 */
#include "features/tutorials/directing/UIDirectingCostumePackageOpen.h"

#include "engine/core/SceneObject.h"

void UIDirectingCostumePackageOpen::BuildTemplate(engine::SceneObject& root) {
  BuildParts(root, *root.AddComponent<UIDirectingCostumePackageOpen>());
}
