/*
 * Builds and runs the popup in which a player enters a support code. Build() creates the object
 * tree, Init() fills in the captions and connects the buttons, and Show() and Hide() switch the
 * whole tree. On Confirm the text is trimmed and looked up in the creator table; a known code is
 * handed to the panel, which shows the creator, and any other leaves the popup open with a
 * message.
 */
#include "platform/UICreatorSupportRegistPopup.h"

#include "data/rows/GameInfluencerData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/UICreatorSupportPanel.h"
#include "services/HudFace.h"
#include "ui/framework/UiParts.h"
#include "util/StringHelpers.h"
#include "util/EngineEventExtensions.h"

namespace {

}  // namespace

UICreatorSupportRegistPopup* UICreatorSupportRegistPopup::Build(engine::Transform* parent) {
  // The window's image keeps the taps on it from the background button
  // behind, which closes the panel.
  engine::SceneObject* root = UiParts::Image(parent, "UICreatorSupportRegistPopup", {600, 400})->sceneObject();
  auto* popup = root->AddComponent<UICreatorSupportRegistPopup>();
  engine::Transform* t = root->transform();
  // The title along the top with Close at its right end, the code field in
  // the middle and Confirm at the bottom.
  popup->_textTitle = UiParts::RichLabel(t, "TextTitle", {460, 50}, {0, 160});
  // The title is 460 wide, so it ends at 230 from the centre. The 60 wide button at 260 starts
  // right there and ends at 290, ten short of the window's edge.
  popup->_buttonClose = UiParts::Button(t, "ButtonClose", {60, 60}, {260, 160});
  engine::SceneObject* input = UiParts::Image(t, "InputFieldCode", {440, 60}, {0, 20})->sceneObject();
  auto* field = input->AddComponent<engine::RichTextInputField>();
  field->SetTextComponent(UiParts::RichLabel(input->transform(), "Text", {420, 60}, {0, 0}));
  // Text and placeholder cover the same area, 10 narrower than the field on either side, so the
  // typing appears where the hint was.
  popup->_textPlaceholder = UiParts::RichLabel(input->transform(), "Placeholder", {420, 60}, {0, 0});
  field->SetPlaceholder(popup->_textPlaceholder.Get());
  popup->_richTextInputFieldCode = field;
  popup->_buttonConfirm = UiParts::Button(t, "ButtonConfirm", {240, 70}, {0, -130});
  popup->_textConfirm = UiParts::RichLabel(popup->_buttonConfirm->transform(), "TextConfirm", {240, 70}, {0, 0});
  root->SetActive(false);
  return popup;
}

void UICreatorSupportRegistPopup::Init() {
  // A second call would add the listeners again, and one click would then confirm twice.
  if (_isInit) return;
  _isInit = true;
  if (_textTitle) _textTitle->SetText(GameStringData::Find2("influeUI_reg"));
  if (_textPlaceholder) _textPlaceholder->SetText(GameStringData::Find2("influeUI_reg_code"));
  if (_textConfirm) _textConfirm->SetText(GameStringData::Find2("influeUI_reg_btn"));
  if (engine::Button* confirm = _buttonConfirm.Get()) {
    EngineEventExtensions::AddListener(confirm, [this] { OnClickConfirm(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* close = _buttonClose.Get()) {
    EngineEventExtensions::AddListener(
        close, [] { UICreatorSupportPanel::CloseAllPanels(); }, UISoundType::PopupClose);
  }
  Hide();
}

void UICreatorSupportRegistPopup::Show() {
  sceneObject()->SetActive(true);
  if (engine::RichTextInputField* field = _richTextInputFieldCode.Get()) {
    // Clears whatever was typed the last time the popup was open.
    field->SetText(std::string());
    field->ActivateInputField();
  }
}

void UICreatorSupportRegistPopup::Hide() { sceneObject()->SetActive(false); }

// Only the ends are trimmed: "##MIRA#" gives "MIRA", and "BAD#LINK" stays whole.
std::string UICreatorSupportRegistPopup::TrimCode(std::string_view text) {
  return std::string(StringHelpers::Trim(text, "#"));
}

void UICreatorSupportRegistPopup::OnClickConfirm() {
  engine::RichTextInputField* field = _richTextInputFieldCode.Get();
  // A missing field counts as empty text. TrimCode returns its own string, so the code does not
  // depend on the temporary it was read from.
  const std::string code = TrimCode(field ? field->text() : std::string());
  if (GameInfluencerData::HasSponCode(NullableString(code))) {
    if (UICreatorSupportPanel* panel = UICreatorSupportPanel::Get()) panel->ShowCreatorInfoPopup(code);
    Hide();
    return;
  }
  HudFace::Get().OpenTopMessageByKey("comn_FailMsg_code");
}
