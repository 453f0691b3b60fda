#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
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

// The building blocks of the shop screens' code-built templates and the
// small acts on their widgets. Labels are plain text, so that what players
// typed (shop titles, names) shows as it stands and carries no markup.
class ShopUiParts {
 public:
  static engine::SceneObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 size);
  static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size);
  // A button with a caption label as its child "Text".
  static engine::Button* Press(const std::string& name, engine::Transform* parent, engine::Vector2 size);
  // A vertical scroll rectangle with its viewport and content; the content
  // is where the row template goes.
  static engine::ScrollRect* Scroll(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                    engine::Transform** content);

  static engine::Text* CaptionOf(engine::Button* button);
  static void Show(engine::SceneObject* object, bool value);
  static void Show(engine::Button* button, bool value);
  static void Show(engine::Text* label, bool value);
  static void Write(engine::Text* label, const std::string& text);
  static void Caption(engine::Button* button, const std::string& text);
  static void Interactable(engine::Button* button, bool value);
  // The button's press runs the action, with the sound.
  static void OnClick(engine::Button* button, std::function<void()> action, UISoundType sound = UISoundType::ButtonClick);
  static void OnClick(engine::Button* button, std::function<void()> action, const char* soundPath);
  static bool Shown(const engine::SceneObject* object);

  // Own copies of the items of an inventory (none without its list).
  static std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> CopiesOf(int invenType);
  static const std::string& TextOf(const engine::Text* label);
};
