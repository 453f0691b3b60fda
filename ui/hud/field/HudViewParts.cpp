/*
 * Sets whether graphics below a root take touches, by looking for a Selectable on each graphic or
 * its ancestors.
 */
#include "ui/hud/field/HudViewParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/HudMenuParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

void HudViewParts::TouchOnlyButtons(engine::SceneObject& root) {
  for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true)) {
    bool control = false;
    // The climb includes root and then stops, so a Selectable above root does not count.
    for (engine::Transform* t = graphic->transform(); t && !control; t = t == root.transform() ? nullptr : t->parent())
      control = t->sceneObject()->GetComponent<engine::Selectable>() != nullptr;
    // Written for both outcomes, so a graphic that took touches before loses them without a
    // control.
    graphic->SetRaycastTarget(control);
  }
}

