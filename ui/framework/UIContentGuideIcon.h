/*
 * Holds the parts of one guide icon and passes the icon itself to OnPress, so one handler can
 * serve several icons.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace UI::Common::PopupWindow {

// One content guide icon of the power-up guide section.
class UIContentGuideIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::RichTextLabel> _name;
  engine::Ref<engine::Button> _button;

  std::int64_t Key = 0;
  std::function<void(UIContentGuideIcon*)> OnPress;

 protected:
  // Hooks up the button's click; with no button set, OnPress is not raised.
  void Awake() override;
};

}  // namespace UI::Common::PopupWindow
