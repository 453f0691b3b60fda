#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The mail notice's entry: opens the post box, listed while it is not shown.
class PostBoxAlaramControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"post_item"}};

  PostBoxAlaramControl() : PanelAlarmControl("UIPostBoxPanel", "UIPostBoxPanel", OpenRule::PanelNotShown) {}
};
