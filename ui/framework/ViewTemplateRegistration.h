#pragma once

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/Manager.h"

namespace Core::UI {

// Registers a view class T with the view manager and its template builder
// under T::kBuilder: the template's root gets a rect frame, then
// T::BuildTemplate makes the rest.
class ViewTemplateRegistration {
 public:
  template <class T>
  static void Register() {
    engine::TemplateRegistry::Register(T::kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
      root.ReplaceTransform<engine::RectTransform>();
      T::BuildTemplate(root);
    });
    Manager::Register<T>();
  }
};

}  // namespace Core::UI
