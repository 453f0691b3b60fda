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
  engine::SceneObject* root = UiParts::Rect(parent, "UICreatorSupportRegistPopup");
  auto* popup = root->AddComponent<UICreatorSupportRegistPopup>();
  engine::Transform* t = root->transform();
  popup->_textTitle = UiParts::RichLabel(t, "TextTitle");
  popup->_buttonClose = UiParts::Rect(t, "ButtonClose")->AddComponent<engine::Button>();
  engine::SceneObject* input = UiParts::Rect(t, "InputFieldCode");
  auto* field = input->AddComponent<engine::RichTextInputField>();
  field->SetTextComponent(UiParts::RichLabel(input->transform(), "Text"));
  popup->_textPlaceholder = UiParts::RichLabel(input->transform(), "Placeholder");
  field->SetPlaceholder(popup->_textPlaceholder.Get());
  popup->_richTextInputFieldCode = field;
  popup->_buttonConfirm = UiParts::Rect(t, "ButtonConfirm")->AddComponent<engine::Button>();
  popup->_textConfirm = UiParts::RichLabel(popup->_buttonConfirm->transform(), "TextConfirm");
  root->SetActive(false);
  return popup;
}

void UICreatorSupportRegistPopup::Init() {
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
    field->SetText(std::string());
    field->ActivateInputField();
  }
}

void UICreatorSupportRegistPopup::Hide() { sceneObject()->SetActive(false); }

std::string UICreatorSupportRegistPopup::TrimCode(std::string_view text) {
  return std::string(StringHelpers::Trim(text, "#"));
}

void UICreatorSupportRegistPopup::OnClickConfirm() {
  engine::RichTextInputField* field = _richTextInputFieldCode.Get();
  const std::string code = TrimCode(field ? field->text() : std::string());
  if (GameInfluencerData::HasSponCode(NullableString(code))) {
    if (UICreatorSupportPanel* panel = UICreatorSupportPanel::Get()) panel->ShowCreatorInfoPopup(code);
    Hide();
    return;
  }
  HudFace::Get().OpenTopMessageByKey("comn_FailMsg_code");
}
