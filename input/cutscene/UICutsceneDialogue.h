#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The dialogue box of a cut-scene template: a root object and a rich-text
// label for the message.
class UICutsceneDialogue : public engine::Behaviour {
 public:
  // A box under `parent`: the root "Root" (hidden) with the label "Message".
  static UICutsceneDialogue* Create(engine::Transform* parent);

  // The root shown or hidden (only when it differs).
  void Show(bool show);
  void SetText(const std::string& text);
  bool IsShown() const;
  const std::string& Text() const;

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::Text> _message;
};
