/*
 * Chained setters fill the node's parameter, and running the node acts on it. The open flag starts
 * false, so a node run without Open closes the progress messages. Opening needs a live UI manager;
 * without one nothing is shown.
 */
#include "ui/hud/menu/Progress.h"

#include <utility>

#include "ui/framework/Manager.h"
#include "ui/hud/menu/UIMessageProgress.h"

namespace Shortcut::Message {

Progress& Progress::Open() {
  value().OpenOrClose = true;
  return *this;
}

Progress& Progress::Close() {
  value().OpenOrClose = false;
  return *this;
}

Progress& Progress::Set(std::string message, float duration) {
  value().Message = std::move(message);
  value().Duration = duration;
  return *this;
}

engine::Routine Progress::OnProcess() {
  const Param& p = value();
  if (!p.OpenOrClose) {
    UI::Message::UIMessageProgress::CloseAll(false);
  } else if (Core::UI::Manager::instance()) {
    if (auto* view = UI::Message::UIMessageProgress::OpenAndGet()) view->Set(p.Message, p.Duration);
  }
  return {};
}

}  // namespace Shortcut::Message
