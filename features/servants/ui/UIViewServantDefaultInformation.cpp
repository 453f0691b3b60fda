/*
 * Shows the selected servant and carries its renaming from typing to the server's answer. Refresh
 * copies the servant's name into _inputText; typing in the naming popup replaces it with the
 * filtered text, and SendChange sends whatever it holds at that moment. Both the change and the
 * restore button open a confirmation over the naming popup, and both requests end in
 * ResultNicknameChange, which closes the popups and redraws. The servant is read anew from Main at
 * each step and not kept, so Refresh has to run whenever the selection changes to keep name and
 * servant together.
 */
#include "features/servants/ui/UIViewServantDefaultInformation.h"

#include "core/MirelHelper.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ReturnNicknameChange.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ContextPopupTextField.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIRichText.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

using Data::Servant::DataInformation;
using Data::Servant::Main;
using Data::Servant::TargetInformation;
using Shortcut::Popup::UIPopupOpen;
using UI::Common::PopupWindow::ContextPopupText;
using UI::Common::PopupWindow::ContextPopupTextField;
using UI::Common::PopupWindow::UIPopupButtonType;
using UI::Common::PopupWindow::UIPopupWindow;

namespace {


// Counts decoded characters and not bytes, so a name in a multi-byte script is measured as the
// player sees it: "é" takes two bytes but counts as one. Next moves the position forward; an empty
// text gives 0.
int Characters(const std::string& text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) engine::Utf8::Next(text, at);
  return count;
}

}  // namespace

UIViewServantDefaultInformation* UIViewServantDefaultInformation::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewServantDefaultInformation>();
  engine::SceneObject* card = UiParts::Panel(root.transform(), "_uiViewServantSelectIcon", UITheme::kCard)->sceneObject();
  view->_uiViewServantSelectIcon = UIViewServantIcon::BuildTemplate(*card);
  view->_nameText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "NameText"));
  view->_weaponTypeIcon = UiParts::Rect(root.transform(), "WeaponTypeIcon", {32, 32})->AddComponent<engine::Image>();
  view->_ethnicText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "EthnicText"));
  view->_elementButtonRename.emplace_back(UITheme::Captioned(UiParts::Button(root.transform(), "RenameButton", UITheme::kButton)));
  UiParts::SetText(UiParts::CaptionOf(view->_elementButtonRename.front().Get()), StringsFace::Text("smUI_naming_title"));
  // The listeners hold a Ref and look the view up on each click, so a click after the view is
  // destroyed does nothing.
  engine::Ref<UIViewServantDefaultInformation> self(view);
  for (const engine::Ref<engine::Button>& rename : view->_elementButtonRename) {
    EngineEventExtensions::AddListener(rename.Get(), [self] {
      if (UIViewServantDefaultInformation* v = self.Get()) v->OpenNamingPopup();
    }, UISoundType::ButtonClick);
  }
  return view;
}

void UIViewServantDefaultInformation::SetShowType(ServantDetailUIShowType type) {
  _showType = type;
  // The type is stored even when there is no button to hide. Only the first rename button follows
  // it; further ones in the list would stay as they are.
  if (_elementButtonRename.empty()) return;
  if (engine::Button* first = _elementButtonRename.front().Get()) {
    first->sceneObject()->SetActive(type != ServantDetailUIShowType::FUSION);
  }
}

void UIViewServantDefaultInformation::Refresh() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  // With no servant selected the strip keeps its last contents, the typed name included.
  if (!servant) return;
  if (UIViewServantIcon* card = _uiViewServantSelectIcon.Get()) card->SetData(servant);
  // The name can be the player's own text, so it goes to a label with markup switched off and is
  // shown literally.
  UiParts::SetText(UiParts::WithoutMarkup(_nameText.Get()), servant->ViewName());
  if (engine::Image* weapon = _weaponTypeIcon.Get()) {
    const std::string path = servant->WeaponTypeIcon();
    // An empty path skips the load. Either way a missing sprite hides the icon, so the previous
    // servant's weapon never stays on show.
    engine::Sprite* sprite = path.empty() ? nullptr : AssetsFace::Get().LoadSprite(path);
    weapon->sceneObject()->SetActive(sprite != nullptr);
    if (sprite) weapon->SetSprite(sprite);
  }
  UiParts::SetText(_ethnicText.Get(), StringsFace::Text(Main::GetEthnicKey(servant->Ethnic())));
  // The typing starts at the servant shown, never at another one's.
  _inputText = servant->ViewName();
}

std::shared_ptr<UIPopupOpen> UIViewServantDefaultInformation::NamingPopup() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  if (!servant) return nullptr;
  // The field and the typing start at the servant's name together.
  _inputText = servant->ViewName();
  engine::Ref<UIViewServantDefaultInformation> self(this);
  auto node = UIPopupOpen::Get();
  node->SetTitleTextByKey("smUI_naming_title");
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("smUI_naming_desc");
  // The callback returns what the field should now hold: typing "F<>" stores and returns "F". Once
  // the view is gone it returns an empty text.
  node->AddContens<ContextPopupTextField>()
      ->Set(_inputText,
            [self](const std::string& typed) {
              UIViewServantDefaultInformation* v = self.Get();
              if (!v) return std::string();
              v->OnInputChanged(typed);
              return v->_inputText;
            })
      ->SetLimitedLength(kNameLimit);
  node->AddButton(UIPopupButtonType::Cancel)->SetClickSound(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick));
  // ParentClose is off here and on the change button, so the naming popup stays open under the
  // confirmation and a cancel there returns to it with the typing intact.
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetTextByKey("smUI_naming_default")
      ->SetClickSound(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick))
      ->SetParentClose(false)
      ->SetOnClick([self] {
        if (UIViewServantDefaultInformation* v = self.Get()) v->OnClickDefault();
      });
  // Kept in a member because OnInputChanged has to re-evaluate this button after each edit;
  // building another popup replaces it.
  _nicknameChangeButton = node->AddButton(UIPopupButtonType::Confirm);
  _nicknameChangeButton->SetTextByKey("popUp_btn_change")
      ->SetClickSound(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick))
      ->SetParentClose(false)
      ->SetUseItem(GameSystemValueData::GetValueById(kRenameCostItemId),
                   GameSystemValueData::GetValueById(kRenameCostCountId))
      ->SetOnInteractable([self] {
        const UIViewServantDefaultInformation* v = self.Get();
        return v && v->IsChangeable();
      })
      ->SetOnClick([self] {
        if (UIViewServantDefaultInformation* v = self.Get()) v->OnClickChange();
      });
  return node;
}

void UIViewServantDefaultInformation::OpenNamingPopup() {
  if (std::shared_ptr<UIPopupOpen> node = NamingPopup()) node->Execute();
}

// Measured on the filtered text, so removed characters do not count: "F<>" leaves one character
// and is refused, "Fido" has four and passes.
bool UIViewServantDefaultInformation::IsChangeable() const { return Characters(_inputText) > 1; }

void UIViewServantDefaultInformation::OnInputChanged(const std::string& text) {
  std::string allowed;
  MirelHelper::FilteringUserInputWithAllowedCharacters(text, allowed, true);
  _inputText = allowed;
  // The button exists only between building the popup and the server's answer; typing outside that
  // time just updates the text.
  if (_nicknameChangeButton) _nicknameChangeButton->RefreshInteractable();
}

void UIViewServantDefaultInformation::OnClickChange() {
  // Checked again here because a direct call does not pass through the button's interactable test.
  if (!IsChangeable()) return;
  engine::Ref<UIViewServantDefaultInformation> self(this);
  auto node = UIPopupOpen::Get();
  // The message is rich text, so the name is escaped to keep its characters from being read as
  // tags.
  node->AddContens<ContextPopupText>()->SetMiddleSize(UiParts::FormatKey("smUI_naming_change_check", {UIRichText::Escape(_inputText)}));
  node->AddButton(UIPopupButtonType::Cancel)->SetClickSound(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick));
  node->AddButton(UIPopupButtonType::Confirm)->SetClickSound(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick))->SetOnClick([self] {
    if (UIViewServantDefaultInformation* v = self.Get()) v->SendChange();
  });
  node->Execute();
}

void UIViewServantDefaultInformation::OnClickDefault() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  if (!servant) return;
  engine::Ref<UIViewServantDefaultInformation> self(this);
  auto node = UIPopupOpen::Get();
  node->SetTitleTextByKey("smUI_naming_default_title");
  // Names the servant's original name, so the player sees what the restore will bring back.
  node->AddContens<ContextPopupText>()->SetMiddleSize(
      UiParts::FormatKey("smUI_naming_default_check", {UIRichText::Escape(servant->OriginName())}));
  node->AddButton(UIPopupButtonType::Cancel)->SetClickSound(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick));
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetTextByKey("popUp_btn_confirm")
      ->SetClickSound(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick))
      ->SetParentClose(false)
      ->SetOnClick([self] {
        if (UIViewServantDefaultInformation* v = self.Get()) v->SendDefault();
      });
  node->Execute();
}

void UIViewServantDefaultInformation::SendChange() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  // The last check before sending: servant and text are read now and not when the popup opened,
  // and a name of fewer than two characters sends nothing.
  if (!servant || !IsChangeable()) return;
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
  // The flag alone asks for the original name; the nickname stays unset, and whatever is typed in
  // the field plays no part.
  request.set_name_init(1);
  engine::Ref<UIViewServantDefaultInformation> self(this);
  Network::Servant::ReturnNicknameChange::Send(&request, [self](const auto& reply) {
    if (UIViewServantDefaultInformation* v = self.Get()) v->ResultNicknameChange(reply);
  });
}

// The servant standing beside the player carries its new name on its plate.
void UIViewServantDefaultInformation::ShowNameOnFieldPlate(std::int32_t actorKey) {
  // An id of 0 means that no such servant stands in the field, and then no plate is touched. The
  // name comes from the servant list and not from the reply, so the list must already hold the new
  // name when this runs.
  const std::int64_t fieldId = ActorsFace::Get().GetOwnerSummonActorByKey(actorKey);
  const TargetInformation* servants = Main::Information();
  DataInformation* servant = servants ? servants->GetByActorKey(actorKey) : nullptr;
  if (fieldId == 0 || !servant) return;
  ActorPresentationFace::Get().SetNickName(fieldId, servant->ViewName());
}

void UIViewServantDefaultInformation::ResultNicknameChange(const KVNF::sc_summoned_monster_set_nickname_res& reply) {
  // Only result 0 announces the name and updates the plate; any other result goes straight to
  // closing and redrawing.
  if (reply.result() == 0) {
    HudFace::Get().OpenTopMessageByKey("smUI_naming_finish");
    ShowNameOnFieldPlate(reply.actor_key());
  }
  // The naming popup and its confirmation close, whatever the answer.
  UIPopupWindow::CloseAll(true);
  // The button belonged to the popup just closed, so it is dropped before Refresh. Refresh then
  // resets the typing: after a refused "Fido" the text is the servant's current name again and has
  // to be typed anew.
  _nicknameChangeButton.reset();
  Refresh();
}
