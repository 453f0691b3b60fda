#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class RichTextLabel;
class Transform;
}  // namespace engine

// The small steps the enchant screens build their templates and show their
// parts with: a named part, a label, a button with its image; showing a
// part (or a component's object) that may be gone, writing a label.
class EnchantUIParts {
 public:
  static engine::SceneObject* Part(engine::Transform* parent, const std::string& name);
  static engine::RichTextLabel* Label(engine::Transform* parent, const std::string& name);
  static engine::Button* ButtonPart(engine::Transform* parent, const std::string& name);

  static void Show(engine::SceneObject* part, bool shown) {
    if (part) part->SetActive(shown);
  }
  static void Show(const engine::Ref<engine::SceneObject>& part, bool shown) { Show(part.Get(), shown); }
  template <class T>
  static void Show(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->sceneObject()->SetActive(shown);
  }
  static void Write(const engine::Ref<engine::RichTextLabel>& label, const std::string& text);
  // A modal box with the text of the key and one confirm button.
  static void ShowNotice(const std::string& key);
};
