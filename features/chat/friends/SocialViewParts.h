#pragma once

#include <functional>
#include <string>

namespace KVNF {
class LoginSlotData;
}
namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The social screens' own pieces over the UI framework's parts (UiParts):
// their backdrops and tab look, labels in their type size (a plain one
// shows a player's or the server's text as it stands, no markup), buttons
// with a caption, placing from the top left corner, and small helpers: a
// button whose press plays the click sound, whispering, culture badges.
class SocialViewParts {
 public:
  // A flat coloured backdrop on the object (its Image); the screens' dark
  // panel and row colours.
  static void Backdrop(engine::SceneObject* object, float r, float g, float b, float a);
  static void PanelBackdrop(engine::SceneObject* object) { Backdrop(object, 0.08f, 0.1f, 0.16f, 0.92f); }
  static void RowBackdrop(engine::SceneObject* object) { Backdrop(object, 0.16f, 0.2f, 0.3f, 1.0f); }
  // A tab item of the social screens: the row colour, its caption over the
  // whole tab, no icon.
  static void TabLook(engine::SceneObject* tab);
  static engine::Text* Label(const char* name, engine::Transform* parent);
  // A label that never reads markup in what it shows.
  static engine::Text* PlainLabel(const char* name, engine::Transform* parent);
  // A button with a "Text" label under it (`caption`, when asked for).
  static engine::Button* MakeButton(const char* name, engine::Transform* parent, engine::Text** caption = nullptr);
  // The caption label of a button made by MakeButton; none without one.
  static engine::Text* Caption(engine::Button* button);
  // Places an object from its parent's top left corner: x right, y down.
  static void Place(engine::SceneObject* object, float x, float y, float width, float height);
  static void SetText(engine::Text* label, const std::string& text);
  // The press runs `onClick` with the button-click sound.
  static void OnClick(engine::Button* button, std::function<void()> onClick);
  // The open full chat panel (when one was opened) shows and gets ready to
  // whisper to the nickname; false when there is none.
  static bool PrepareWhisper(const std::string& nickname);
  // The country and language badge at `icon` of a slot's culture.
  static void SetCulture(engine::SceneObject* icon, const KVNF::LoginSlotData& data);
  // The text of a key with "{0}" filled.
  static std::string Format(const char* key, const std::string& value);
};
