#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/ServantAlarmControl.h"

// The entry of a servant skill that can level up: opens the servant management,
// listed while it is not open.
class ServantLevelupAlaramControl : public ServantAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"summon_notice_skill_lvup"}};
};
