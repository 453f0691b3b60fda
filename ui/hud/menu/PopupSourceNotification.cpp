#include "ui/hud/menu/PopupSourceNotification.h"

#include "net/session/model/DataObserver.h"
#include "ui/hud/menu/PopupTargetNotification.h"

namespace Data::Message {

// The notices open again (the target's copies too): the same notices sent
// anew after a return to the character select or the login play again.
void PopupSourceNotification::Clear() {
  for (PopupNoticeData& message : _messages) message.IsClose = false;
  if (auto* target = Core::DataObserver::DataObserver::GetTargetData<PopupTargetNotification>())
    for (PopupNoticeData& message : target->Messages()) message.IsClose = false;
  _messages.clear();
}

}  // namespace Data::Message
