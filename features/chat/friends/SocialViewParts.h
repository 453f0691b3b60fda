#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"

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

// The social screens' look over the UI framework's parts (UiParts): their
// backdrops and tab look, the type size of their labels and the colour of
// their buttons, placing from the top left corner, and small helpers: a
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
  // The size a part has before it is placed.
  static constexpr engine::Vector2 kPartSize{100.0f, 100.0f};
  // The label (a UiParts label) in the screens' type size, read from the
  // left.
  static engine::Text* Typed(engine::Text* label);
  // The button (a UiParts text button) in the screens' button colour, its
  // caption in their type size centred over the whole button.
  static engine::Button* ButtonLook(engine::Button* button);
  // Places an object from its parent's top left corner: x right, y down.
  static void Place(engine::SceneObject* object, float x, float y, float width, float height);
  static void SetText(engine::Text* label, const std::string& text);
  // The open full chat panel (when one was opened) shows and gets ready to
  // whisper to the nickname; false when there is none.
  static bool PrepareWhisper(const std::string& nickname);
  // The country and language badge at `icon` of a slot's culture.
  static void SetCulture(engine::SceneObject* icon, const KVNF::LoginSlotData& data);
  // The text of a key with "{0}" filled.
  static std::string Format(const char* key, const std::string& value);
};
