#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The pieces the servant screens' templates are built of: a named child
// with a rect, a label, a button with its caption. Player texts (servant
// nicknames) go into labels without markup.
class ServantUiParts {
 public:
  static engine::SceneObject* Part(engine::SceneObject& parent, const std::string& name);
  // A part with a plain coloured face: the window's ground, a card, a field.
  enum class Face { Ground, Card, Field, Frame };
  static engine::SceneObject* Panel(engine::SceneObject& parent, const std::string& name, Face face);
  static void Paint(engine::SceneObject& object, Face face);
  static engine::Text* Label(engine::SceneObject& parent, const std::string& name);
  // The button's caption is its child "Text".
  static engine::Button* ButtonWithCaption(engine::SceneObject& parent, const std::string& name);
  static engine::Text* Caption(engine::Button* button);
  static void SetText(engine::Text* label, const std::string& text);
  // Plain text: markup characters in it show as they are.
  static void SetPlainText(engine::Text* label, const std::string& text);
  // A click plays the common click sound, then runs the action.
  static void OnClick(engine::Button* button, std::function<void()> action);
};
