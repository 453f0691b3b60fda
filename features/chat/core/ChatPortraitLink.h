#pragma once

#include "features/chat/core/ChattingMsgStruct.h"

// The portrait chat panel as the chat manager reaches it
// (UIChattingManager::SetUIPortraitChattingPanel).
class ChatPortraitLink {
 public:
  virtual ~ChatPortraitLink() = default;
  virtual bool IsShown() const = 0;
  virtual void CreatePushChattingItem(const ChattingMsgStruct& line, bool requestTranslate) = 0;
};
