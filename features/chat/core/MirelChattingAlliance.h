#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "features/chat/core/ChatHUDTabType.h"

namespace KVNF {
class PCControlChatAlliance;
}

// The alliance chat state the field session hands over: whether alliance
// chat is active, its room key and sub type. A new room key, or a lost
// alliance login, logs in again or opens the alliance tunnel.
class MirelChattingAlliance {
 public:
  void Set(const KVNF::PCControlChatAlliance* record);
  // Closes the alliance chat tunnel.
  void Clear();

  std::int32_t GetStatus() const { return status; }
  std::int32_t Status() const { return status; }
  std::int64_t ServerKey() const { return serverKey; }
  std::int64_t PrevServerKey() const { return prevServerKey; }
  const std::string& SubType() const { return sub_type; }

  // The alliance tab and whether alliance chat is active, after each Set.
  engine::Event<ChatHUDTabType, bool> OnDeActiveAllianceChatEvent;

 private:
  std::int32_t status = 0;
  std::int64_t serverKey = -1;
  std::int64_t prevServerKey = -1;
  std::string sub_type;
};
