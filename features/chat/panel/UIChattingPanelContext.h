#pragma once

#include <array>
#include <string>

#include "features/chat/core/ChatHUDTabType.h"
#include "util/ChatSpeakType.h"

// What the full chat panel asks before it speaks: whether a channel may be
// used now (and the message that says why not), and its localised tab and
// speak names, built on first use.
class UIChattingPanelContext {
 public:
  static constexpr const char* kWorldContent = "chat_freecnt_world";
  static constexpr const char* kDimensionTabContent = "chat_dimensionTab";
  static constexpr const char* kGuildContent = "guild";
  static constexpr float kMessageSeconds = 3.0f;
  static constexpr int kMessageLayer = 100;

  const std::array<std::string, 11>& ChatTabTypeStr();
  const std::array<std::string, 7>& ChatSpeakTypeStr();

  bool IsCanChat(ChatSpeakType speakType, bool isShowErrorMsg);
  bool IsCanChatByTabType(ChatHUDTabType tabType, bool isShowErrorMsg);
  void ShowLockChatTabMessage(ChatHUDTabType chatTabType);
  void ShowLockChatTabMessage(ChatSpeakType speakType);
  void NotOpenWorldChatPopup();
  // The opening condition of a content shown as a top message.
  static void ShowOpeningCondition(const std::string& contentType);

 private:
  std::array<std::string, 11> _chatTabTypeStr;
  std::array<std::string, 7> _chatSpeakTypeStr;
  bool _hasTabNames = false;
  bool _hasSpeakNames = false;
};
