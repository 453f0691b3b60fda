/*
 * Builds the HUD layout view's template: a 1280 by 720 root holding one 600 by 400 rect, whose
 * transform the view keeps for alarm views.
 */
#include "ui/hud/field/UIHUDLayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"

void UIHUDLayoutGroup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  UIHUDLayoutGroup* view = root.AddComponent<UIHUDLayoutGroup>();
  view->_transformAlramLayoutGroup =
      engine::RectTransform::Of(UiParts::Rect(root.transform(), "alramLayoutGroup", {600, 400}));
}
