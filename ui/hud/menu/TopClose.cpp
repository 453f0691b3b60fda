/*
 * Closes the top messages immediately, then returns an empty routine without suspending.
 */
#include "ui/hud/menu/TopClose.h"

#include "ui/hud/menu/UIMessageTop.h"

namespace Shortcut::Message {

engine::Routine TopClose::OnProcess() {
  UI::Message::UIMessageTop::CloseAll(false);
  return {};
}

}  // namespace Shortcut::Message
