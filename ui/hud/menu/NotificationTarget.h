#pragma once

#include <vector>

#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"
#include "ui/hud/menu/NotificationList.h"
#include "ui/hud/menu/SourceNotificationClose.h"

namespace Data::Message {

// The base of the two notification targets (Self the target class, Source
// the source it follows): the notifications the views read, by ascending
// id; the close source closes them all.
template <class Self, class Source>
class NotificationTarget : public Core::DataObserver::BaseTarget<Self>,
                           public Core::DataObserver::ITarget<Source, SourceNotificationClose> {
 public:
  void OnUpdate(Source& source) override { _list.Apply(source.Messages()); }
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
