#pragma once

#include <cstdint>
#include <string>

#include "net/session/SessionServiceBase.h"

namespace KVNC { class ChattingMessage; }
namespace KVNF { class PCControlChatAlliance; }

// What the session uses of chat and friends: the chat manager and its
// queues, the chat panels, the alliance chat state and the friend list.
class ChatServices : public SessionServiceBase {
 public:
  static ChatServices& Get() { return SessionServiceSlot<ChatServices>::Get(); }
  static void Install(ChatServices* s) { SessionServiceSlot<ChatServices>::Install(s); }

  static constexpr int kCategoryGuild = 3, kCategoryChannel = 5, kCategoryDimension = 6, kCategoryAlliance = 7,
                       kCategorySystem = 8;

  // UIChattingManager.CheckInstantiation.
  virtual bool CheckInstantiation() { return false; }
  // CastChattingMessage (which filters the text), then PushChatingItemContext.
  virtual void PushCommunityMessage(const KVNC::ChattingMessage& message) {
    (void)message;
    Note("PushCommunityMessage");
  }
  // The highest seq among the queued messages of a category, 0 with none.
  virtual std::int64_t LastChatSeq(int category) {
    (void)category;
    return 0;
  }
  virtual void PushLocalSystemMessage(int category, const std::string& text) {
    Note("PushLocalSystemMessage", category, text);
  }
  virtual void OnCheckConnectDimensionChat() { Note("OnCheckConnectDimensionChat"); }
  // When the chat panel is the last opened one: its channel box and speak list.
  virtual void ShowChattingChannelBoxAndSpeakList() { Note("ShowChattingChannelBoxAndSpeakList"); }
  virtual void ShowChattingHud(bool show) { Note("ShowChattingHud", show); }

  // MirelChattingAlliance.
  virtual std::int64_t AllianceServerKey() { return 0; }
  virtual std::string AllianceSubType() { return {}; }
  virtual void SetChatAlliance(const KVNF::PCControlChatAlliance* state) { Note("SetChatAlliance", state != nullptr); }

  // MirelFriendListManager.Clear, when the friend list manager exists.
  virtual void ClearFriendList() { Note("ClearFriendList"); }
};
