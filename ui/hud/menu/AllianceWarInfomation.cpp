/*
 * Holds the banner's team data and an open-or-close choice, and applies them when the node runs.
 * The setters return the node so calls can be chained, and OnProcess reads what they left.
 */
#include "ui/hud/menu/AllianceWarInfomation.h"

#include "ui/framework/Manager.h"
#include "ui/hud/menu/UIMessageAllianceWarInfomation.h"

namespace Shortcut::Message {

AllianceWarInfomation& AllianceWarInfomation::SetData(const std::vector<std::string>& leftUserNames,
                                                      const std::vector<std::string>& rightUserNames, bool isMyTeamRed) {
  Param& p = value();
  p.left_user_names = leftUserNames;
  p.right_user_name = rightUserNames;
  p.isMyTeamRed = isMyTeamRed;
  return *this;
}

AllianceWarInfomation& AllianceWarInfomation::Open() {
  // The flag starts as false, so a node run without this call closes the banners.
  value().OpenOrClose = true;
  return *this;
}

AllianceWarInfomation& AllianceWarInfomation::Close() {
  value().OpenOrClose = false;
  return *this;
}

engine::Routine AllianceWarInfomation::OnProcess() {
  // A copy keeps the data steady whatever the calls below do to the node.
  const Param p = value();
  if (!p.OpenOrClose) {
    UI::Message::UIMessageAllianceWarInfomation::CloseAll(false);
  } else if (Core::UI::Manager::instance()) {
    if (auto* view = UI::Message::UIMessageAllianceWarInfomation::OpenAndGet()) view->Set(p.left_user_names, p.right_user_name, p.isMyTeamRed);
  }
  // Reached on every path, so closing also lasts until the next frame.
  co_await engine::NextFrame();
}

}  // namespace Shortcut::Message
