#pragma once

#include "engine/core/Event.h"
#include "features/chat/core/ChatHUDTabType.h"
#include "features/chat/core/ChattingMsgStruct.h"

// What the chat manager asks of the full chat panel that registered with
// it (UIChattingManager::SetUIChattingPanel): whether its view is open, its
// current tab, a new line, a redraw of its cost display, the tabs it
// offers, a re-filter of its lines, a tab chosen in its tab list, and its
// tab changes.
class ChatPanelLink {
 public:
  virtual ~ChatPanelLink() = default;
  virtual bool IsViewOpen() const = 0;
  virtual ChatHUDTabType CurrentTab() const = 0;
  virtual void CreatePushChattingItem(const ChattingMsgStruct& line, bool isWhisper) = 0;
  // OnSetCategoryType with the panel's current speak type.
  virtual void OnSetCurrentCategoryType() = 0;
  // IsEnableChatTab: the panel offers the tab (all tabs unless it says
  // otherwise).
  virtual bool IsEnableChatTab(ChatHUDTabType /*tab*/) const { return true; }
  // RefreshChatByFilterCheck: the panel shows its lines by the filters anew.
  virtual void RefreshChatByFilterCheck() {}
  // The tab list's choice: the panel turns to the tab when it may chat there.
  virtual void ChooseChatTab(ChatHUDTabType /*tab*/) {}

  // Raised by the panel with its new tab whenever the tab changes.
  engine::Event<ChatHUDTabType> EventChangeChatTab;
};
