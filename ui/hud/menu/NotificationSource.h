#pragma once

#include <cstddef>
#include <vector>

#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/BaseSource.h"
#include "services/HudFace.h"
#include "ui/hud/menu/DataNotification.h"

namespace Data::Message {

// The base of the two notification sources (Self the source class, Record
// the notice record it reads): every notification received, appended in
// order; at most kMaxNotifications stay, a newer one dropping the oldest.
template <class Self, class Record>
class NotificationSource : public Core::DataObserver::BaseSource<Self> {
 public:
  static constexpr std::size_t kMaxNotifications = 200;

  // One notification per record; a missing or empty list only clears the
  // update flag.
  Self& Set(const google::protobuf::RepeatedPtrField<Record>* notices) {
    if (!notices || notices->empty()) {
      this->SetIsUpdate(false);
      return static_cast<Self&>(*this);
    }
    for (const Record& notice : *notices) _messages.push_back(DataNotification::From(notice));
    if (_messages.size() > kMaxNotifications)
      _messages.erase(_messages.begin(), _messages.end() - static_cast<std::ptrdiff_t>(kMaxNotifications));
    this->SetIsUpdate(true);
    return static_cast<Self&>(*this);
  }
  const std::vector<PopupNoticeData>& Messages() const { return _messages; }
  // Drops every notification received (a fresh run of the client, as in tests).
  void Forget() { _messages.clear(); }

 protected:
  std::vector<PopupNoticeData> _messages;
};

}  // namespace Data::Message
