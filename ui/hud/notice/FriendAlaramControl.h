#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The friend request notice's entry: opens the friend list, listed while it is
// not shown.
class FriendAlaramControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"friend_recv"}};

  FriendAlaramControl() : PanelAlarmControl("UIFriendListPanel", "UIFriendListPanel", OpenRule::PanelNotShown) {}
};
