/*
 * Creates the buttons and labels of a two-field numpad and connects them to handlers supplied by
 * the owner. Build has to come before Wire, because Wire captions and passes on the buttons that
 * Build stored. The class keeps no number itself: the owner pushes the selection and the texts in
 * through ShowSelection and WriteValue.
 */
#include "features/exchange/shop/NumpadKeypad.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

void NumpadKeypad::Build(engine::Transform* root, engine::Transform* window) {
  backgroundButton = UiParts::TextButton(root, "background", {1280, 720});
  // The background is as large as 1280 by 720, so it is put first among its siblings to lie
  // beneath the others.
  backgroundButton->transform()->SetAsFirstSibling();
  closeButton = UiParts::TextButton(window, "closeButton", {60, 60});
  for (int i = 0; i < kFieldCount; ++i) {
    FieldParts& field = fields[i];
    field.button = UiParts::TextButton(window, i == 0 ? "countField" : "priceField", {300, 60});
    engine::Transform* f = field.button->transform();
    field.selectImage = UiParts::Rect(f, "SelectImage", {300, 60});
    field.plus = UiParts::TextButton(f, "PlusBtn", {50, 50});
    field.minus = UiParts::TextButton(f, "MinusBtn", {50, 50});
    field.title = UiParts::Label(f, "TitleText", {120, 50});
    field.value = UiParts::Label(f, "ValueText", {160, 50});
  }
  // A key's position in the list is its digit, which Wire relies on for the captions. Both key
  // lists are appended to, so Build is meant to run once per keypad.
  for (int d = 0; d < 10; ++d)
    digitKeys.emplace_back(UiParts::TextButton(window, "digit" + std::to_string(d), {80, 60}));
  for (int a = 0; a < kAddKeyCount; ++a)
    addKeys.emplace_back(UiParts::TextButton(window, "add" + std::to_string(a), {80, 60}));
  clearButton = UiParts::TextButton(window, "clear", {80, 60});
  backButton = UiParts::TextButton(window, "back", {80, 60});
  maxButton = UiParts::TextButton(window, "max", {80, 60});
  applyButton = UiParts::TextButton(window, "apply", {160, 60});
  cancelButton = UiParts::TextButton(window, "cancel", {160, 60});
}

void NumpadKeypad::Wire(const NumberPad::Handlers& handlers, std::function<void(int field)> select) {
  NumberPad::Keys keys;
  for (int d = 0; d < static_cast<int>(digitKeys.size()); ++d)
    UiParts::SetText(UiParts::CaptionOf(digitKeys[d].Get()), std::to_string(d));
  for (int a = 0; a < static_cast<int>(addKeys.size()); ++a)
    UiParts::SetText(UiParts::CaptionOf(addKeys[a].Get()), NumberPad::AddCaption(a));
  keys.digits = digitKeys;
  keys.adds = addKeys;
  for (int i = 0; i < kFieldCount; ++i) {
    FieldParts& field = fields[i];
    // select and i are captured by value, as the listener runs long after this loop and the
    // parameter are gone.
    EngineEventExtensions::AddListener(field.button.Get(), [select, i] {
      if (select) select(i);
    }, UISoundType::ButtonClick);
    // Pushed in field order, so the position in pluses and minuses equals the field index.
    keys.pluses.push_back(field.plus);
    keys.minuses.push_back(field.minus);
  }
  // A press on the background closes the numpad just as the close button does.
  keys.closes = {backgroundButton, closeButton};
  keys.clear = clearButton;
  keys.back = backButton;
  keys.max = maxButton;
  keys.apply = applyButton;
  keys.cancel = cancelButton;
  NumberPad::Wire(keys, handlers);
}

void NumpadKeypad::ShowSelection(int selected) {
  // An index that matches no field, such as -1, hides the marks and step buttons of both.
  for (int i = 0; i < kFieldCount; ++i) {
    UiParts::Show(fields[i].selectImage.Get(), i == selected);
    UiParts::Show(fields[i].plus.Get(), i == selected);
    UiParts::Show(fields[i].minus.Get(), i == selected);
  }
}

void NumpadKeypad::WriteValue(int field, const std::string& text) {
  if (field >= 0 && field < kFieldCount) UiParts::SetText(fields[field].value.Get(), text);
}
