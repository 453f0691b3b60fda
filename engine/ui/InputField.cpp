/*
 * Holds UTF-8 text that is edited at its end. Text set by code goes through Apply, while typed
 * text goes through ProcessText and ProcessBackspace, which act only while the field is focused
 * and not read-only. Either way the label is refreshed before onValueChanged is raised, so
 * handlers see a display that matches the text. DeactivateInputField is the one place that clears
 * the focus and raises onEndEdit, and submit, cancel, deselect and disable all lead there.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextBase.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Everything beyond ASCII counts as a letter, so rules meant for ASCII letters also test for
// values below 0x80.
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c > 0x7F; }

}  // namespace

void InputField::SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

// Standard and Autocorrected leave the line type alone, and Custom leaves the validation alone
// too. The current text is not filtered again.
void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  switch (type) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
      validation_ = CharacterValidation::None;
      break;
    case ContentType::IntegerNumber:
      lineType_ = LineType::SingleLine;
      validation_ = CharacterValidation::Integer;
      break;
    case ContentType::DecimalNumber:
      lineType_ = LineType::SingleLine;
      validation_ = CharacterValidation::Decimal;
      break;
    case ContentType::Alphanumeric:
      lineType_ = LineType::SingleLine;
      validation_ = CharacterValidation::Alphanumeric;
      break;
    case ContentType::Name:
      lineType_ = LineType::SingleLine;
      validation_ = CharacterValidation::Name;
      break;
    case ContentType::EmailAddress:
      lineType_ = LineType::SingleLine;
      validation_ = CharacterValidation::EmailAddress;
      break;
    case ContentType::Pin:
      lineType_ = LineType::SingleLine;
      validation_ = CharacterValidation::Digit;
      break;
    case ContentType::Custom:
      break;
  }
  // Password shares the no-validation case with types that may be multi-line, so its single line
  // is set separately.
  if (type == ContentType::Password) lineType_ = LineType::SingleLine;
  UpdateLabel();
}

void InputField::SetLineType(LineType type) {
  lineType_ = type;
  // Content types other than the two plain ones don't go with several lines, so choosing a
  // multi-line type turns Password, for example, into Standard.
  if (type != LineType::SingleLine && contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected)
    contentType_ = ContentType::Standard;
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
  validation_ = validation;
  // A rule chosen by hand no longer follows from a preset, hence Custom.
  contentType_ = ContentType::Custom;
}

void InputField::SetAsteriskChar(char32_t c) {
  asterisk_ = c;
  UpdateLabel();
}

void InputField::SetTextComponent(TextBase* text) {
  textComponent_ = text;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

// Judges one character against the text accepted so far and returns 0 to drop it. The position
// counts code points, not bytes.
char32_t InputField::Validate(const std::string& text, int pos, char32_t ch) const {
  switch (validation_) {
    case CharacterValidation::None:
      return ch;
    case CharacterValidation::Digit:
      return IsDigit(ch) ? ch : 0;
    case CharacterValidation::Integer:
      if (IsDigit(ch)) return ch;
      if (ch == U'-' && pos == 0 && text.find('-') == std::string::npos) return ch;
      return 0;
    case CharacterValidation::Decimal:
      if (IsDigit(ch)) return ch;
      if (ch == U'-' && pos == 0 && text.find('-') == std::string::npos) return ch;
      // Either separator is accepted, but just one in total: after "1.5" a comma is dropped as
      // well.
      if ((ch == U'.' || ch == U',') && text.find('.') == std::string::npos && text.find(',') == std::string::npos)
        return ch;
      return 0;
    case CharacterValidation::Alphanumeric:
      return (IsDigit(ch) || (ch < 0x80 && IsLetter(ch))) ? ch : 0;
    case CharacterValidation::Name:
      return (IsLetter(ch) || ch == U' ' || ch == U'\'') ? ch : 0;
    case CharacterValidation::EmailAddress: {
      if (IsDigit(ch) || (ch < 0x80 && IsLetter(ch))) return ch;
      if (ch == U'@') return text.find('@') == std::string::npos ? ch : 0;
      static constexpr std::u32string_view kAllowed = U"!#$%&'*+-/=?^_`{|}~.";
      return kAllowed.find(ch) != std::u32string_view::npos ? ch : 0;
    }
  }
  return ch;
}

// Replays the text as if it were typed, so each character is judged against what was kept before
// it. Under Decimal, "1-2.3.4" becomes "12.34": the minus is not at the start and the second point
// is one too many.
std::string InputField::Filtered(std::string_view text) const {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = Utf8::Next(text, pos);
    c = Validate(out, static_cast<int>(Utf8::Length(out)), c);
    if (c) Utf8::Append(out, c);
  }
  return out;
}

std::string InputField::Limited(std::string text) const {
  if (characterLimit_ > 0 && Utf8::Length(text) > static_cast<std::size_t>(characterLimit_))
    return Utf8::Prefix(text, static_cast<std::size_t>(characterLimit_));
  return text;
}

void InputField::Apply(std::string text, bool notify) {
  if (validation_ != CharacterValidation::None) text = Filtered(text);
  // Limiting comes after filtering, so dropped characters don't use up the limit: with digits only
  // and a limit of 3, "a1b2c3" becomes "123", where the other order would leave "1".
  text = Limited(std::move(text));
  // Text that ends up the same raises no event, but the label is still brought up to date.
  if (text == text_) {
    UpdateLabel();
    return;
  }
  text_ = std::move(text);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::UpdateLabel() {
  if (TextBase* label = textComponent_.Get()) {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
      std::string stars;
      // One asterisk per code point, so an accented letter of two bytes shows as one.
      const std::size_t n = Utf8::Length(text_);
      for (std::size_t i = 0; i < n; ++i) Utf8::Append(stars, asterisk_);
      label->SetText(stars);
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable() || focused_) return;
  // Set before selecting, so that a nested activation during the selection stops at the check
  // above.
  focused_ = true;
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedObject() != sceneObject()) Select();
}

void InputField::DeactivateInputField() {
  // Several routes can end the same edit, such as a submit followed by a deselect; this check lets
  // onEndEdit fire once per focus. The flag is cleared before the event, so handlers already see
  // an unfocused field.
  if (!focused_) return;
  focused_ = false;
  endedFrame_ = Time::frameCount();
  onEndEdit.Invoke(text_);
}

void InputField::Submit() {
  // Copied first because an onEndEdit handler may change the text; onSubmit then still gets what
  // was submitted.
  const std::string submitted = text_;
  DeactivateInputField();
  onSubmit.Invoke(submitted);
}

void InputField::ProcessText(std::string_view utf8) {
  if (!focused_ || readOnly_) return;
  // Edits are gathered in a copy, so a batch of characters raises onValueChanged once at most.
  std::string next = text_;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t c = Utf8::Next(utf8, pos);
    if ((c == U'\n' || c == U'\r') && lineType_ != LineType::MultiLineNewline) {
      // Text typed before the break is stored and announced before submitting, and whatever
      // follows the break is dropped: "ab" + break + "cd" submits "ab".
      if (next != text_) {
        text_ = next;
        UpdateLabel();
        onValueChanged.Invoke(text_);
      }
      Submit();
      return;
    }
    // Skips the character instead of stopping, so a line break later in the input still submits a
    // full field.
    if (characterLimit_ > 0 && Utf8::Length(next) >= static_cast<std::size_t>(characterLimit_)) continue;
    const int at = static_cast<int>(Utf8::Length(next));
    c = Validate(next, at, c);
    // The custom filter runs after the built-in check and may replace the character; text set by
    // code does not pass through it.
    if (c && onValidateInput) c = onValidateInput(next, at, c);
    if (c) Utf8::Append(next, c);
  }
  if (next == text_) return;
  text_ = std::move(next);
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::ProcessBackspace() {
  if (!focused_ || readOnly_ || text_.empty()) return;
  const std::size_t n = Utf8::Length(text_);
  // Removes one whole code point, however many bytes it takes.
  text_ = Utf8::Prefix(text_, n - 1);
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::Update() {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Backspace)) ProcessBackspace();
  const std::string& typed = Input::inputString();
  if (!typed.empty()) ProcessText(typed);
  // Typed text may have held a line break that already submitted, so the focus is checked again to
  // avoid a second submit.
  if (focused_ && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) {
    if (lineType_ == LineType::MultiLineNewline) {
      ProcessText("\n");
    } else {
      Submit();
    }
  }
  // Escape ends the edit but keeps the typed text.
  if (focused_ && Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
  // The key that just ended editing is not a request to start again.
  if (endedFrame_ == Time::frameCount()) return;
  if (!focused_) ActivateInputField();
}

void InputField::OnCancel(BaseEventData&) { DeactivateInputField(); }

void InputField::OnDeselect(BaseEventData& eventData) {
  // Ends the edit before the base class handles the deselection, so onEndEdit comes first.
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // A field disabled while being edited still raises onEndEdit and does not stay focused.
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace engine
