#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class RichTextInputField;
class RichTextLabel;
class Transform;
}  // namespace engine

// The creator support panel's popup where the player types a support code:
// a code of the creator table (typed with or without "#" around it) opens
// its creator's detail; any other stays here with the failure message.
class UICreatorSupportRegistPopup : public UIWindow {
 public:
  // The popup's objects under `parent`, hidden.
  static UICreatorSupportRegistPopup* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> _textTitle;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::RichTextInputField> _richTextInputFieldCode;
  engine::Ref<engine::RichTextLabel> _textPlaceholder;
  engine::Ref<engine::Button> _buttonConfirm;
  engine::Ref<engine::RichTextLabel> _textConfirm;

  // Sets up once: texts, buttons; ends hidden.
  void Init();
  // Shown with an empty input that has the focus.
  void Show();
  void Hide();
  void OnClickConfirm();

  // The typed code without the "#" characters before and after it.
  static std::string TrimCode(std::string_view text);

 private:
  bool _isInit = false;
};
