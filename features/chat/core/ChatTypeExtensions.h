#pragma once

#include "features/chat/core/ChatCategoryType.h"
#include "features/chat/core/ChatHUDTabType.h"
#include "util/ChatSpeakType.h"

// Conversions between the three channel enumerations. A value outside the
// ten channels gives MAX of the target; the ALL tab speaks in CHANNEL and
// reads as the COMMON category.
class ChatTypeExtensions {
 public:
  static ChatSpeakType ToChatSpeakType(ChatCategoryType category);
  static ChatHUDTabType ToChatHUDTabType(ChatCategoryType category);
  static ChatCategoryType ToChatCategoryType(ChatSpeakType speak);
  static ChatHUDTabType ToChatHUDTabType(ChatSpeakType speak);
  static ChatSpeakType ToChatSpeakType(ChatHUDTabType tab);
  static ChatCategoryType ToChatCategoryType(ChatHUDTabType tab);
  // The number taken as the enumeration value, unchanged.
  static ChatSpeakType ToChatSpeakType(int value) { return static_cast<ChatSpeakType>(value); }
  static ChatCategoryType ToChatCategoryType(int value) { return static_cast<ChatCategoryType>(value); }
};
