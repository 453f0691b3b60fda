#include "features/servants/ui/UIViewServantDefaultInformation.h"

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ReturnNicknameChange.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/ui/ServantUiParts.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "services/AssetsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

using Data::Servant::DataInformation;
using Data::Servant::Main;

namespace {

int Characters(const std::string& text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) engine::Utf8::Next(text, at);
  return count;
}

}  // namespace

UIViewServantDefaultInformation* UIViewServantDefaultInformation::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewServantDefaultInformation>();
  engine::SceneObject* card = ServantUiParts::Panel(root, "_uiViewServantSelectIcon", ServantUiParts::Face::Card);
  view->_uiViewServantSelectIcon = UIViewServantIcon::BuildTemplate(*card);
  view->_nameText = ServantUiParts::Label(root, "NameText");
  view->_weaponTypeIcon = UiParts::Rect(root.transform(), "WeaponTypeIcon", {32, 32})->AddComponent<engine::Image>();
  view->_ethnicText = ServantUiParts::Label(root, "EthnicText");
  engine::SceneObject* field = ServantUiParts::Panel(root, "NicknameInput", ServantUiParts::Face::Card);
  engine::InputField* input = field->AddComponent<engine::InputField>();
  engine::Text* shown = ServantUiParts::Label(*field, "Text");
  shown->SetSupportRichText(false);
  input->SetTextComponent(shown);
  input->SetCharacterLimit(kNameLimit);
  view->_nicknameInput = input;
  view->_changeButton = ServantUiParts::ButtonWithCaption(root, "ChangeButton");
  view->_defaultButton = ServantUiParts::ButtonWithCaption(root, "DefaultButton");
  UiParts::SetText(UiParts::CaptionOf(view->_changeButton.Get()), StringsFace::Text("popUp_btn_change"));
  UiParts::SetText(UiParts::CaptionOf(view->_defaultButton.Get()), StringsFace::Text("smUI_naming_default"));
  engine::Ref<UIViewServantDefaultInformation> self(view);
  input->onValueChanged.Add([self](const std::string& text) {
    if (UIViewServantDefaultInformation* v = self.Get()) v->OnInputChanged(text);
  });
  ServantUiParts::OnClick(view->_changeButton.Get(), [self] {
    if (UIViewServantDefaultInformation* v = self.Get()) v->OnClickChange();
  });
  ServantUiParts::OnClick(view->_defaultButton.Get(), [self] {
    if (UIViewServantDefaultInformation* v = self.Get()) v->OnClickDefault();
  });
  return view;
}

void UIViewServantDefaultInformation::Refresh() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  if (!servant) return;
  if (UIViewServantIcon* card = _uiViewServantSelectIcon.Get()) card->SetData(servant);
  UiParts::SetText(UiParts::WithoutMarkup(_nameText.Get()), servant->ViewName());
  if (engine::Image* weapon = _weaponTypeIcon.Get()) {
    const std::string path = servant->WeaponTypeIcon();
    engine::Sprite* sprite = path.empty() ? nullptr : AssetsFace::Get().LoadSprite(path);
    weapon->sceneObject()->SetActive(sprite != nullptr);
    if (sprite) weapon->SetSprite(sprite);
  }
  UiParts::SetText(_ethnicText.Get(), StringsFace::Text(Main::GetEthnicKey(servant->Ethnic())));
  // The field starts at the servant shown, never at another one's typing.
  _inputText = servant->ViewName();
  if (engine::InputField* input = _nicknameInput.Get()) input->SetTextWithoutNotify(_inputText);
  RefreshChangeButton();
}

void UIViewServantDefaultInformation::OnInputChanged(const std::string& text) {
  std::string allowed;
  MirelHelper::FilteringUserInputWithAllowedCharacters(text, allowed, true);
  _inputText = allowed;
  if (engine::InputField* input = _nicknameInput.Get(); input && input->text() != allowed) {
    input->SetTextWithoutNotify(allowed);
  }
  RefreshChangeButton();
}

void UIViewServantDefaultInformation::RefreshChangeButton() {
  if (engine::Button* change = _changeButton.Get()) change->SetInteractable(Characters(_inputText) > 1);
}

void UIViewServantDefaultInformation::OnClickChange() {
  if (Characters(_inputText) < 2) return;
  engine::Ref<UIViewServantDefaultInformation> self(this);
  const std::string text =
      CompositeFormat::Format(StringsFace::Text("smUI_naming_change_check"), {UIRichText::Escape(_inputText)});
  UIFrameworkFace::Get().OpenSectionPopup(text, [self] {
    if (UIViewServantDefaultInformation* v = self.Get()) v->SendChange();
  });
}

void UIViewServantDefaultInformation::OnClickDefault() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  if (!servant) return;
  engine::Ref<UIViewServantDefaultInformation> self(this);
  const std::string text =
      CompositeFormat::Format(StringsFace::Text("smUI_naming_default_check"), {UIRichText::Escape(servant->OriginName())});
  UIFrameworkFace::Get().OpenSectionPopup(text, [self] {
    if (UIViewServantDefaultInformation* v = self.Get()) v->SendDefault();
  });
}

void UIViewServantDefaultInformation::SendChange() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  if (!servant || Characters(_inputText) < 2) return;
  KVNF::cs_summoned_monster_set_nickname_req request;
  request.set_actor_key(servant->ActorKey);
  request.set_nickname(_inputText);
  engine::Ref<UIViewServantDefaultInformation> self(this);
  Network::Servant::ReturnNicknameChange::Send(&request, [self](const auto& reply) {
    if (UIViewServantDefaultInformation* v = self.Get()) v->ResultNicknameChange(reply);
  });
}

void UIViewServantDefaultInformation::SendDefault() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  if (!servant) return;
  KVNF::cs_summoned_monster_set_nickname_req request;
  request.set_actor_key(servant->ActorKey);
  request.set_name_init(1);
  engine::Ref<UIViewServantDefaultInformation> self(this);
  Network::Servant::ReturnNicknameChange::Send(&request, [self](const auto& reply) {
    if (UIViewServantDefaultInformation* v = self.Get()) v->ResultNicknameChange(reply);
  });
}

void UIViewServantDefaultInformation::ResultNicknameChange(const KVNF::sc_summoned_monster_set_nickname_res& reply) {
  if (reply.result() == 0) HudFace::Get().OpenTopMessageByKey("smUI_naming_finish");
  Refresh();
}
