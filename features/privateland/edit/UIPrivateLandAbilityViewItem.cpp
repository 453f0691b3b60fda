/*
 * Builds one ability row, 320 by 36, under the given parent.
 */
#include "features/privateland/edit/UIPrivateLandAbilityViewItem.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UiParts.h"

namespace UI::PrivateLand::Editing {

UIPrivateLandAbilityViewItem* UIPrivateLandAbilityViewItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_uiPrivateLandAbilityViewItem", {320, 36}, {0, 0});
  auto* row = root->AddComponent<UIPrivateLandAbilityViewItem>();
  // MakeParts fills the component itself, so it has to follow AddComponent.
  MakeParts(*row);
  return row;
}

}  // namespace UI::PrivateLand::Editing
