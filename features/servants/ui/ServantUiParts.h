#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The servant screens' own pieces over the UI framework's parts (UiParts):
// panels of their faces, a label in their type size, a button with its
// caption "Text". Player texts (servant nicknames) go into labels without
// markup.
class ServantUiParts {
 public:
  // A part with a plain coloured face: the window's ground, a card, a field.
  enum class Face { Ground, Card, Field, Frame };
  static engine::SceneObject* Panel(engine::SceneObject& parent, const std::string& name, Face face);
  static void Paint(engine::SceneObject& object, Face face);
  static engine::Text* Label(engine::SceneObject& parent, const std::string& name);
  // The button's caption is its child "Text".
  static engine::Button* ButtonWithCaption(engine::SceneObject& parent, const std::string& name);
  // A click plays the common click sound, then runs the action.
  static void OnClick(engine::Button* button, std::function<void()> action);
};
