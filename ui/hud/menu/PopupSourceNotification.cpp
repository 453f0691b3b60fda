#include "ui/hud/menu/PopupSourceNotification.h"

namespace Data::Message {

void PopupSourceNotification::Clear() {
  for (PopupNoticeData& message : _messages) message.IsClose = false;
  _messages.clear();
}

}  // namespace Data::Message
