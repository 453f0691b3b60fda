#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/NumberPad.h"

namespace engine {
class Button;
class SceneObject;
class TextBase;
class Transform;
}  // namespace engine

// The keypad of a count dialog's template: its keys found by their names
// under the template's root and wired to the pad's handlers with the keys'
// sounds, and each number field's parts found under the field's own part.
// Every pad names its template's parts in a Layout; an empty name is a part
// that template does not have. What the keys do stays with the pad (its
// NumberPad and its handlers); the keypad only finds, wires and shows.
class NumberKeypad {
 public:
  // The names of a number field's parts under the field's part.
  struct FieldNames {
    std::string selectMark = "SelectImage";
    std::string plus = "PlusBtn";
    std::string minus = "MinusBtn";
    std::string title = "TitleText";
    std::string value = "ValueText";
  };
  // Every name has an initializer, so a layout can name only its parts.
  struct Layout {
    // Digit key i types i; add key i adds NumberPad::AddAmount(i). The
    // keypad writes their captions.
    std::vector<std::string> digits{};
    std::vector<std::string> adds{};
    // Keys that run the key their caption names (SetKeys gives them).
    std::vector<std::string> captionKeys{};
    std::string clear{};
    std::string back{};
    std::string max{};
    std::string apply{};
    std::string cancel{};
    // The close button and the backdrop: they cancel.
    std::vector<std::string> closes{};
    // Each number field's part, "" for the root itself; a button there
    // selects its field.
    std::vector<std::string> fields{};
    FieldNames fieldParts{};
    NumberPad::Sounds sounds = NumberPad::Sounds::Play;
  };
  struct Field {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> selectMark;
    engine::Ref<engine::Button> plus;
    engine::Ref<engine::Button> minus;
    engine::Ref<engine::TextBase> title;
    engine::Ref<engine::TextBase> value;
  };

  // The layout's parts under `root` (the first descendant of each name);
  // a part not found stays empty.
  void Find(engine::Transform* root, Layout layout);
  // Every key found raises its handler with its sound; a field's button
  // selects its field with the click sound. The caption keys wait for
  // SetKeys.
  void Wire(const NumberPad::Handlers& handlers, std::function<void(int field)> select);
  // Caption key i runs the key `captions[i]` names (a caption naming none
  // does nothing) and shows it; a caption key beyond `captions` does
  // nothing and shows "ERROR". Each call replaces the keys' earlier
  // listeners.
  void SetKeys(const std::vector<std::string>& captions);
  // Only the selected field shows its mark and its plus and minus buttons.
  void ShowSelection(int selected);
  void WriteValue(int field, const std::string& text);
  void WriteTitle(int field, const std::string& text);

  // The names "<prefix>0" to "<prefix><count - 1>".
  static std::vector<std::string> Numbered(std::string_view prefix, int count);

  std::vector<Field> fields;
  // The keys found, the fields' plus and minus buttons among them.
  NumberPad::Keys keys;
  std::vector<engine::Ref<engine::Button>> captionKeys;
  std::vector<engine::Ref<engine::TextBase>> captionTexts;

 private:
  NumberPad::Handlers handlers_;
  NumberPad::Sounds sounds_ = NumberPad::Sounds::Play;
};
