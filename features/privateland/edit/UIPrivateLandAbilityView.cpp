/*
 * Builds the view on a 320 by 200 frame and supplies its rows through the MakeRow override.
 */
#include "features/privateland/edit/UIPrivateLandAbilityView.h"

#include "engine/core/SceneObject.h"
#include "features/privateland/edit/UIPrivateLandAbilityViewItem.h"
#include "ui/framework/UiParts.h"

namespace UI::PrivateLand::Editing {

UIPrivateLandAbilityView* UIPrivateLandAbilityView::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_uiPrivateLandAbilityView", {320, 200}, {440, 120});
  return root->AddComponent<UIPrivateLandAbilityView>();
}

// The row is parented to this view's transform and returned as the base row type.
UIViewAbilityItem* UIPrivateLandAbilityView::MakeRow() { return UIPrivateLandAbilityViewItem::Build(transform()); }

}  // namespace UI::PrivateLand::Editing
