#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/chat/core/ChatCategoryType.h"
#include "features/chat/core/ChattingTextItem.h"

// The client's chat message, a value copied whole wherever it goes. For
// EMOTION lines `chatCategoryType` carries the emoticon kind (0 emoticon,
// 1 motion, 2 effect). The all-zero record stands for no message.
struct ChattingMsgStruct {
  std::int64_t seq = 0;
  std::int32_t chatType = 0;
  ChatCategoryType chatCategoryType = static_cast<ChatCategoryType>(0);
  std::string message;
  std::vector<ChattingTextItem> items;
  std::int64_t sender_id = 0;
  std::string sender_language;
  std::string sender_name;
  std::int64_t target_id = 0;
  std::int32_t target_status = 0;  // 0 normal, 1 whisper target not found, 2 offline
  std::string target_name;
  std::int32_t emotion_key = 0;
  std::int32_t emotion_value = 0;
  std::int32_t speechbubbleDuration = 0;  // milliseconds; 0 the default
  std::int64_t timeStamp = 0;             // unix seconds; 0 for local lines

  bool IsEmpty() const { return *this == ChattingMsgStruct{}; }
  bool operator==(const ChattingMsgStruct&) const = default;
};
