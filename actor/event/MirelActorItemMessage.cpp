/*
 * Sends one text to the left toast and the WORLD chat channel, each by its own flag; a missing
 * chat skips only the chat line.
 */
#include "actor/event/MirelActorItemMessage.h"

#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "util/ChatSpeakType.h"

void MirelActorItemMessage::Show() {
  if (_isShowToastMsg) HudFace::Get().ShowLeftMessage(_msg, _itemKey, _tier);
  ChatFace& chat = ChatFace::Get();
  if (_isShowChatMsg && chat.CheckInstantiation()) {
    chat.PushLocalMessage(static_cast<int>(ChatSpeakType::WORLD), _msg, false);
  }
}
