#pragma once

#include <string>
#include <utility>

#include "ui/framework/Manager.h"

namespace engine {
class SceneObject;
}

namespace Core::UI {

// Registers the template builders of views, panels and their parts: a
// template's root gets a rect transform, then the class's own builder lays
// the rest out under it.
class ViewTemplates {
 public:
  using Build = void (*)(engine::SceneObject& root);

  static void Register(std::string name, Build build);

  // A class's builder under the given template name.
  template <class T>
  static void Register(std::string name) {
    Register(std::move(name), [](engine::SceneObject& root) { T::BuildTemplate(root); });
  }
  // A class's builder under its own builder name.
  template <class T>
  static void Register() {
    Register<T>(T::kBuilder);
  }
  // A view's builder, and the view with the view manager.
  template <class TView>
  static void RegisterView() {
    Register<TView>();
    Manager::Register<TView>();
  }
  // A panel's builder, and the panel's own registration.
  template <class TPanel>
  static void RegisterPanel() {
    Register<TPanel>();
    TPanel::Register();
  }
};

}  // namespace Core::UI
