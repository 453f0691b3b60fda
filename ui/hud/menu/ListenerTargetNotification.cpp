#include "ui/hud/menu/ListenerTargetNotification.h"

#include "ui/framework/Manager.h"
#include "ui/hud/menu/UIMessageNotice.h"

namespace Data::Message {

void ListenerTargetNotification::OnUpdate(RollingTargetNotification& /*target*/) {
  // The banner may come before any screen has made the view manager.
  if (!Core::UI::Manager::instance()) return;
  UI::Message::UIMessageNotice::OpenAndGet();
}

}  // namespace Data::Message
