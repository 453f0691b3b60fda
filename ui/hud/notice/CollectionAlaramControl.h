#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The collection notice's entry: opens the collections, listed only while that
// screen has no instance at all.
class CollectionAlaramControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"clt_notice"}};

  CollectionAlaramControl() : PanelAlarmControl("UICollectionPanel", "UICollectionPanel", OpenRule::NoPanelInstance) {}
};
