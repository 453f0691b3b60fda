#pragma once

#include "features/chat/core/ChatHUDTabType.h"
#include "features/chat/core/ChattingMsgStruct.h"

// What the chat manager asks of the full chat panel that registered with
// it (UIChattingManager::SetUIChattingPanel): whether its view is open, its
// current tab, a new line, and a redraw of its cost display.
class ChatPanelLink {
 public:
  virtual ~ChatPanelLink() = default;
  virtual bool IsViewOpen() const = 0;
  virtual ChatHUDTabType CurrentTab() const = 0;
  virtual void CreatePushChattingItem(const ChattingMsgStruct& line, bool isWhisper) = 0;
  // OnSetCategoryType with the panel's current speak type.
  virtual void OnSetCurrentCategoryType() = 0;
};
