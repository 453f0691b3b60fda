#pragma once

#include "core/create/CreateRecorder.h"

// The slang word filter of the chat (MirelChatFilter): creation makes sure
// it is loaded before a name is typed. The stand-in records the call.
class ChatFilterServices : public CreateRecorder {
 public:
  static ChatFilterServices& Get() { return SessionServiceSlot<ChatFilterServices>::Get(); }
  static void Install(ChatFilterServices* s) { SessionServiceSlot<ChatFilterServices>::Install(s); }

  virtual void Load() { Note("Load"); }
};
