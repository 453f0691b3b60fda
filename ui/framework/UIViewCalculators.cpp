/*
 * Turns keypad presses into a bounded number and reports it together with the request's items.
 * Awake wires the buttons to Press, which works out a new text from the shown one and hands it to
 * SetValueText, where parsing, limiting and reporting take place. OnSetContext loads the limits,
 * callback and items first, then resets the value through the same path and fills one row per
 * item, reusing rows from earlier requests. BuildTemplate makes the widgets that all of this
 * relies on.
 */
#include "ui/framework/UIViewCalculators.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::PopupWindow {
namespace {

engine::Button* KeyButton(engine::SceneObject& root, const std::string& name, engine::Vector2 at, const std::string& caption) {
  engine::RichTextLabel* label = nullptr;
  engine::Button* button =
      UiParts::CaptionButton(root.transform(), name, {90, 90}, at, engine::Color(0.24f, 0.27f, 0.33f, 1), "Text", 28, &label);
  label->SetText(caption);
  UiParts::WithoutTouches(label);
  return button;
}

// One row of a request: its coloured background, title, value and item icon.
UIViewCalculatorsItem* MakeCalculatorRow(engine::Transform* parent) {
  engine::Image* background = UiParts::Panel(parent, "UIViewCalculatorsItem", {500, 56}, {0, 0}, engine::Color(1, 1, 1, 1));
  engine::SceneObject* object = background->sceneObject();
  const bool wasActive = object->activeSelf();
  // Kept inactive until the four refs below are set, so the row does not go live half filled.
  object->SetActive(false);
  auto* row = object->AddComponent<UIViewCalculatorsItem>();
  row->_background = background;
  row->_icon = UiParts::WithoutTouches(UiParts::Image(object->transform(), "Icon", {44, 44}, {-220, 0}));
  row->_title = UiParts::WithoutTouches(UiParts::RichLabel(object->transform(), "Title", {240, 56}, {-60, 0}, 22));
  row->_value = UiParts::WithoutTouches(UiParts::RichLabel(object->transform(), "Value", {160, 56}, {160, 0}, 22));
  object->SetActive(wasActive);
  return row;
}

// 0 for a text that is no number. Digits typed past the 64-bit range read
// as the largest value (so the maximum is written over them) rather than as
// 0, which would leave the long text showing over a reported 0.
std::int64_t Parse(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Reaching the end shows that the text was one whole number, merely too large: twenty nines give
  // the largest value, while the same digits followed by a letter fall through to 0.
  if (ec == std::errc::result_out_of_range && ptr == end)
    return text.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  // The whole text must be consumed: "07" gives 7, but "", "-" and "12x" give 0.
  return ec == std::errc() && ptr == end ? value : 0;
}

// Two numbers of opposite sign cannot overflow when added, so on overflow the sign of b alone
// tells which end of the range was passed.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return sum;
}

}  // namespace

void UIViewCalculators::Awake() {
  // The handlers may outlive the view, so they hold a Ref and drop the press when it no longer
  // resolves.
  engine::Ref<UIViewCalculators> self(this);
  NumberPad::Keys keys;
  keys.digits = _digitButtons;
  keys.adds = _sumButtons;
  keys.pluses = {_plusButton};
  keys.minuses = {_minusButton};
  keys.clear = _clearButton;
  keys.back = _backButton;
  keys.max = _maxButton;
  NumberPad::Handlers handlers;
  handlers.press = [self](NumberPad::Press press) {
    if (UIViewCalculators* view = self.Get()) view->Press(press);
  };
  NumberPad::Wire(keys, handlers);
}

// Returns a reference, so the case without a label needs a static string that outlives the call.
const std::string& UIViewCalculators::ValueText() const {
  static const std::string empty;
  engine::RichTextLabel* label = _valueText.Get();
  return label ? label->text() : empty;
}

std::int64_t UIViewCalculators::Value() const { return _value; }

// Digit and Back edit the text itself, while Add, Plus and Minus parse it and write a plain number
// back. From "07", digit 5 gives "075", Plus gives "8" and Back gives "0".
void UIViewCalculators::Press(NumberPad::Press press) {
  std::string text = ValueText();
  switch (press.key) {
    case NumberPad::Key::Digit: text += std::to_string(press.arg); break;
    case NumberPad::Key::Add: text = std::to_string(SaturatingAdd(Parse(text), NumberPad::AddAmount(press.arg))); break;
    case NumberPad::Key::Plus: text = std::to_string(SaturatingAdd(Parse(text), 1)); break;
    case NumberPad::Key::Minus: text = std::to_string(SaturatingAdd(Parse(text), -1)); break;
    case NumberPad::Key::Clear: text = "0"; break;
    case NumberPad::Key::Back:
      // Removing the last digit leaves an empty text, which reads as 0; the label then stays empty
      // unless 0 lies outside the limits.
      if (!text.empty()) text.pop_back();
      break;
    case NumberPad::Key::Max: text = std::to_string(_maxValue); break;
  }
  SetValueText(text);
}

// Without a label nothing happens: the old value stays and no change is reported. A text within
// the limits is left as typed, so "07" stays on show with a value of 7; with a maximum of 50, "75"
// is replaced by "50".
void UIViewCalculators::SetValueText(const std::string& text) {
  engine::RichTextLabel* label = _valueText.Get();
  if (!label) return;
  label->SetText(text);
  _value = Parse(label->text());
  if (_value > _maxValue) {
    _value = _maxValue;
    label->SetText(std::to_string(_value));
  }
  // Checked after the maximum, so the minimum wins if the two limits ever cross.
  if (_value < _minValue) {
    _value = _minValue;
    label->SetText(std::to_string(_value));
  }
  if (_onChange) _onChange(_value, _items);
}

// Hands out the next row of the current request. _usedRows counts slots passed, not rows shown: a
// slot whose row was destroyed is skipped for good until the next reset. Once the slots run out,
// the factory makes a row and it joins _rows for later requests. Returns null when there is no
// factory or it yields nothing.
UIViewCalculatorsItem* UIViewCalculators::TakeRow() {
  while (_usedRows < static_cast<int>(_rows.size())) {
    if (UIViewCalculatorsItem* row = _rows[static_cast<std::size_t>(_usedRows++)].Get()) {
      row->sceneObject()->SetActive(true);
      return row;
    }
  }
  engine::Transform* parent = _rowParent ? _rowParent->transform() : transform();
  UIViewCalculatorsItem* row = _rowFactory ? _rowFactory(parent) : nullptr;
  if (!row) return nullptr;
  _rows.emplace_back(row);
  ++_usedRows;
  return row;
}

void UIViewCalculators::OnSetContext(const std::shared_ptr<ContextPopupCalculators>& context) {
  if (!context) return;
  _minValue = context->MinValue;
  _maxValue = context->MaxValue;
  _onChange = context->OnValueChang;
  _items = context->Items.value_or(std::vector<ContextPopupCalculators::Item>());
  // Reports at once through the new callback, so the limits, callback and items above must already
  // be in place. With a minimum of 1 the label starts at "1".
  SetValueText("0");
  if (engine::RichTextLabel* title = _titleText.Get()) title->SetText(context->Title);
  // Hides every old row before the count restarts; TakeRow shows again just those needed, so a
  // request with fewer items leaves no stale rows visible.
  for (auto& ref : _rows)
    if (UIViewCalculatorsItem* row = ref.Get()) row->sceneObject()->SetActive(false);
  _usedRows = 0;
  for (const auto& item : _items) {
    UIViewCalculatorsItem* row = TakeRow();
    if (!row) break;
    if (engine::Image* background = row->_background.Get()) background->SetColor(item.BackgroundColor);
    if (engine::RichTextLabel* title = row->_title.Get()) title->SetText(item.Title);
    if (engine::RichTextLabel* value = row->_value.Get()) value->SetText(std::to_string(item.Value));
    if (engine::Image* icon = row->_icon.Get()) {
      if (const auto itemRow = GameItemData::Find(item.ItemKey))
        icon->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(itemRow->icon.str() + ".png"));
    }
  }
}

void UIViewCalculators::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Awake copies the button refs into the keypad wiring, so the root stays inactive until all of
  // them are assigned at the end.
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1100, 420});
  auto* view = root.AddComponent<UIViewCalculators>();
  view->_titleText = UiParts::WithoutTouches(UiParts::RichLabel(root.transform(), "Title", {500, 40}, {-280, 180}, 26));
  view->_valueText = UiParts::WithoutTouches(UiParts::RichLabel(root.transform(), "Value", {500, 60}, {-280, 120}, 36));
  // The rows of the request on the left, the keypad on the right.
  engine::SceneObject* rows = UiParts::Rect(root.transform(), "Rows", {500, 300}, {-280, -60});
  UiParts::Column(rows, 8);
  view->_rowParent = engine::RectTransform::Of(rows);
  view->_rowFactory = &MakeCalculatorRow;
  // Digits 1 to 9 in three rows, 0 below them (button i appends i).
  for (int digit = 0; digit < 10; ++digit) {
    // Digit 5 has column 4 % 3 = 1 and row 4 / 3 = 1, which puts it at (200, 50), the middle of
    // the block.
    const engine::Vector2 at = digit == 0 ? engine::Vector2{200, -150}
                                          : engine::Vector2{100.0f + 100.0f * ((digit - 1) % 3), 150.0f - 100.0f * ((digit - 1) / 3)};
    view->_digitButtons.emplace_back(KeyButton(root, "Digit" + std::to_string(digit), at, std::to_string(digit)));
  }
  // Captions only: the amount added comes from NumberPad::AddAmount for the pressed key, so the
  // two must be kept in step.
  const char* sums[] = {"+10", "+100", "+1000"};
  for (int i = 0; i < 3; ++i)
    view->_sumButtons.emplace_back(KeyButton(root, "Sum" + std::to_string(i), {420, 150.0f - 100.0f * i}, sums[i]));
  view->_clearButton = KeyButton(root, "Clear", {100, -150}, "C");
  view->_backButton = KeyButton(root, "Back", {300, -150}, "<");
  view->_maxButton = KeyButton(root, "Max", {420, -150}, "MAX");
  view->_minusButton = KeyButton(root, "Minus", {-430, 120}, "-");
  view->_plusButton = KeyButton(root, "Plus", {-130, 120}, "+");
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
