#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The skill notices' entry: opens the skill setting, listed while it is not shown.
class SkillSettingAlarmControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"skill_notice", "skill_notice_new", "skill_notice_levelup"}};

  SkillSettingAlarmControl() : PanelAlarmControl("UISkillSettingPanel", "UISkillSettingPanel", OpenRule::PanelNotShown) {}
};
