/*
 * Lets the player choose a whole number with a slider or step buttons. Button clicks go through
 * Step and drags through OnSliderMoved; both clamp the target and hand it to Apply, which stores
 * it, moves the slider, reports it and redraws the label. The slider works in 0..1 as a share of
 * the maximum, so value and position are converted in both directions.
 */
#include "ui/framework/UIViewSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/PlatformFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace UI::Common::PopupWindow {
namespace {

const engine::Color kButtonColour(0.24f, 0.27f, 0.33f, 1);

}  // namespace

// Hooks up the widgets, so BuildTemplate must have filled the fields before this runs.
void UIViewSlider::Awake() {
  // Handlers hold this reference and check it on use, so a click or drag arriving after the view
  // is gone does nothing.
  engine::Ref<UIViewSlider> self(this);
  // Wraps a target rule into a click handler. The target is worked out at click time, so it
  // follows the value and maximum of the latest context.
  auto step = [self](auto target) {
    return [self, target] {
      if (UIViewSlider* v = self.Get()) v->Step(target(*v));
    };
  };
  Core::UI::ExtensionButton::AddOnClick(_plus10Button.Get(), step([](UIViewSlider& v) { return v._value + 10; }),
                                        {EngineEventExtensions::PlainSoundPath(UISoundType::StepUp), EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick)});
  Core::UI::ExtensionButton::AddOnClick(_maxButton.Get(), step([](UIViewSlider& v) { return v._max; }), {EngineEventExtensions::PlainSoundPath(UISoundType::StepUp), EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick)});
  Core::UI::ExtensionButton::AddOnClick(_minusButton.Get(), step([](UIViewSlider& v) { return v._value - 1; }),
                                        {EngineEventExtensions::PlainSoundPath(UISoundType::StepDown), EngineEventExtensions::PlainSoundPath(UISoundType::StepDown)});
  Core::UI::ExtensionButton::AddOnClick(_plusButton.Get(), step([](UIViewSlider& v) { return v._value + 1; }), {EngineEventExtensions::PlainSoundPath(UISoundType::StepUp), EngineEventExtensions::PlainSoundPath(UISoundType::StepUp)});
  ExtensionRichTextLabel::SetTextByKey(_plus10Text.Get(), "comn_plus10");
  ExtensionRichTextLabel::SetTextByKey(_maxText.Get(), "comn_max");
  if (engine::Slider* slider = _slider.Get()) {
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->onValueChanged.Add([self](float p) {
      if (UIViewSlider* v = self.Get()) v->OnSliderMoved(p);
    });
  }
}

void UIViewSlider::OnSetContext(const std::shared_ptr<ContextPopupSlider>& context) {
  if (!context) return;
  // These are set before the slider is moved, because a change notice from SetValue runs
  // OnSliderMoved, which reads all three.
  _value = context->Value;
  _min = context->Min;
  _max = context->Max;
  if (engine::Slider* slider = _slider.Get())
    slider->SetValue(_max == 0 ? 0.0f : static_cast<float>(context->Value) / static_cast<float>(_max));
  // Taken over only after the slider is placed, so a notice raised by SetValue can't reach the new
  // callback.
  _onChange = context->OnChangeValue;
  RefreshLabel();
}

void UIViewSlider::RefreshLabel() {
  ExtensionRichTextLabel::SetTextFormatByKey(_countText.Get(), "comn_max_rate", {_value, _max});
}

// Expects a value already clamped by the caller.
void UIViewSlider::Apply(std::int64_t value) {
  _value = value;
  // Moved without notice, as a notice would come back through OnSliderMoved into Apply. A maximum
  // of 0 puts the slider at 0 rather than dividing by zero; 3 of 10 puts it at 0.3.
  if (engine::Slider* slider = _slider.Get())
    slider->SetValueWithoutNotify(_max == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(_max));
  if (_onChange) _onChange(value);
  RefreshLabel();
}

// At 95 of 100, +10 asks for 105 and gets 100. The upper bound is never below _min, which
// std::clamp requires; with a minimum of 1 and a maximum of 0 the result is 1. A step at the limit
// still reports the value.
void UIViewSlider::Step(std::int64_t target) { Apply(std::clamp(target, _min, std::max(_min, _max))); }

void UIViewSlider::OnSliderMoved(float p) {
  const float raw = static_cast<float>(_max) * p;
  // Rounds to a whole count: with a maximum of 10, position 0.26 gives 2.6 and so 3, and Apply
  // then snaps the slider to 0.3. Position 0 with a minimum of 1 gives 1, so the slider returns to
  // 0.1.
  const auto target = std::clamp(static_cast<std::int64_t>(std::nearbyint(raw)), _min, std::max(_min, _max));
  // The sound depends on the old value, so it is chosen before Apply overwrites it; a drag within
  // the same count is silent.
  if (target > _value) EngineEventExtensions::Play(UISoundType::StepUp);
  if (target < _value) EngineEventExtensions::Play(UISoundType::StepDown);
  Apply(target);
}

void UIViewSlider::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Kept inactive until the fields below are filled, since Awake attaches its handlers through
  // them.
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1100, 150});
  auto* view = root.AddComponent<UIViewSlider>();
  view->_countText = UiParts::WithoutTouches(UiParts::RichLabel(root.transform(), "Count", {600, 40}, {0, 50}, 26));
  // -1, the bar, +1, then +10 and the maximum.
  engine::RichTextLabel* sign = nullptr;
  view->_minusButton = UiParts::CaptionButton(root.transform(), "Minus", {60, 60}, {-420, -20}, kButtonColour, "Text", 32, &sign);
  // The same pointer receives the next button's label, so this text is set before that call
  // replaces it.
  sign->SetText("-");
  view->_plusButton = UiParts::CaptionButton(root.transform(), "Plus", {60, 60}, {220, -20}, kButtonColour, "Text", 32, &sign);
  sign->SetText("+");
  engine::RichTextLabel* plus10 = nullptr;
  engine::RichTextLabel* max = nullptr;
  view->_plus10Button = UiParts::CaptionButton(root.transform(), "Plus10", {110, 60}, {330, -20}, kButtonColour, "Text", 24, &plus10);
  view->_maxButton = UiParts::CaptionButton(root.transform(), "Max", {110, 60}, {450, -20}, kButtonColour, "Text", 24, &max);
  view->_plus10Text = plus10;
  view->_maxText = max;
  engine::Image* bar = UiParts::Panel(root.transform(), "Slider", {560, 24}, {-100, -20}, engine::Color(1, 1, 1, 0.15f));
  auto* slider = bar->sceneObject()->AddComponent<engine::Slider>();
  engine::Image* fill = UiParts::Panel(bar->transform(), "Fill", {560, 24}, {0, 0}, engine::Color(0.39f, 0.62f, 0.87f, 1));
  slider->SetFillRect(engine::RectTransform::Of(UiParts::WithoutTouches(fill)));
  view->_slider = slider;
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
