#pragma once

#include <vector>

#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"
#include "ui/hud/menu/NotificationList.h"
#include "ui/hud/menu/RollingSourceNotification.h"
#include "ui/hud/menu/SourceNotificationClose.h"

namespace Data::Message {

// The rolling notifications the views read, by ascending id.
class RollingTargetNotification : public Core::DataObserver::BaseTarget<RollingTargetNotification>,
                               public Core::DataObserver::ITarget<RollingSourceNotification, SourceNotificationClose> {
 public:
  void OnUpdate(RollingSourceNotification& source) override { _list.Apply(source.Messages()); }
  void OnUpdate(SourceNotificationClose& source) override {
    (void)source;
    _list.CloseAll();
  }
  std::vector<PopupNoticeData>& Messages() { return _list.Messages(); }
  bool IsAllClose() const { return _list.IsAllClose(); }

 private:
  NotificationList _list;
};

}  // namespace Data::Message
