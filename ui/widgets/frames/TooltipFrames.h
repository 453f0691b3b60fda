#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Component;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The frames the tooltip templates are built from (a rect, a label, an
// image, a button), and small setters that skip what a template lacks.
class TooltipFrames {
 public:
  static engine::SceneObject* Rect(const char* name, engine::Transform* parent, engine::Vector2 size,
                                   engine::Vector2 at = {});
  static engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 size,
                             engine::Vector2 at = {});
  static engine::Image* Picture(const char* name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 at = {});
  static engine::Button* Press(const char* name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 at = {});

  // Children stacked top down (a column that fits its height to them) or
  // side by side, inactive ones leaving no gap.
  static void Column(engine::SceneObject* object, float spacing);
  static void Row(engine::SceneObject* object, float spacing);

  // The component's object on or off; nothing without the component.
  static void Show(engine::Component* component, bool on);
  static void Show(const engine::Ref<engine::SceneObject>& object, bool on);
  static void SetText(const engine::Ref<engine::Text>& label, std::string text);
  // The component's object is active in the hierarchy.
  static bool IsShown(const engine::Component* component);
};
