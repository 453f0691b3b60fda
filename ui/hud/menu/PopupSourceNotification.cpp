#include "ui/hud/menu/PopupSourceNotification.h"

#include "net/connector/records/shared_texts.pb.h"
#include "ui/hud/menu/DataNotification.h"

namespace Data::Message {

PopupSourceNotification& PopupSourceNotification::Set(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* notices) {
  if (!notices || notices->empty()) {
    SetIsUpdate(false);
    return *this;
  }
  for (const auto& notice : *notices) _messages.push_back(DataNotification::From(notice));
  if (_messages.size() > kMaxNotifications)
    _messages.erase(_messages.begin(), _messages.end() - static_cast<std::ptrdiff_t>(kMaxNotifications));
  SetIsUpdate(true);
  return *this;
}

void PopupSourceNotification::Clear() {
  for (PopupNoticeData& message : _messages) message.IsClose = false;
  _messages.clear();
}

}  // namespace Data::Message
