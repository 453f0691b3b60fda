/*
 * Answers each update by executing the notice node, without reading the passed target.
 */
#include "ui/hud/menu/ListenerTargetNotification.h"

#include "ui/hud/menu/Notice.h"

namespace Data::Message {

void ListenerTargetNotification::OnUpdate(RollingTargetNotification& /*target*/) {
  if (auto node = Shortcut::Message::Notice::Get()) node->Open().Execute();
}

}  // namespace Data::Message
