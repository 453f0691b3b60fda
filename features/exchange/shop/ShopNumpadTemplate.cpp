#include "features/exchange/shop/ShopNumpadTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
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

void ShopNumpadTemplate::Build(engine::Transform* root, engine::Transform* window) {
  const NumberKeypad::Layout layout = Layout();
  UiParts::TextButton(root, layout.closes[0], {1280, 720})->transform()->SetAsFirstSibling();
  UiParts::TextButton(window, layout.closes[1], {60, 60});
  const NumberKeypad::FieldNames& parts = layout.fieldParts;
  for (const std::string& name : layout.fields) {
    engine::Transform* field = UiParts::TextButton(window, name, {300, 60})->transform();
    UiParts::Rect(field, parts.selectMark, {300, 60});
    UiParts::TextButton(field, parts.plus, {50, 50});
    UiParts::TextButton(field, parts.minus, {50, 50});
    UiParts::Label(field, parts.title, {120, 50});
    UiParts::Label(field, parts.value, {160, 50});
  }
  for (const std::string& name : layout.digits) UiParts::TextButton(window, name, {80, 60});
  for (const std::string& name : layout.adds) UiParts::TextButton(window, name, {80, 60});
  for (const std::string* name : {&layout.clear, &layout.back, &layout.max})
    UiParts::TextButton(window, *name, {80, 60});
  UiParts::TextButton(window, layout.apply, {160, 60});
  UiParts::TextButton(window, layout.cancel, {160, 60});
}
