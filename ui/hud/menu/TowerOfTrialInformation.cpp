/*
 * Works on the trial banner: SetData copies guild names and dimensions out of the alliance
 * message, Open and Close pick the action, and OnProcess carries it out. The param starts as
 * closed, so SetData alone does not show a banner.
 */
#include "ui/hud/menu/TowerOfTrialInformation.h"

#include "net/connector/records/control_content.pb.h"
#include "ui/framework/Manager.h"
#include "ui/hud/menu/UIMessageTowerOfTrialInformation.h"

namespace Shortcut::Message {

TowerOfTrialInformation& TowerOfTrialInformation::SetData(const KVNF::PCControlAllianceInfo& pcControlAllianceInfo) {
  Param& p = value();
  // The names are copied as strings, so the param does not depend on the message living until the
  // node runs.
  p.my_team_guild_name.assign(pcControlAllianceInfo.my_team_guild_name().begin(), pcControlAllianceInfo.my_team_guild_name().end());
  p.enemy_team_guild_name.assign(pcControlAllianceInfo.enemy_team_guild_name().begin(),
                                 pcControlAllianceInfo.enemy_team_guild_name().end());
  p.my_dimension = pcControlAllianceInfo.my_dimension();
  p.enemy_dimension = pcControlAllianceInfo.enemy_dimension();
  return *this;
}

TowerOfTrialInformation& TowerOfTrialInformation::Open() {
  value().OpenOrClose = true;
  return *this;
}

TowerOfTrialInformation& TowerOfTrialInformation::Close() {
  value().OpenOrClose = false;
  return *this;
}

engine::Routine TowerOfTrialInformation::OnProcess() {
  const Param p = value();
  if (!p.OpenOrClose) {
    UI::Message::UIMessageTowerOfTrialInformation::CloseAll(false);
  } else if (Core::UI::Manager::instance()) {
    if (auto* view = UI::Message::UIMessageTowerOfTrialInformation::OpenAndGet()) view->Set(p.my_team_guild_name, p.enemy_team_guild_name, p.my_dimension, p.enemy_dimension);
  }
  // Reached on every path, so the node takes a frame even when no view was opened or closed.
  co_await engine::NextFrame();
}

}  // namespace Shortcut::Message
