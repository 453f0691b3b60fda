#pragma once

#include "features/chat/core/ChattingMsgStruct.h"

// The HUD chat strip as the chat manager reaches it while its view is open
// (UIChattingManager::SetUIChattingHUDPanel).
class ChatHudLink {
 public:
  virtual ~ChatHudLink() = default;
  virtual bool IsViewOpen() const = 0;
  virtual void EnqueueChattingItem(const ChattingMsgStruct& line, bool requestTranslate) = 0;
};
