/*
 * Keeps a nickname field filtered while the player types and announces the confirmed name.
 * OnTextChanged is the centre: it filters the text, counts it and switches the confirm button. It
 * is reached from the field's change event and from Update, which also notices a change in the
 * input method's composition. Show resets the state for a new entry, and a confirmed name hides
 * the popup before the event is raised.
 */
#include "core/create/UICharacterCreatePopup.h"

#include "core/create/CreateNicknameFilter.h"
#include "services/InputCameraFace.h"
#include "services/UIFrameworkFace.h"
#include "services/PlatformFace.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextBase.h"
#include "services/StringsFace.h"
#include "util/EngineEventExtensions.h"

namespace {

bool IsBlank(const std::string& s) {
  for (unsigned char c : s) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    // Empty text passes the loop and counts as blank.
    if (c != ' ' && (c < '\t' || c > '\r')) return false;
  }
  return true;
}

void SetLabel(engine::TextBase* label, const char* key) {
  if (label) label->SetText(StringsFace::Text(key));
}

}  // namespace

void UICharacterCreatePopup::Start() {
  if (engine::InputField* field = _nicknameInputField) {
    field->onValueChanged.Add([this](const std::string& value) { OnTextChanged(value); });
  }
  if (engine::Button* b = _positiveBtn) b->onClick.Add([this] { OnClickPositiveBtn(); });
  if (engine::Button* b = _closeButton) b->onClick.Add([this] { Hide(); });
  SetPositiveEnabled(false);
  SetLabel(_titleText, "charCreate_UI_name");
  SetLabel(_characterCreateMsgText, "charCreate_UI_nickMake");
  SetLabel(_characterCreateHolderMsgText, "charCreate_UI_namenum");
  SetLabel(_positiveBtnText, "popUp_btn_confirm");
}

void UICharacterCreatePopup::Update() {
  const std::string current = FieldText();
  const std::string composition = InputCameraFace::Get().CompositionString();
  if (current == _lastText && composition == _lastComposition) return;
  OnTextChanged(current);
  // Read again because the filter may have shortened the text. After "a b" became "ab", storing "a
  // b" would look like another change on the next frame.
  _lastText = FieldText();
  _lastComposition = composition;
}

std::string UICharacterCreatePopup::FieldText() const {
  if (const engine::InputField* field = _nicknameInputField) return field->text();
  return text;
}

void UICharacterCreatePopup::SetFieldText(const std::string& value, bool notify) {
  text = value;
  if (engine::InputField* field = _nicknameInputField) {
    if (notify) {
      field->SetText(value);
    } else {
      field->SetTextWithoutNotify(value);
    }
  }
}

void UICharacterCreatePopup::SetPositiveEnabled(bool value) {
  positiveEnabled = value;
  if (engine::Button* b = _positiveBtn) b->SetInteractable(value);
}

void UICharacterCreatePopup::OnTextChanged(const std::string& value) {
  const std::string filtered = CreateNicknameFilter::Filter(value);
  // Written back without notice, since the field's change event would call this method again.
  if (filtered != FieldText()) SetFieldText(filtered, false);
  text = filtered;
  // The pending composition is counted too: "a" plus one Hangul syllable being composed makes 2
  // and turns the button on.
  _visibleCount = CreateNicknameFilter::VisibleCount(filtered, InputCameraFace::Get().CompositionString());
  SetPositiveEnabled(_visibleCount >= 2);
}

void UICharacterCreatePopup::Show() {
  sceneObject()->SetActive(true);
  SetFieldText("", false);
  // Matches the emptied field, so Update does not take the reset itself for a change.
  _lastText.clear();
  _lastComposition.clear();
  _visibleCount = 0;
  SetPositiveEnabled(false);
}

void UICharacterCreatePopup::Hide() { sceneObject()->SetActive(false); }

bool UICharacterCreatePopup::IsVisible() const { return sceneObject()->activeInHierarchy(); }

void UICharacterCreatePopup::OnClickPositiveBtn() {
  const std::string name = FieldText();
  // This method is public and can be called while the button is off, so blank text is caught here
  // as well.
  if (IsBlank(name)) {
    EngineEventExtensions::Play(UISoundType::CantClick);
    UIFrameworkFace::MessageBox box;
    box.text = StringsFace::Text("charCreate_UI_nickMake");
    UIFrameworkFace::Get().Show(std::move(box));
    SetFieldText("", false);
    return;
  }
  // Hidden first, so a handler that shows the popup again is not undone. The name is a copy and
  // survives a handler that clears the field.
  Hide();
  NameConfirmed.Invoke(name);
}
