#include "features/exchange/shop/NumpadKeypad.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kKeySound = "event:/se2d/housing/move";
constexpr const char* kPlusSound = "event:/se2d/ui/ui_vol_up";
constexpr const char* kMinusSound = "event:/se2d/ui/ui_vol_down";
constexpr const char* kApplySound = "event:/se2d/ui/ui_skip";

}  // namespace

void NumpadKeypad::Build(engine::Transform* root, engine::Transform* window) {
  backgroundButton = UiParts::TextButton(root, "background", {1280, 720});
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

std::int64_t NumpadKeypad::AddAmount(int index) {
  std::int64_t amount = 10;
  for (int i = 0; i < index; ++i) amount *= 10;
  return amount;
}

void NumpadKeypad::Wire(const Handlers& h) {
  for (int d = 0; d < static_cast<int>(digitKeys.size()); ++d) {
    UiParts::SetText(UiParts::CaptionOf(digitKeys[d].Get()), std::to_string(d));
    EngineEventExtensions::AddListener(
        digitKeys[d].Get(),
        [digit = h.digit, d] {
          if (digit) digit(d);
        }, kKeySound);
  }
  for (int a = 0; a < static_cast<int>(addKeys.size()); ++a) {
    std::string caption = "+";
    caption += std::to_string(AddAmount(a));
    UiParts::SetText(UiParts::CaptionOf(addKeys[a].Get()), caption);
    EngineEventExtensions::AddListener(
        addKeys[a].Get(),
        [add = h.add, a] {
          if (add) add(a);
        }, kKeySound);
  }
  for (int i = 0; i < kFieldCount; ++i) {
    FieldParts& field = fields[i];
    EngineEventExtensions::AddListener(field.button.Get(), [select = h.select, i] {
      if (select) select(i);
    }, UISoundType::ButtonClick);
    EngineEventExtensions::AddListener(field.plus.Get(), h.plus, kPlusSound);
    EngineEventExtensions::AddListener(field.minus.Get(), h.minus, kMinusSound);
  }
  EngineEventExtensions::AddListener(backgroundButton.Get(), h.cancel, UISoundType::PopupClose);
  EngineEventExtensions::AddListener(closeButton.Get(), h.cancel, UISoundType::PopupClose);
  EngineEventExtensions::AddListener(clearButton.Get(), h.clear, kKeySound);
  EngineEventExtensions::AddListener(backButton.Get(), h.back, kKeySound);
  EngineEventExtensions::AddListener(maxButton.Get(), h.max, kKeySound);
  EngineEventExtensions::AddListener(applyButton.Get(), h.apply, kApplySound);
  EngineEventExtensions::AddListener(cancelButton.Get(), h.cancel, UISoundType::ButtonCancel);
}

void NumpadKeypad::ShowSelection(int selected) {
  for (int i = 0; i < kFieldCount; ++i) {
    UiParts::Show(fields[i].selectImage.Get(), i == selected);
    UiParts::Show(fields[i].plus.Get(), i == selected);
    UiParts::Show(fields[i].minus.Get(), i == selected);
  }
}

void NumpadKeypad::WriteValue(int field, const std::string& text) {
  if (field >= 0 && field < kFieldCount) UiParts::SetText(fields[field].value.Get(), text);
}
