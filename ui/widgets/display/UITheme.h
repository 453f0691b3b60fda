#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The one theme of the code-built screens: their type sizes, the panel
// shades of each family of screens, the colours of their controls, and the
// element builders they share. Labels built here show texts from outside
// (item and player names) as they are, never as markup.
class UITheme {
 public:
  // Type sizes: fine (the private land screens' small labels), small
  // (pickers, the cash shop's labels), body (labels and captions) and large
  // (the party's and the contests' labels).
  static constexpr float kFontFine = 18;
  static constexpr float kFontSmall = 20;
  static constexpr float kFontBody = 22;
  static constexpr float kFontLarge = 24;

  // The shade of a button on the slate and blue-grey panels.
  static constexpr float kButtonShade = 0.3f;
  // Slate blue: the cash shop's panels.
  static constexpr engine::Color SlatePanel(float shade) { return {shade, shade * 1.1f, shade * 1.4f, 1.0f}; }
  // Blue-grey: the collection screens' panels.
  static constexpr engine::Color BlueGreyPanel(float shade = 0.2f) {
    return {shade, shade + 0.03f, shade + 0.08f, 0.95f};
  }
  // Indigo: the exchange screens' panels and their buttons (IndigoPanel(0.35f)).
  static constexpr engine::Color IndigoPanel(float shade = 0.2f) { return {shade * 0.8f, shade, shade * 1.3f, 1.0f}; }
  static constexpr engine::Color kIndigoButton{0.35f * 0.8f, 0.35f, 0.35f * 1.3f, 1.0f};
  // Dark violet: the arena's and the rankings' panels, with wine-red buttons.
  static constexpr engine::Color VioletPanel(float alpha = 0.9f) { return {0.12f, 0.1f, 0.18f, alpha}; }
  static constexpr engine::Color kWineButton{0.45f, 0.2f, 0.25f, 1.0f};
  // Navy: the instant dungeon window's panels and buttons.
  static constexpr engine::Color kNavyPanel{0.2f, 0.24f, 0.34f, 1.0f};
  // The party windows' dark backdrop, their controls and a locked option's icon.
  static constexpr engine::Color kBackdrop{0.08f, 0.1f, 0.16f, 0.94f};
  static constexpr engine::Color kControl{0.22f, 0.3f, 0.44f, 1.0f};
  static constexpr engine::Color kLockIcon{0.85f, 0.68f, 0.25f, 1.0f};
  // The servant screens' faces: the window's ground, a card, a field, a
  // frame and a button.
  static constexpr engine::Color kGround{0.08f, 0.1f, 0.16f, 0.96f};
  static constexpr engine::Color kCard{0.16f, 0.2f, 0.3f, 1.0f};
  static constexpr engine::Color kField{0.1f, 0.13f, 0.2f, 1.0f};
  static constexpr engine::Color kFrame{0.95f, 0.8f, 0.3f, 0.35f};
  static constexpr engine::Color kButton{0.2f, 0.4f, 0.76f, 1.0f};
  // The social screens' faces (friends, the post box): their dark panel,
  // a row (kCard), a button, a result window and a selected entry's mark.
  static constexpr engine::Color kSocialPanel{0.08f, 0.1f, 0.16f, 0.92f};
  static constexpr engine::Color kSocialButton{0.2f, 0.4f, 0.75f, 1.0f};
  static constexpr engine::Color kSocialWindow{0.12f, 0.14f, 0.22f, 1.0f};
  static constexpr engine::Color kSocialSelected{0.3f, 0.45f, 0.8f, 0.5f};
  // The shop texts' two colours: as it stands, and a warning (too little
  // gold, a price below the minimum, a failed sale).
  static constexpr engine::Color kText{1, 1, 1, 1};
  static constexpr engine::Color kWarning{0.8f, 0.0745f, 0.0745f, 1};
  // The private land screens' faces: their green fill, a pressed button
  // and a switch's on mark.
  static constexpr engine::Color kLandFill{0.16f, 0.22f, 0.14f, 0.85f};
  static constexpr engine::Color kLandPress{0.32f, 0.45f, 0.22f, 1.0f};
  static constexpr engine::Color kSwitchOn{0.95f, 0.78f, 0.27f, 1.0f};

  // Gives the object an image of the colour (an image it has keeps it).
  static void Paint(engine::SceneObject& object, engine::Color color);
  // The label in the body type size.
  template <class TLabel>
  static TLabel* Typed(TLabel* label) {
    if (label) label->SetFontSize(kFontBody);
    return label;
  }
  // The button with its caption "Text" in the body type size.
  static engine::Button* Captioned(engine::Button* button);

  // ---- the social screens' parts, placed from the top left corner ----
  // The size a part has before it is placed.
  static constexpr engine::Vector2 kPartSize{100.0f, 100.0f};
  // Places an object from its parent's top left corner: x right, y down.
  static void Place(engine::SceneObject* object, float x, float y, float width, float height);
  // The label (a UiParts label) in the large type size, read from the left.
  static engine::Text* TypedLarge(engine::Text* label);
  // The button (a UiParts text button) in the social button colour, its
  // caption in the large type size centred over the whole button.
  static engine::Button* ButtonLook(engine::Button* button);
  // A tab item of the social screens: the row colour, its caption over the
  // whole tab, no icon.
  static void TabLook(engine::SceneObject* tab);

  // The column titles above a list: `count` labels in a row under `parent`;
  // SetTitles shows a key's text in each.
  using Titles = std::vector<engine::Ref<engine::Text>>;
  static Titles ColumnTitles(engine::Transform* parent, std::size_t count);
  static void SetTitles(const Titles& titles, std::initializer_list<const char*> keys);

  // The frame of a filter popup on its root: the background button over
  // the screen, the window, its title (a text key) and the reset, cancel
  // and confirm buttons (captions named after the button + "Text"), in the
  // indigo shades.
  struct PopupButtons {
    engine::Button* background = nullptr;
    engine::Button* reset = nullptr;
    engine::Button* cancel = nullptr;
    engine::Button* confirm = nullptr;
  };
  static PopupButtons PopupFrame(engine::Transform* parent, const char* titleKey);
  // Confirm and reset play the click sound, cancel and the background the
  // close sound.
  static void WirePopup(const PopupButtons& buttons, std::function<void()> confirm, std::function<void()> reset,
                        std::function<void()> cancel);
};
