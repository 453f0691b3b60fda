#pragma once

#include <vector>

#include "features/chat/core/ChatHudLink.h"

// Tests: a HUD chat strip that records the lines handed to it.
class RecordingChatHud : public ChatHudLink {
 public:
  bool IsViewOpen() const override;
  void EnqueueChattingItem(const ChattingMsgStruct& line, bool requestTranslate) override;

  bool open = true;
  std::vector<ChattingMsgStruct> lines;
};
