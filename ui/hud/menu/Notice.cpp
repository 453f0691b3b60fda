#include "ui/hud/menu/Notice.h"

#include "ui/framework/Manager.h"
#include "ui/hud/menu/UIMessageNotice.h"

namespace Shortcut::Message {

Notice& Notice::Open() {
  value().OpenOrClose = true;
  return *this;
}

Notice& Notice::Close() {
  value().OpenOrClose = false;
  return *this;
}

engine::Routine Notice::OnProcess() {
  if (!value().OpenOrClose) {
    UI::Message::UIMessageNotice::CloseAll(false);
  } else if (Core::UI::Manager::instance()) {
    // The banner may come before any screen has made the view manager.
    UI::Message::UIMessageNotice::OpenAndGet();
  }
  return {};
}

}  // namespace Shortcut::Message
