#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Dropdown;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

// The party screens' own pieces over the UI framework's parts (UiParts):
// the windows' dark backdrop, the colour of their controls and a dropdown
// with its caption.
class PartyUiParts {
 public:
  static constexpr engine::Color kControl{0.22f, 0.3f, 0.44f, 1.0f};
  static constexpr float kLabelFont = 24;
  // A dropdown with its caption label.
  static engine::Dropdown* Dropdown(engine::Transform* parent, const char* name, engine::Vector2 size,
                                    engine::Vector2 position);
  // The dark backdrop of a party window on its root object.
  static engine::Image* Backdrop(engine::SceneObject& root);
};
