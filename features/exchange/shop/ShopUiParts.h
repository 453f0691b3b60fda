#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UICommonScrollView.h"
#include "util/UISoundType.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The small acts of the shop screens on their widgets, which are built of
// the UI framework's parts (UiParts). Labels are plain text, so that what
// players typed (shop titles, names) shows as it stands and carries no
// markup.
class ShopUiParts {
 public:
  static void Interactable(engine::Button* button, bool value);
  // The button's press runs the action, with the sound.
  static void OnClick(engine::Button* button, std::function<void()> action, UISoundType sound = UISoundType::ButtonClick);
  static void OnClick(engine::Button* button, std::function<void()> action, const char* soundPath);
  static bool Shown(const engine::SceneObject* object);

  // A vertical recycling list over the row template; rows are made with
  // T::Build. None without a scroll rectangle or a template.
  template <class T>
  static std::unique_ptr<UICommonScrollView<T>> VerticalList(engine::ScrollRect* scrollRect, T* rowTemplate,
                                                             std::function<void(int, T*)> update) {
    if (!scrollRect || !rowTemplate) return nullptr;
    return std::make_unique<UICommonScrollView<T>>(UICommonScrollView<T>::Direction::VERTICAL, scrollRect,
                                                   rowTemplate->sceneObject(), std::move(update),
                                                   [](engine::Transform* parent) { return T::Build(parent); });
  }
  // A panel type's template known to the template registry by its builder
  // name, and the type to the panel registry.
  template <class T>
  static void RegisterTemplate() {
    RegisterBuilder(T::kBuilder, [](engine::SceneObject& root) { T::BuildTemplate(root); });
    T::Register();
  }
  static void RegisterBuilder(const char* name, std::function<void(engine::SceneObject&)> build);
  // Own copies of the items of an inventory (none without its list).
  static std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> CopiesOf(int invenType);
  static const std::string& TextOf(const engine::Text* label);
};
