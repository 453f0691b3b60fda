#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

namespace engine {
class RichTextLabel;
class ScrollRect;
}  // namespace engine

// The settings screens' own pieces over the UI framework's parts
// (UiParts): their list frame and captioned button, and the look-ups and
// wiring of a built template.
class OptionTemplateParts {
 public:
  OptionTemplateParts() = delete;
  // A vertical list frame (scroll rectangle and viewport) of a size at a
  // place, with its "Content" anchored at the top.
  static engine::ScrollRect* ListFrame(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                       engine::Vector2 size);
  // A button with a caption label named `<name>_Text` over it that lets
  // presses through.
  static engine::Button* CaptionButton(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                       engine::Vector2 size);

  // The descendant of `root` with the name (none when absent), and its
  // component of type T.
  static engine::SceneObject* FindObject(engine::SceneObject* root, std::string_view name) {
    engine::Transform* found = root ? root->transform()->FindDeep(name) : nullptr;
    return found ? found->sceneObject() : nullptr;
  }
  template <class T>
  static T* Find(engine::SceneObject* root, std::string_view name) {
    engine::SceneObject* object = FindObject(root, name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // A press of the named button under `root` calls the owner's operation
  // while the owner lives.
  template <class T>
  static void BindClick(engine::SceneObject* root, std::string_view name, std::weak_ptr<T> owner,
                        void (T::*onClick)()) {
    engine::Button* button = Find<engine::Button>(root, name);
    if (!button) return;
    button->onClick.Add([owner = std::move(owner), onClick] {
      if (auto self = owner.lock()) ((*self).*onClick)();
    });
  }
  // Shows or hides the object when it is not so already.
  static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
  }
};
