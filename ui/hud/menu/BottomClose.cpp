/*
 * Closes the bars and returns an empty routine, so no frame is awaited.
 */
#include "ui/hud/menu/BottomClose.h"

#include "ui/hud/menu/UIMessageBottom.h"

namespace Shortcut::Message {

engine::Routine BottomClose::OnProcess() {
  UI::Message::UIMessageBottom::CloseAll(false);
  return {};
}

}  // namespace Shortcut::Message
