/*
 * Declares a view on the HUD layer that owns no behaviour beyond its template: BuildTemplate
 * creates the rect and stores it, and the getter hands it out.
 */
#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

// The HUD layout view that gives the alarm views their parent.
class UIHUDLayoutGroup : public Core::UI::BaseUIView<UIHUDLayoutGroup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/HUD/UIHUDLayoutGroup";
  static constexpr const char* kBuilder = "UIHUDLayoutGroup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDLayoutGroup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // Gives null while the reference is unset, as it is before BuildTemplate assigns it.
  engine::RectTransform* GetParentAlramLayoutGroup() const { return _transformAlramLayoutGroup.Get(); }

  engine::Ref<engine::RectTransform> _transformAlramLayoutGroup;
};
