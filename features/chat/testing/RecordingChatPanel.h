/*
 * Stands in for a chat panel in tests, with public fields that serve as both its settings and its
 * record.
 */
#pragma once

#include <vector>

#include "features/chat/core/ChatPanelLink.h"

// Tests: a full chat panel that records the lines pushed into it.
class RecordingChatPanel : public ChatPanelLink {
 public:
  bool IsViewOpen() const override;
  ChatHUDTabType CurrentTab() const override;
  void CreatePushChattingItem(const ChattingMsgStruct& line, bool isWhisper) override;
  void OnSetCurrentCategoryType() override;
  bool IsEnableChatTab(ChatHUDTabType tab) const override;
  void RefreshChatByFilterCheck() override;
  void ChooseChatTab(ChatHUDTabType tab) override { chosenTabs.push_back(tab); }

  bool open = true;
  ChatHUDTabType tab = ChatHUDTabType::ALL;
  std::vector<ChattingMsgStruct> lines;
  // Grows together with lines: whispers[i] is the flag that came with lines[i].
  std::vector<bool> whispers;
  int categoryRedraws = 0;
  // Empty at first, so IsEnableChatTab answers true for any tab until a test adds one.
  std::vector<ChatHUDTabType> disabledTabs;
  int refilters = 0;
  std::vector<ChatHUDTabType> chosenTabs;
};
