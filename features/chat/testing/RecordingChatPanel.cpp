/*
 * Answers the panel's queries from fields a test sets, and records the commands it receives as
 * lists or counters.
 */
#include "features/chat/testing/RecordingChatPanel.h"

bool RecordingChatPanel::IsViewOpen() const { return open; }
ChatHUDTabType RecordingChatPanel::CurrentTab() const { return tab; }
void RecordingChatPanel::CreatePushChattingItem(const ChattingMsgStruct& line, bool isWhisper) {
  lines.push_back(line);
  whispers.push_back(isWhisper);
}
void RecordingChatPanel::OnSetCurrentCategoryType() { ++categoryRedraws; }
// A tab counts as enabled unless it is listed in disabledTabs.
bool RecordingChatPanel::IsEnableChatTab(ChatHUDTabType tab) const {
  for (ChatHUDTabType off : disabledTabs) {
    if (off == tab) return false;
  }
  return true;
}
void RecordingChatPanel::RefreshChatByFilterCheck() { ++refilters; }
