#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The constellation notice's entry: opens the constellations, listed while
// they are not shown.
class ConstellationAlaramControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"char_constellation"}};

  ConstellationAlaramControl() : PanelAlarmControl("UIConstellationPanel", "UIConstellationPanel", OpenRule::PanelNotShown) {}
};
