#include "ui/hud/field/HudViewParts.h"

#include "ui/hud/menu/HudMenuParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

engine::SceneObject* HudViewParts::Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  return HudMenuParts::Rect(name, parent, size);
}

engine::Text* HudViewParts::Label(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  return HudMenuParts::Label(name, parent, size);
}

engine::Button* HudViewParts::Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector2 at) {
  return HudMenuParts::Button(name, parent, size, at);
}

void HudViewParts::TouchOnlyButtons(engine::SceneObject& root) {
  for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true)) {
    bool control = false;
    for (engine::Transform* t = graphic->transform(); t && !control; t = t == root.transform() ? nullptr : t->parent())
      control = t->sceneObject()->GetComponent<engine::Selectable>() != nullptr;
    graphic->SetRaycastTarget(control);
  }
}

UICatagoryTab* HudViewParts::Tabs(const std::string& name, engine::Transform* parent, int count, float tabWidth) {
  return HudMenuParts::Tabs(name, parent, count, tabWidth);
}

