/*
 * Decides whether a speak type may be used at this moment and, if the caller asks, tells the
 * player why not. IsCanChat is the one gate: it gets its answer from the chat manager or the
 * tutorials service, and a refusal runs through the ShowLockChatTabMessage overloads to a top
 * message. The tab form of the gate converts its argument and ends in the same switch. The
 * localised names are a separate matter, looked up once per context object and then kept.
 */
#include "features/chat/panel/UIChattingPanelContext.h"

#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/core/UIChattingManager.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"

namespace {

// Indexed by the numeric value of ChatHUDTabType, so the order must follow that enum. The whisper
// name, for example, is read at static_cast<int>(ChatHUDTabType::WHISPER).
constexpr const char* kTabKeys[] = {"searchUI_ALL",       "chat_ui_cat_normal",  "chat_ui_cat_world",
                                    "chat_ui_cat_open",   "chat_ui_cat_dimension", "ordeal_UI_alliance",
                                    "chat_ui_cat_party",  "chat_ui_cat_whisper", "chat_ui_cat_guild",
                                    "chat_ui_cat_system", "chat_ui_cat_noti"};
// Ordered by row of the speak list, not by ChatSpeakType value, and so parallel to
// SpeakItemTypeIndexOrderArray in the panel. Row 4 holds the guild key here and speak type 7
// there; move an entry in one and the other must move with it.
constexpr const char* kSpeakKeys[] = {"chat_ui_cat_open",   "chat_ui_cat_world", "chat_ui_cat_dimension",
                                      "ordeal_UI_alliance", "chat_ui_cat_guild", "chat_ui_cat_party",
                                      "chat_ui_cat_whisper"};

}  // namespace

// Fills the whole array on the first call and returns the same array afterwards, so a text that
// changes later is not picked up by this object.
const std::array<std::string, 11>& UIChattingPanelContext::ChatTabTypeStr() {
  if (!_hasTabNames) {
    for (std::size_t i = 0; i < _chatTabTypeStr.size(); ++i) _chatTabTypeStr[i] = StringsFace::Text(kTabKeys[i]);
    _hasTabNames = true;
  }
  return _chatTabTypeStr;
}

const std::array<std::string, 7>& UIChattingPanelContext::ChatSpeakTypeStr() {
  if (!_hasSpeakNames) {
    for (std::size_t i = 0; i < _chatSpeakTypeStr.size(); ++i)
      _chatSpeakTypeStr[i] = StringsFace::Text(kSpeakKeys[i]);
    _hasSpeakNames = true;
  }
  return _chatSpeakTypeStr;
}

// Types without a case stay open. Without a chat manager the dimension, guild and alliance gates
// are closed, while world still gets its answer from the tutorials service.
bool UIChattingPanelContext::IsCanChat(ChatSpeakType speakType, bool isShowErrorMsg) {
  const UIChattingManager* manager = UIChattingManager::Get();
  bool can = true;
  switch (speakType) {
    case ChatSpeakType::DIMENSION: can = manager && manager->IsCanDimensionChat(); break;
    case ChatSpeakType::WORLD: can = TutorialsFace::Get().IsOpenContentsByName(kWorldContent); break;
    case ChatSpeakType::GUILD: can = manager && manager->IsCanGuildChat(); break;
    case ChatSpeakType::ALLIANCE: can = manager && manager->IsCanAllianceChat(); break;
    default: break;
  }
  if (!can && isShowErrorMsg) ShowLockChatTabMessage(speakType);
  return can;
}

bool UIChattingPanelContext::IsCanChatByTabType(ChatHUDTabType tabType, bool isShowErrorMsg) {
  return IsCanChat(ChatTypeExtensions::ToChatSpeakType(tabType), isShowErrorMsg);
}

// Converts to the tab type so that both overloads share the single switch below.
void UIChattingPanelContext::ShowLockChatTabMessage(ChatSpeakType speakType) {
  ShowLockChatTabMessage(ChatTypeExtensions::ToChatHUDTabType(speakType));
}

void UIChattingPanelContext::ShowLockChatTabMessage(ChatHUDTabType chatTabType) {
  switch (chatTabType) {
    case ChatHUDTabType::DIMENSION: ShowOpeningCondition(kDimensionTabContent); break;
    case ChatHUDTabType::WORLD: ShowOpeningCondition(kWorldContent); break;
    case ChatHUDTabType::GUILD: ShowOpeningCondition(kGuildContent); break;
    // The alliance has no content row to quote; the manager fills in the reason when it reports
    // the chat as unavailable. If the chat is available, or there is no manager, nothing is shown.
    case ChatHUDTabType::ALLIANCE: {
      const UIChattingManager* manager = UIChattingManager::Get();
      std::string reason;
      if (manager && !manager->TryGetAllianceChatStatus(reason))
        HudFace::Get().OpenTopMessage(reason, kMessageSeconds, kMessageLayer);
      break;
    }
    default: break;
  }
}

void UIChattingPanelContext::ShowOpeningCondition(const std::string& contentType) {
  TutorialsFace& tutorials = TutorialsFace::Get();
  const auto row = tutorials.FindFirstContentMapDataByContentType(contentType);
  HudFace::Get().OpenTopMessage(tutorials.GetOpeningConditionString(row.get()), kMessageSeconds, kMessageLayer);
}

// Puts the same opening condition in a popup that the player has to confirm, where
// ShowOpeningCondition uses a message that passes by itself.
void UIChattingPanelContext::NotOpenWorldChatPopup() {
  const auto row = TutorialsFace::Get().FindFirstContentMapDataByContentType(kWorldContent);
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetTitleTextByKey("smithyUI_noti");
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(
      TutorialsFace::Get().GetOpeningConditionString(row.get()));
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm);
  node->Execute();
}
