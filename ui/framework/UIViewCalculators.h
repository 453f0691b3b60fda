#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupCalculators.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/NumberPad.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UIViewCalculatorsItem.h"

namespace UI::Common::PopupWindow {

// The popup window's count section: a keypad over the text of its value
// label. Digits are typed onto the text as it stands ("0" then 7 reads
// "07"); every key's result is read back as a number, held between the
// request's minimum and maximum (a maximum of 0 holds it at 0) and reported.
class UIViewCalculators : public Core::UI::BaseUIView<UIViewCalculators>,
                          public Core::UI::IUIContext<ContextPopupCalculators> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewCalculators"};
  }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewCalculators";
  static void BuildTemplate(engine::SceneObject& root);

  std::vector<engine::Ref<engine::Button>> _digitButtons;
  std::vector<engine::Ref<engine::Button>> _sumButtons;
  engine::Ref<engine::Button> _clearButton;
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::Button> _maxButton;
  engine::Ref<engine::Button> _plusButton;
  engine::Ref<engine::Button> _minusButton;
  engine::Ref<engine::RichTextLabel> _valueText;
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::RectTransform> _rowParent;
  // Makes a row widget under the parent (set by the template).
  std::function<UIViewCalculatorsItem*(engine::Transform* parent)> _rowFactory;

  void OnSetContext(const std::shared_ptr<ContextPopupCalculators>& context) override;
  // Shows the text, reads it back (0 when it is no number), writes the
  // maximum or the minimum over it when outside them and reports the value.
  void SetValueText(const std::string& text);
  std::int64_t Value() const;
  const std::string& ValueText() const;

 protected:
  void Awake() override;

 private:
  // A key on the value text; the result is shown and reported whether it
  // changed or not.
  void Press(NumberPad::Press press);
  UIViewCalculatorsItem* TakeRow();

  std::int64_t _minValue = 0;
  std::int64_t _maxValue = 0;
  std::int64_t _value = 0;
  ContextPopupCalculators::ChangeCallback _onChange;
  std::vector<ContextPopupCalculators::Item> _items;
  std::vector<engine::Ref<UIViewCalculatorsItem>> _rows;
  int _usedRows = 0;
};

}  // namespace UI::Common::PopupWindow
