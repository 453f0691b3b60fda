/*
 * Declares the costume variant of the pickup directing, which adds only its names, its layer and
 * its pick context to the shared workings.
 */
#pragma once

#include "features/tutorials/directing/BaseDirectingUI.h"
#include "features/tutorials/directing/DirectingPickupCore.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class SceneObject;
}

// A costume box and each costume picked from it (context "costume").
class UIDirectingCostumePackageOpen : public BaseDirectingUI<UIDirectingCostumePackageOpen, DirectingPickupCore> {
 public:
  // MirelDirectingUI::ViewName returns this for the costume kind, and ViewOption gives the same
  // name, so the two stay in step.
  static constexpr const char* kViewName = "UIDirectingCostumePackageOpen";
  static constexpr const char* kTemplatePath = "GUI/Templates/Directing/UIDirectingCostumePackageOpen";
  static constexpr const char* kBuilder = "UIDirectingCostumePackageOpen";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kViewName, .Path = kTemplatePath, .Layer = Core::UI::Layer::Directing};
  }
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  const char* PickContext() const override { return "costume"; }
};
