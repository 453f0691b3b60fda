#pragma once

#include "features/chat/core/ChattingMsgStruct.h"

// What shows a received emotion over its sender's head
// (UIChattingManager::SetEmoticonLink).
class ChatEmoticonLink {
 public:
  virtual ~ChatEmoticonLink() = default;
  virtual void AttacheEmoticon(const ChattingMsgStruct& chatContext) = 0;
};
