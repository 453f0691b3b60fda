#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class InputField;
class TextBase;
}  // namespace engine

// The nickname popup of character creation: the player types a name and
// confirms; an empty or blank name shows the "make a nickname" message box
// and empties the field, any other text closes the popup and is announced
// as the confirmed name. While typing, white space and characters outside the
// allowed name set are removed, and the confirm button is on only with at
// least two counted characters (a pending input-method composition counts).
class UICharacterCreatePopup : public UIWindow {
 public:
  // Editor references.
  engine::Ref<engine::TextBase> _titleText, _characterCreateMsgText, _positiveBtnText, _characterCreateHolderMsgText;
  engine::Ref<engine::Button> _positiveBtn, _closeButton;
  engine::Ref<engine::InputField> _nicknameInputField;

  // A confirmed name; the creation panel observes it.
  engine::Event<const std::string&> NameConfirmed;

  void Show();
  void Hide();
  bool IsVisible() const;
  void OnClickPositiveBtn();
  // The filter of the field's text; also sets the confirm button.
  void OnTextChanged(const std::string& value);

  // The field's text: the input field's when there is one, else this.
  std::string text;
  // Whether the confirm button is on.
  bool positiveEnabled = false;
  std::string FieldText() const;
  int VisibleCount() const { return _visibleCount; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetFieldText(const std::string& value, bool notify);
  void SetPositiveEnabled(bool value);

  std::string _lastText;
  std::string _lastComposition;
  int _visibleCount = 0;
};
