#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The guild attendance notices' entry: opens the guild, listed while it is not
// shown.
class GuildAlaramControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"guild_attendance_reward", "guild_attendance"}};

  GuildAlaramControl() : PanelAlarmControl("UIGuildManagementPanel", "UIGuildManagementPanel", OpenRule::PanelNotShown) {}
};
