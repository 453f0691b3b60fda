#include "features/exchange/shop/NumpadKeypad.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopUiParts.h"

using P = ShopUiParts;

namespace {

constexpr const char* kKeySound = "event:/se2d/housing/move";
constexpr const char* kPlusSound = "event:/se2d/ui/ui_vol_up";
constexpr const char* kMinusSound = "event:/se2d/ui/ui_vol_down";
constexpr const char* kApplySound = "event:/se2d/ui/ui_skip";

}  // namespace

void NumpadKeypad::Build(engine::Transform* root, engine::Transform* window) {
  backgroundButton = P::Press("background", root, {1280, 720});
  backgroundButton->transform()->SetAsFirstSibling();
  closeButton = P::Press("closeButton", window, {60, 60});
  for (int i = 0; i < kFieldCount; ++i) {
    FieldParts& field = fields[i];
    field.button = P::Press(i == 0 ? "countField" : "priceField", window, {300, 60});
    engine::Transform* f = field.button->transform();
    field.selectImage = P::Box("SelectImage", f, {300, 60});
    field.plus = P::Press("PlusBtn", f, {50, 50});
    field.minus = P::Press("MinusBtn", f, {50, 50});
    field.title = P::Label("TitleText", f, {120, 50});
    field.value = P::Label("ValueText", f, {160, 50});
  }
  for (int d = 0; d < 10; ++d) digitKeys.emplace_back(P::Press("digit" + std::to_string(d), window, {80, 60}));
  for (int a = 0; a < kAddKeyCount; ++a) addKeys.emplace_back(P::Press("add" + std::to_string(a), window, {80, 60}));
  clearButton = P::Press("clear", window, {80, 60});
  backButton = P::Press("back", window, {80, 60});
  maxButton = P::Press("max", window, {80, 60});
  applyButton = P::Press("apply", window, {160, 60});
  cancelButton = P::Press("cancel", window, {160, 60});
}

std::int64_t NumpadKeypad::AddAmount(int index) {
  std::int64_t amount = 10;
  for (int i = 0; i < index; ++i) amount *= 10;
  return amount;
}

void NumpadKeypad::Wire(const Handlers& h) {
  for (int d = 0; d < static_cast<int>(digitKeys.size()); ++d) {
    P::Caption(digitKeys[d].Get(), std::to_string(d));
    P::OnClick(digitKeys[d].Get(), [digit = h.digit, d] { if (digit) digit(d); }, kKeySound);
  }
  for (int a = 0; a < static_cast<int>(addKeys.size()); ++a) {
    P::Caption(addKeys[a].Get(), "+" + std::to_string(AddAmount(a)));
    P::OnClick(addKeys[a].Get(), [add = h.add, a] { if (add) add(a); }, kKeySound);
  }
  for (int i = 0; i < kFieldCount; ++i) {
    FieldParts& field = fields[i];
    P::OnClick(field.button.Get(), [select = h.select, i] { if (select) select(i); });
    P::OnClick(field.plus.Get(), h.plus, kPlusSound);
    P::OnClick(field.minus.Get(), h.minus, kMinusSound);
  }
  P::OnClick(backgroundButton.Get(), h.cancel, UISoundType::PopupClose);
  P::OnClick(closeButton.Get(), h.cancel, UISoundType::PopupClose);
  P::OnClick(clearButton.Get(), h.clear, kKeySound);
  P::OnClick(backButton.Get(), h.back, kKeySound);
  P::OnClick(maxButton.Get(), h.max, kKeySound);
  P::OnClick(applyButton.Get(), h.apply, kApplySound);
  P::OnClick(cancelButton.Get(), h.cancel, UISoundType::ButtonCancel);
}

void NumpadKeypad::ShowSelection(int selected) {
  for (int i = 0; i < kFieldCount; ++i) {
    P::Show(fields[i].selectImage.Get(), i == selected);
    P::Show(fields[i].plus.Get(), i == selected);
    P::Show(fields[i].minus.Get(), i == selected);
  }
}

void NumpadKeypad::WriteValue(int field, const std::string& text) {
  if (field >= 0 && field < kFieldCount) P::Write(fields[field].value.Get(), text);
}
