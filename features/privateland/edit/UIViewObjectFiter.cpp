/*
 * Looks up a filter row by index and shows its icon, drawing it through the same helper as the
 * edit panel's own tabs.
 */
#include "features/privateland/edit/UIViewObjectFiter.h"

#include "data/rows/SceneObjectFilterData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "features/privateland/edit/UIViewObjectViewMode.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

UIViewObjectFiter* UIViewObjectFiter::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewObjectFiter", {70, 50}, {0, 0});
  auto* tab = root->AddComponent<UIViewObjectFiter>();
  tab->_imageIcon = UiParts::Panel(root->transform(), "_imageIcon", {40, 40}, {0, 0}, UITheme::kLandFill);
  return tab;
}

UIViewObjectFiter* UIViewObjectFiter::Set(int index) {
  // The key is stored before the lookup, so ObjectFilterKey gives the requested index even when no
  // row or icon is found and the old picture stays.
  _objectFilterKey = index;
  const SceneObjectFilterData::ConstPtr row = SceneObjectFilterData::GetByIndex(index);
  if (!row || row->slot_icon.str().empty()) return this;
  UIViewObjectViewMode::ShowFilterIcon(_imageIcon.Get(), *row);
  return this;
}

}  // namespace UI::PrivateLand::Editing
