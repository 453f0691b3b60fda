#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupSlider.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Common::PopupWindow {

// The count slider section: a 0..1 slider, a count label and the +10,
// maximum, -1 and +1 buttons, each change clamped and reported once.
class UIViewSlider : public Core::UI::BaseUIView<UIViewSlider>, public Core::UI::IUIContext<ContextPopupSlider> {
 public:
  static Core::UI::OptionAttribute ViewOption() { return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewSlider"}; }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewSlider";
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::RichTextLabel> _countText;
  engine::Ref<engine::Button> _plus10Button;
  engine::Ref<engine::RichTextLabel> _plus10Text;
  engine::Ref<engine::Button> _maxButton;
  engine::Ref<engine::RichTextLabel> _maxText;
  engine::Ref<engine::Button> _minusButton;
  engine::Ref<engine::Button> _plusButton;

  void OnSetContext(const std::shared_ptr<ContextPopupSlider>& context) override;
  std::int64_t Current() const { return _value; }
  // A slider move to position p (0..1), as a drag gives it.
  void OnSliderMoved(float p);

 protected:
  void Awake() override;

 private:
  void Step(std::int64_t target);
  void Apply(std::int64_t value);
  void RefreshLabel();

  std::function<void(std::int64_t)> _onChange;
  std::int64_t _value = 0;
  std::int64_t _min = 0;
  std::int64_t _max = 0;
};

}  // namespace UI::Common::PopupWindow
