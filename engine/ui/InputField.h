#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class TextBase;

// An editable single- or multi-line text. Code sets the text with or
// without onValueChanged; typed text arrives while the field is focused
// (from Input::inputString each frame, or ProcessText). Characters are
// checked by the content type's validation (and onValidateInput), the
// character limit (code points; 0 = none) is enforced for code and typing
// alike, and leaving the field raises onEndEdit. The text component shows
// the text (asterisks for passwords and pins); the placeholder is enabled
// while the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
 public:
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5, Digit = 6 };

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;
  // Optional per-character filter: (text so far, insert position, typed
  // character) -> the character to insert, or 0 to drop it.
  std::function<char32_t(const std::string&, int, char32_t)> onValidateInput;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  int characterLimit() const { return characterLimit_; }
  // Does not cut the current text; later input and SetText obey it.
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  // Also sets the line type and validation the content type implies.
  void SetContentType(ContentType type);
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType type);
  CharacterValidation characterValidation() const { return validation_; }
  void SetCharacterValidation(CharacterValidation validation);
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  char32_t asteriskChar() const { return asterisk_; }
  void SetAsteriskChar(char32_t c);
  bool multiLine() const { return lineType_ != LineType::SingleLine; }

  TextBase* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(TextBase* text);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Leaves the field: onEndEdit with the text.
  void DeactivateInputField();

  // Typed text at the end of the field (focused and not read-only); a line
  // break submits a single-line field.
  void ProcessText(std::string_view utf8);
  void ProcessBackspace();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The character to insert, or 0 (content-type validation).
  virtual char32_t Validate(const std::string& text, int pos, char32_t ch) const;
  void UpdateLabel();

 private:
  std::string Limited(std::string text) const;
  std::string Filtered(std::string_view text) const;
  void Apply(std::string text, bool notify);
  void Submit();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  CharacterValidation validation_ = CharacterValidation::None;
  bool readOnly_ = false;
  char32_t asterisk_ = U'*';
  Ref<TextBase> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
  int endedFrame_ = -1;
};

}  // namespace engine
