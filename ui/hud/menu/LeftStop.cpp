/*
 * Hands the pause flag to the last opened left list; with none open the request is dropped, not
 * kept for later.
 */
#include "ui/hud/menu/LeftStop.h"

#include "ui/hud/menu/UIMessageLeft.h"

namespace Shortcut::Message {

LeftStop& LeftStop::Set(bool is_stop) {
  value().IsStop = is_stop;
  return *this;
}

engine::Routine LeftStop::OnProcess() {
  UI::Message::UIMessageLeft* view = nullptr;
  if (UI::Message::UIMessageLeft::TryGetLastOpened(view)) view->SetStop(value().IsStop);
  return {};
}

}  // namespace Shortcut::Message
