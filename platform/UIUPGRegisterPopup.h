#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class RichTextInputField;
class RichTextLabel;
class Transform;
}  // namespace engine

// The creator support view's register popup: title, the e-mail and code
// inputs, the confirm and close buttons. Its elements only.
class UIUPGRegisterPopup : public UIWindow {
 public:
  // The popup's objects under `parent`.
  static UIUPGRegisterPopup* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> _textTitle;
  engine::Ref<engine::RichTextInputField> _inputEmail;
  engine::Ref<engine::RichTextInputField> _inputCode;
  engine::Ref<engine::Button> _buttonConfirm;
  engine::Ref<engine::Button> _buttonClose;
};
