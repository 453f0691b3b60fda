#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/NumberKeypad.h"
#include "ui/framework/NumberPad.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// A keypad popup for a number (the floor and level limit of the party
// popups): digits append to the typed number, "+10", "+100" and "+1000"
// add, "C" goes back to the minimum, "←" drops the last digit and "Max"
// takes the maximum; plus and minus step by one. Typed and added values
// stop at 999. Apply hands the value to its owner and closes the pad,
// unless an error text was given and the value is above the maximum (the
// text is shown and the pad stays); cancel and close only close it. Taken
// as the default instance by its owner, released when it closes.
class UIPartyNumberPad : public KVUI::UITemplateBehaviour<UIPartyNumberPad> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UIPartyNumberPad";
  static constexpr const char* kBuilder = "UIPartyNumberPad";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr std::int64_t MAX_VALUE = 999;
  static const std::vector<std::string>& DEFAULT_KEYS();
  static constexpr int kKeyCount = 16;

  // The template's keys: "_key0" to "_key15" run the key their caption
  // names, "_plusButton" and "_minusButton" step the value, "_applyButton",
  // "_cancelButton" and "_closeButton" (which cancels); none plays a sound.
  static NumberKeypad::Layout KeypadLayout();
  NumberKeypad _keypad;
  // ---- template parts ----
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::InputField> _inputField;
  engine::Ref<engine::RichTextLabel> _placeholderText;
  engine::Ref<engine::RichTextLabel> _selectedValueText;
  engine::Ref<engine::RichTextLabel> _noticeText;
  engine::Ref<engine::RichTextLabel> _applyText;
  engine::Ref<engine::RichTextLabel> _cancelText;

  void SetTextsAndEnable(const std::string& title, const std::string& selectedValueLabel,
                         const std::string& defaultSelectedValue, const std::string& notice, const std::string& apply,
                         const std::string& cancel, const std::string& applyErrorMsg);
  void InitNumberPad(std::int64_t initValue, std::int64_t minValue, std::int64_t maxValue, bool isAllowZero,
                     const std::optional<std::vector<std::string>>& customKeys = std::nullopt);
  void SetFinishEvent(std::function<void(std::int64_t)> callback) { _onFinishEvent = std::move(callback); }
  void SetCloseEvent(std::function<void()> callback) { _onCloseEvent = std::move(callback); }
  // The pad takes the frame's pivot, anchors and place.
  void SetPosition(const engine::RectTransform& frame);

  void OnClickPlusBtn();
  void OnClickMinusBtn();
  void OnClickApplyBtn();
  void OnClickCancelBtn();
  void OnClickNumberButton(int digit);
  void SetAddQuantity(std::int64_t amount);
  void OnClickClearButton();
  void OnClickMaxButton();
  void OnClickBackButton();
  void CalculateIncrease() { OnClickPlusBtn(); }
  void CalculateDecrease() { OnClickMinusBtn(); }
  void Hide();
  // Closes the open pad, when there is one.
  static void CloseOpen();

  std::int64_t CurrentValue() const { return _pad.Field(0).Value(); }
  const std::vector<std::string>& CurrentKeys() const { return _currentKeys; }

 protected:
  void Awake() override;

 private:
  void SetButtonArray(const std::vector<std::string>& keys);
  // A number key on the value, then the redraw when it changed.
  void Press(NumberPad::Press press);
  // Shows the value after a key.
  void Refresh();

  std::function<void(std::int64_t)> _onFinishEvent;
  std::function<void()> _onCloseEvent;
  bool _isInit = false;
  // Keys stop at MAX_VALUE, never go below the minimum; a value above the maximum is refused on apply.
  NumberPad _pad{{NumberPadValue(0, 0, 0, NumberPadValue::Rules{MAX_VALUE, false, NumberPadValue::BelowMin::Stop, true})},
                 0};
  bool _isAllowZero = false;
  std::string _applyErrorMsg;
  std::vector<std::string> _currentKeys;
};
