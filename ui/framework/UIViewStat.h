/*
 * A list row with a name and a value label, which Set fills and colours together.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/StatDetailsItem.h"

namespace UI::Common::StateDetails {

// One row of the stat details list.
class UIViewStat : public engine::Behaviour {
 public:
  engine::Ref<engine::RichTextLabel> _valueText;
  engine::Ref<engine::RichTextLabel> _nameText;
  // In bytes about 0, 144, 255, a bright blue.
  engine::Color highlightTextColor{0.0f, 0.5647059f, 1.0f, 1.0f};
  // In bytes about 77, 77, 77, a dark grey.
  engine::Color normalTextColor{0.3019608f, 0.3019608f, 0.3019608f, 1.0f};

  UIViewStat* Set(const StatDetailsItem& stat, int index);
};

}  // namespace UI::Common::StateDetails
