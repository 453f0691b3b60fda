#include "ui/framework/UIViewCalculators.h"

#include <charconv>

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "ui/framework/ExtensionButton.h"
#include "data/rows/GameItemData.h"

namespace UI::Common::PopupWindow {
namespace {

constexpr const char* kMove = "event:/se2d/housing/move";
constexpr const char* kUp = "event:/se2d/ui/ui_vol_up";
constexpr const char* kUIViewCalculatorsDown = "event:/se2d/ui/ui_vol_down";

std::int64_t Parse(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace

void UIViewCalculators::Awake() {
  engine::Ref<UIViewCalculators> self(this);
  auto on = [self](std::function<void(UIViewCalculators&)> f) {
    return [self, f = std::move(f)] {
      if (UIViewCalculators* v = self.Get()) f(*v);
    };
  };
  for (std::size_t i = 0; i < _digitButtons.size(); ++i) {
    Core::UI::ExtensionButton::AddOnClick(
        _digitButtons[i].Get(), on([i](UIViewCalculators& v) { v.SetValueText(v.ValueText() + std::to_string(i)); }),
        {kMove});
  }
  std::int64_t step = 10;
  for (auto& sum : _sumButtons) {
    Core::UI::ExtensionButton::AddOnClick(sum.Get(), on([step](UIViewCalculators& v) { v.SetValue(v.Value() + step); }),
                                          {kMove});
    step *= 10;
  }
  Core::UI::ExtensionButton::AddOnClick(_clearButton.Get(), on([](UIViewCalculators& v) { v.SetValue(0); }), {kMove});
  Core::UI::ExtensionButton::AddOnClick(_backButton.Get(), on([](UIViewCalculators& v) {
                                          std::string text = v.ValueText();
                                          if (!text.empty()) text.pop_back();
                                          v.SetValueText(text);
                                        }),
                                        {kMove});
  Core::UI::ExtensionButton::AddOnClick(_maxButton.Get(), on([](UIViewCalculators& v) { v.SetValue(v._max); }), {kMove});
  Core::UI::ExtensionButton::AddOnClick(_plusButton.Get(), on([](UIViewCalculators& v) { v.SetValue(v.Value() + 1); }),
                                        {kUp});
  Core::UI::ExtensionButton::AddOnClick(_minusButton.Get(), on([](UIViewCalculators& v) { v.SetValue(v.Value() - 1); }),
                                        {kUIViewCalculatorsDown});
}

const std::string& UIViewCalculators::ValueText() const {
  static const std::string empty;
  engine::RichTextLabel* label = _valueText.Get();
  return label ? label->text() : empty;
}

std::int64_t UIViewCalculators::Value() const { return Parse(ValueText()); }

void UIViewCalculators::SetValueText(const std::string& text) {
  engine::RichTextLabel* label = _valueText.Get();
  if (!label) return;
  label->SetText(text);
  std::int64_t value = Parse(text);
  if (value > _max) {
    value = _max;
    label->SetText(std::to_string(value));
  }
  if (value < _min) {
    value = _min;
    label->SetText(std::to_string(value));
  }
  if (_onChange) _onChange(value, _items);
}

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
  _min = context->MinValue;
  _max = context->MaxValue;
  _onChange = context->OnValueChang;
  _items = context->Items.value_or(std::vector<ContextPopupCalculators::Item>());
  SetValue(0);
  if (engine::RichTextLabel* title = _titleText.Get()) title->SetText(context->Title);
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

}  // namespace UI::Common::PopupWindow
