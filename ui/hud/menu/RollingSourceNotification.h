#pragma once

#include <vector>

#include "net/session/model/BaseSource.h"
#include "services/HudFace.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace KVNF {
class LoginResult_PCControl_RollingNotice;
}

namespace Data::Message {

// Every rolling notification received during the run. At most kMaxNotifications stay: a newer one drops the oldest.
class RollingSourceNotification : public Core::DataObserver::BaseSource<RollingSourceNotification> {
 public:
  static constexpr std::size_t kMaxNotifications = 200;

  // One notification per record, appended; a missing or empty list only
  // clears the update flag.
  RollingSourceNotification& Set(const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* notices);

  const std::vector<PopupNoticeData>& Messages() const { return _messages; }

 private:
  std::vector<PopupNoticeData> _messages;
};

}  // namespace Data::Message
