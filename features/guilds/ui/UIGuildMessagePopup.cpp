/*
 * Lays out and runs a popup with a title, a multi-line input field and confirm and cancel buttons.
 * ShowMessage puts in the title and text and binds the confirm button for the given action; a
 * click sends the edited text through GameGuildManager, and the reply comes back to
 * OnResultMessage. The callbacks hold the popup through an engine::Ref and test it first, since a
 * click or a reply can come after the popup is gone.
 */
#include "features/guilds/ui/UIGuildMessagePopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {}  // namespace

void UIGuildMessagePopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({720, 480});
  root.AddComponent<engine::Image>();
  auto* p = root.AddComponent<UIGuildMessagePopup>();
  engine::Transform* t = root.transform();
  p->acMessagePopupSubText = UiParts::Label(t, "Title", {660, 40}, {0, 200});
  p->acMessageInputField = UiParts::InputField(t, "Input", {660, 280}, {0, 20});
  p->acMessageInputField->SetLineType(engine::InputField::LineType::MultiLineNewline);
  p->acMessageConfirmButton = UiParts::TextButton(t, "Confirm", {200, 56}, {110, -190});
  p->acMessageConfirmButtonText = UiParts::CaptionOf(p->acMessageConfirmButton.Get());
  p->acMessageCancelButton = UiParts::TextButton(t, "Cancel", {200, 56}, {-110, -190});
  p->acMessageCancelButtonText = UiParts::CaptionOf(p->acMessageCancelButton.Get());
}

// Called from both Awake and ShowMessage, so the popup is ready whichever runs first; the flag
// makes the later calls return at once.
void UIGuildMessagePopup::InitOnce() {
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(acMessageConfirmButtonText.Get(), StringsFace::Text("popUp_btn_confirm"));
  UiParts::SetText(acMessageCancelButtonText.Get(), StringsFace::Text("popUp_btn_cancel"));
  engine::Ref<UIGuildMessagePopup> self(this);
  EngineEventExtensions::ReplaceListener(
      acMessageCancelButton.Get(),
      [self] {
        if (self) self->Hide();
      }, UISoundType::PopupClose);
}

void UIGuildMessagePopup::ShowMessage(GuildActionType actionType, const std::string& title,
                                      const std::string& message) {
  InitOnce();
  UiParts::SetText(acMessagePopupSubText.Get(), title);
  if (acMessageInputField) acMessageInputField->SetTextWithoutNotify(message);
  // The same popup can be shown again for another action, so the listener of the last showing is
  // dropped first. An action other than the two below gets no new listener.
  Core::UI::ExtensionButton::RemoveAllOnClick(acMessageConfirmButton.Get());
  engine::Ref<UIGuildMessagePopup> self(this);
  auto reply = [self](GuildActionType, int result) {
    if (self) self->OnResultMessage(result);
  };
  if (actionType == GuildActionType::NoticeMsg || actionType == GuildActionType::IntroMessage) {
    const bool notice = actionType == GuildActionType::NoticeMsg;
    // The text is read from the field at the click, not captured here, so the request carries the
    // player's edits and not the message passed in.
    EngineEventExtensions::ReplaceListener(acMessageConfirmButton.Get(), [self, notice, reply] {
      GameGuildManager* manager = GameGuildManager::Instance();
      if (!self || !manager || !self->acMessageInputField) return;
      const std::string text = self->acMessageInputField->text();
      if (notice) {
        manager->SendGuildNoticeMsgRequst(text, reply);
      } else {
        manager->SendGuildIntroMessageRequest(text, reply);
      }
    }, UISoundType::ButtonClick);
  }
  sceneObject()->SetActive(true);
}

void UIGuildMessagePopup::OnResultMessage(int result) {
  UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault();
  // Zero is the accepted result. The window is tested too, because it may have closed while the
  // request was under way.
  if (result == 0 && window) window->ReDrawPanel();
  Hide();
}

void UIGuildMessagePopup::Hide() { ReleaseDefault(); }
