/*
 * Keeps a copy of each line in arrival order and drops the translate flag.
 */
#include "features/chat/testing/RecordingChatHud.h"

bool RecordingChatHud::IsViewOpen() const { return open; }
void RecordingChatHud::EnqueueChattingItem(const ChattingMsgStruct& line, bool /*requestTranslate*/) {
  lines.push_back(line);
}
