#include "features/exchange/shop/ShopNumpadTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "ui/framework/UiParts.h"

NumberKeypad::Layout ShopNumpadTemplate::Layout() {
  return {.digits = NumberKeypad::Numbered("digit", NumberPad::kDigitKeys),
          .adds = NumberKeypad::Numbered("add", NumberPad::kAddKeys),
          .clear = "clear",
          .back = "back",
          .max = "max",
          .apply = "apply",
          .cancel = "cancel",
          .closes = {"background", "closeButton"},
          .fields = {"countField", "priceField"}};
}

namespace {

constexpr engine::Vector2 kKey{80, 60};
constexpr float kStep = 10;  // the gap between two keys

// A key's place in the keypad's grid below the fields: column 0 to 2 of the
// digits, 3 for the add keys and Max; row 0 at the top.
engine::RectLayout KeyAt(int column, int row) {
  const float x = -180.0f + column * (kKey.x + kStep) + (column == 3 ? 30.0f : 0.0f);
  return engine::RectLayout::At({0.5f, 0.5f}, {x, 110.0f - row * (kKey.y + kStep)}, kKey);
}

}  // namespace

// The window (700x640): Close at the top right corner, the two number
// fields side by side below the pad's own top band, then the digits 1 to 9
// in three rows with Clear, 0 and Back under them and the add keys and Max
// in a column beside them, and Cancel and Apply side by side at the
// bottom. The band above the fields (y above 220) and the one between the
// keys and the bottom buttons (y -130 to -255) are the pad's own texts.
// The backdrop behind the window takes the taps beside it; the window's
// own face takes those between its keys, so that they do not cancel.
void ShopNumpadTemplate::Build(engine::Transform* root, engine::Transform* window) {
  const NumberKeypad::Layout layout = Layout();
  window->sceneObject()->AddComponent<engine::Image>();
  engine::RectLayout::Fill().Place(UiParts::TextButton(root, layout.closes[0], {1280, 720}))->transform()->SetAsFirstSibling();
  engine::RectLayout::At({1, 1}, {-10, -10}, {60, 60}).Place(UiParts::TextButton(window, layout.closes[1], {60, 60}));
  const NumberKeypad::FieldNames& parts = layout.fieldParts;
  float fieldX = -160.0f;
  for (const std::string& name : layout.fields) {
    engine::Transform* field =
        engine::RectLayout::At({0.5f, 0.5f}, {fieldX, 180}, {300, 60}).Place(UiParts::TextButton(window, name, {300, 60}))->transform();
    fieldX += 320.0f;
    engine::RectLayout::Fill().Place(UiParts::Rect(field, parts.selectMark, {300, 60}));
    engine::RectLayout::At({0, 0.5f}, {0, 0}, {120, 50}).Place(UiParts::Label(field, parts.title, {120, 50}));
    engine::RectLayout::At({0, 0.5f}, {120, 0}, {70, 50}).Place(UiParts::Label(field, parts.value, {160, 50}));
    engine::RectLayout::At({1, 0.5f}, {-55, 0}, {50, 50}).Place(UiParts::TextButton(field, parts.minus, {50, 50}));
    engine::RectLayout::At({1, 0.5f}, {0, 0}, {50, 50}).Place(UiParts::TextButton(field, parts.plus, {50, 50}));
  }
  for (std::size_t digit = 0; digit < layout.digits.size(); ++digit) {
    // 1 to 9 from the top left, 0 in the middle of the last row.
    const int n = static_cast<int>(digit);
    const engine::RectLayout place = n == 0 ? KeyAt(1, 3) : KeyAt((n - 1) % 3, (n - 1) / 3);
    place.Place(UiParts::TextButton(window, layout.digits[digit], kKey));
  }
  KeyAt(0, 3).Place(UiParts::TextButton(window, layout.clear, kKey));
  KeyAt(2, 3).Place(UiParts::TextButton(window, layout.back, kKey));
  for (std::size_t add = 0; add < layout.adds.size(); ++add) {
    KeyAt(3, static_cast<int>(add)).Place(UiParts::TextButton(window, layout.adds[add], kKey));
  }
  KeyAt(3, static_cast<int>(layout.adds.size())).Place(UiParts::TextButton(window, layout.max, kKey));
  engine::RectLayout::At({0.5f, 0.5f}, {-90, -285}, {160, 60}).Place(UiParts::TextButton(window, layout.cancel, {160, 60}));
  engine::RectLayout::At({0.5f, 0.5f}, {90, -285}, {160, 60}).Place(UiParts::TextButton(window, layout.apply, {160, 60}));
}
