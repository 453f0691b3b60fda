/*
 * Declares the directing view of a servant summon. The class gives its view name, template path,
 * layer and pick context; the rest of its behaviour comes from BaseDirectingUI, driven by
 * DirectingPickupCore.
 */
#pragma once

#include "features/tutorials/directing/BaseDirectingUI.h"
#include "features/tutorials/directing/DirectingPickupCore.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class SceneObject;
}

// A servant summon: its box and each servant summoned (context "summon").
class UIDirectingSummonPackageOpen : public BaseDirectingUI<UIDirectingSummonPackageOpen, DirectingPickupCore> {
 public:
  static constexpr const char* kViewName = "UIDirectingSummonPackageOpen";
  static constexpr const char* kTemplatePath = "GUI/Templates/Directing/UIDirectingSummonPackageOpen";
  static constexpr const char* kBuilder = "UIDirectingSummonPackageOpen";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kViewName, .Path = kTemplatePath, .Layer = Core::UI::Layer::Directing};
  }
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  // Overrides the base's choice of context, so the pickup core works with "summon" for this view.
  const char* PickContext() const override { return "summon"; }
};
