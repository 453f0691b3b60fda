#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The instant dungeon notices' entry: opens the instant dungeon screen,
// listed only while that screen has no instance at all (a hidden one counts).
class IndunAlarmControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"indun_notice", "indun_notice_reward"}};

  IndunAlarmControl() : PanelAlarmControl("UIInstantDungeon", "UIInstantDungeon", OpenRule::NoPanelInstance) {}
};
