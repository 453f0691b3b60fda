#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The mission notice's entry: opens the missions, listed while they are not shown.
class MissionAlaramControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"mission_notice"}};

  MissionAlaramControl() : PanelAlarmControl("UIMissionPanel", "UIMissionPanel", OpenRule::PanelNotShown) {}
};
