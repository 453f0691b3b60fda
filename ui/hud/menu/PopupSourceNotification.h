#pragma once

#include <vector>

#include "net/session/model/BaseSource.h"
#include "services/HudFace.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace KVNF {
class LoginResult_PCControl_PopupNotice;
}

namespace Data::Message {

// Every popup notification received since the last Clear (publishing does
// not empty it). At most kMaxNotifications stay: a newer one drops the oldest.
class PopupSourceNotification : public Core::DataObserver::BaseSource<PopupSourceNotification> {
 public:
  static constexpr std::size_t kMaxNotifications = 200;

  // One notification per record, appended; a missing or empty list only
  // clears the update flag.
  PopupSourceNotification& Set(const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* notices);
  // Reopens every listed notification and empties the list.
  void Clear();
  const std::vector<PopupNoticeData>& Messages() const { return _messages; }

 private:
  std::vector<PopupNoticeData> _messages;
};

}  // namespace Data::Message
