/*
 * Turns button clicks into edits of one number field. Wire gives each button a callback that
 * carries a Press, the press handler decides what to do with it, and Run applies it to the field
 * chosen by Select. Wire is static and touches no pad, so a click changes a field only when the
 * handler calls Run or edits the field itself. KeyOf works the other way round from AddCaption and
 * finds the Press for a caption.
 */
#include "ui/framework/NumberPad.h"

#include <utility>

#include "engine/ui/Button.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

// The button raises `call`, then plays `sound` (a path or a sound kind) unless the pad is silent.
template <class Sound>
void OnClick(const engine::Ref<engine::Button>& ref, std::function<void()> call, Sound sound, NumberPad::Sounds sounds) {
  engine::Button* button = ref.Get();
  // A null button or an empty handler is skipped here, so Wire can pass on whatever the template
  // has without checking it.
  if (!button || !call) return;
  if (sounds == NumberPad::Sounds::Silent) {
    button->onClick.Add(std::move(call));
    return;
  }
  EngineEventExtensions::AddListener(button->onClick, std::move(call), sound);
}

}  // namespace

NumberPad::NumberPad(int fields) : fields_(static_cast<std::size_t>(fields < 1 ? 1 : fields)) {}

// An empty list still gets one default field, so Field(0) exists. A `selected` outside the fields
// is refused by Select and leaves the pad with no selection.
NumberPad::NumberPad(std::vector<NumberPadValue> fields, int selected) : fields_(std::move(fields)) {
  if (fields_.empty()) fields_.emplace_back();
  Select(selected);
}

void NumberPad::Wire(const Keys& keys, const Handlers& handlers, Sounds sounds) {
  // The callback copies the handler, so it may outlive the caller's Handlers. An empty handler has
  // to come back as an empty callback: wrapped in a lambda it would pass the check in OnClick and
  // throw on the click.
  const auto press = [&handlers](Press p) -> std::function<void()> {
    if (!handlers.press) return nullptr;
    return [call = handlers.press, p] { call(p); };
  };
  for (std::size_t d = 0; d < keys.digits.size(); ++d)
    WireKey(keys.digits[d], press({Key::Digit, static_cast<int>(d)}), sounds);
  for (std::size_t a = 0; a < keys.adds.size(); ++a) WireKey(keys.adds[a], press({Key::Add, static_cast<int>(a)}), sounds);
  for (const auto& plus : keys.pluses) OnClick(plus, press({Key::Plus}), UISoundType::StepUp, sounds);
  for (const auto& minus : keys.minuses) OnClick(minus, press({Key::Minus}), UISoundType::StepDown, sounds);
  WireKey(keys.clear, press({Key::Clear}), sounds);
  WireKey(keys.back, press({Key::Back}), sounds);
  WireKey(keys.max, press({Key::Max}), sounds);
  OnClick(keys.apply, handlers.apply, UISoundType::Skip, sounds);
  OnClick(keys.cancel, handlers.cancel, UISoundType::ButtonCancel, sounds);
  for (const auto& close : keys.closes) OnClick(close, handlers.cancel, UISoundType::PopupClose, sounds);
}

void NumberPad::WireKey(const engine::Ref<engine::Button>& button, std::function<void()> call, Sounds sounds) {
  OnClick(button, std::move(call), kKeySound, sounds);
}

bool NumberPad::Select(int index) {
  if (index < 0 || index >= FieldCount()) return false;
  selected_ = index;
  return true;
}

// The selection is tested first because Field does not check its index, and -1 would read outside
// the vector.
bool NumberPad::Run(Press press) { return selected_ >= 0 && Run(Field(selected_), press); }

bool NumberPad::Run(NumberPadValue& field, Press press) {
  switch (press.key) {
    case Key::Digit: return field.Digit(press.arg);
    case Key::Add: return field.Add(AddAmount(press.arg));
    case Key::Plus: return field.Plus();
    case Key::Minus: return field.Minus();
    case Key::Clear: return field.Clear();
    case Key::Back: return field.Back();
    case Key::Max: return field.Max();
  }
  return false;
}

// Index 0 gives 10 and index 2 gives 10 * 10 * 10 = 1000. Index 17 is the highest whose amount
// fits an int64.
std::int64_t NumberPad::AddAmount(int index) {
  std::int64_t amount = 10;
  for (int i = 0; i < index; ++i) amount *= 10;
  return amount;
}

std::string NumberPad::AddCaption(int index) { return "+" + std::to_string(AddAmount(index)); }

std::optional<NumberPad::Press> NumberPad::KeyOf(std::string_view caption) {
  if (caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9') return Press{Key::Digit, caption[0] - '0'};
  // Comparing with the generated captions ties each one to the amount its key adds: "+100" matches
  // at a = 1, and "+10000" matches none of the three.
  for (int a = 0; a < kAddKeys; ++a)
    if (caption == AddCaption(a)) return Press{Key::Add, a};
  if (caption == "C") return Press{Key::Clear};
  if (caption == "←") return Press{Key::Back};
  if (caption == "Max") return Press{Key::Max};
  return std::nullopt;
}
