#include "ui/framework/ExtensionElementToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"

namespace Core::UI::View::Element {

ElementToggle* ExtensionElementToggle::SetOnOffSceneObject(ElementToggle* toggle) {
  if (!toggle) return toggle;
  auto childNamed = [&](const char* name) {
    if (engine::Transform* found = toggle->transform()->Find(name)) return found->sceneObject();
    engine::SceneObject* made = UiParts::Rect(toggle->transform(), name);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform())) {
      rect->SetAnchorMin({0.0f, 0.0f});
      rect->SetAnchorMax({1.0f, 1.0f});
      rect->SetSizeDelta({0.0f, 0.0f});
      rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    return made;
  };
  toggle->on = childNamed("on");
  toggle->off = childNamed("off");
  // New objects start shown: they take the toggle's state at once, so a tab
  // made from a template never shows both faces.
  toggle->RefreshOnOff();
  return toggle;
}

}  // namespace Core::UI::View::Element
