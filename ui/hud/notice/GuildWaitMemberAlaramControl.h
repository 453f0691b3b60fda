#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The waiting guild member notice's entry: opens the guild without naming it
// as the screen it closes with; listed while the guild is not shown.
class GuildWaitMemberAlaramControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"guild_waitting_member"}};

  GuildWaitMemberAlaramControl() : PanelAlarmControl("", "UIGuildManagementPanel", OpenRule::PanelNotShown) {}
};
