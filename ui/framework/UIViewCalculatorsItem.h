/*
 * Carries the widget refs of a row from MakeCalculatorRow, which sets them, to
 * UIViewCalculators::OnSetContext, which checks each before writing an item into it.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace UI::Common::PopupWindow {

// One row of the calculator section.
class UIViewCalculatorsItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::RichTextLabel> _title;
  engine::Ref<engine::RichTextLabel> _value;
  engine::Ref<engine::Image> _icon;
};

}  // namespace UI::Common::PopupWindow
