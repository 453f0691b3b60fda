#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/ServantAlarmControl.h"

// The entry of a servant that can evolve: opens the servant management,
// listed while it is not open.
class ServantEvolvableAlaramControl : public ServantAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"summon_notice_evolvable"}};
};
