/*
 * Stores text, duration and layer, then passes them to a UIMessageTopSub view that is already open
 * or newly made. If no view can be had, the message is dropped.
 */
#include "ui/hud/menu/TopSubOpen.h"

#include <utility>

#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/UIMessageTopSub.h"

namespace Shortcut::Message {

TopSubOpen& TopSubOpen::Set(std::string message, float duration, int layer) {
  Param& p = value();
  p.Message = std::move(message);
  p.Duration = duration;
  p.Layer = layer;
  return *this;
}

engine::Routine TopSubOpen::OnProcess() {
  const Param& p = value();
  if (auto* view = MirelHudMenu::OpenedOrNew<UI::Message::UIMessageTopSub>()) view->Set(p.Message, p.Duration, p.Layer);
  return {};
}

}  // namespace Shortcut::Message
