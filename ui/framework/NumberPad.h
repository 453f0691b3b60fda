#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/NumberPadValue.h"

namespace engine {
class Button;
}  // namespace engine

// The count dialog every number pad is: its number fields (one or more
// NumberPadValue, one of them selected), its keys (the digits, the add keys
// +10, +100 and +1000, plus, minus, clear, back and max, then apply, cancel
// and the close buttons) and what each key does to the selected field. A
// pad gives its fields their rules, wires the buttons of its template here
// and redraws after a key; the keys sound as every pad's keys do.
class NumberPad {
 public:
  static constexpr int kDigitKeys = 10;
  static constexpr int kAddKeys = 3;
  static constexpr const char* kKeySound = "event:/se2d/housing/move";

  enum class Key : std::uint8_t { Digit, Add, Plus, Minus, Clear, Back, Max };
  // A key with its digit or its add key's index.
  struct Press {
    Key key = Key::Digit;
    int arg = 0;
  };

  // The buttons of a pad's template; a missing one is left out. Digit key
  // i types i, add key i adds AddAmount(i); every plus and minus button
  // steps the selected field; the close buttons (the close button and the
  // backdrop) cancel.
  struct Keys {
    std::vector<engine::Ref<engine::Button>> digits;
    std::vector<engine::Ref<engine::Button>> adds;
    std::vector<engine::Ref<engine::Button>> pluses;
    std::vector<engine::Ref<engine::Button>> minuses;
    engine::Ref<engine::Button> clear;
    engine::Ref<engine::Button> back;
    engine::Ref<engine::Button> max;
    engine::Ref<engine::Button> apply;
    engine::Ref<engine::Button> cancel;
    std::vector<engine::Ref<engine::Button>> closes;
  };
  // What the pad does on its keys: `press` runs each number key (its own
  // rule for a key, or Run and a redraw); apply and cancel end the pad.
  struct Handlers {
    std::function<void(Press)> press;
    std::function<void()> apply;
    std::function<void()> cancel;
  };
  // Whether the keys play their sounds.
  enum class Sounds : std::uint8_t { Play, Silent };

  explicit NumberPad(int fields = 1);
  // The pad over the given fields, `selected` the one the keys edit first.
  NumberPad(std::vector<NumberPadValue> fields, int selected);

  // Every button of `keys` raises its handler (number keys with their
  // sounds, apply with the apply sound, cancel with the cancel sound, the
  // close buttons with the popup-close sound), unless silent.
  static void Wire(const Keys& keys, const Handlers& handlers, Sounds sounds = Sounds::Play);
  // One number key: the button raises `call` with the keys' sound, unless
  // silent.
  static void WireKey(const engine::Ref<engine::Button>& button, std::function<void()> call, Sounds sounds);

  NumberPadValue& Field(int index) { return fields_[static_cast<std::size_t>(index)]; }
  const NumberPadValue& Field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  // The selected field's index, -1 before one is selected.
  int Selected() const { return selected_; }
  // Selects a field; an index outside the fields changes nothing.
  bool Select(int index);
  void Deselect() { selected_ = -1; }

  // The key on the selected field: false when it changed nothing or no
  // field is selected.
  bool Run(Press press);
  static bool Run(NumberPadValue& field, Press press);

  // 10 to the power (index + 1): what add key `index` adds.
  static std::int64_t AddAmount(int index);
  // The add key's caption: "+10", "+100", "+1000".
  static std::string AddCaption(int index);
  // The key a caption names: "0" to "9", "+10", "+100", "+1000", "C"
  // (clear), "←" (back) and "Max"; none for another caption.
  static std::optional<Press> KeyOf(std::string_view caption);

 private:
  std::vector<NumberPadValue> fields_;
  int selected_ = -1;
};
