#include "ui/hud/menu/ListenerTargetNotification.h"

#include "ui/hud/menu/UIMessageNotice.h"

namespace Data::Message {

void ListenerTargetNotification::OnUpdate(RollingTargetNotification& /*target*/) { UI::Message::UIMessageNotice::OpenAndGet(); }

}  // namespace Data::Message
