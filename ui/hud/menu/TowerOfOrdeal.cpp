/*
 * Fills a param with both teams' guild names and an open or close choice, then applies it to the
 * banner view when the node runs. Without a call to Open, the node closes the banners.
 */
#include "ui/hud/menu/TowerOfOrdeal.h"

#include "net/connector/records/control_content.pb.h"
#include "ui/framework/Manager.h"
#include "ui/hud/menu/UIMessageTowerOfOrdeal.h"

namespace Shortcut::Message {

TowerOfOrdeal& TowerOfOrdeal::SetData(const KVNF::PCControlAllianceInfo& pcControlAllianceInfo) {
  Param& p = value();
  // Assigning replaces the names of an earlier call instead of adding to them.
  p.my_team_guild_name.assign(pcControlAllianceInfo.my_team_guild_name().begin(), pcControlAllianceInfo.my_team_guild_name().end());
  p.enemy_team_guild_name.assign(pcControlAllianceInfo.enemy_team_guild_name().begin(),
                                 pcControlAllianceInfo.enemy_team_guild_name().end());
  return *this;
}

TowerOfOrdeal& TowerOfOrdeal::Open() {
  value().OpenOrClose = true;
  return *this;
}

TowerOfOrdeal& TowerOfOrdeal::Close() {
  value().OpenOrClose = false;
  return *this;
}

engine::Routine TowerOfOrdeal::OnProcess() {
  const Param p = value();
  // Closing needs no UI manager, but opening is skipped when there is none.
  if (!p.OpenOrClose) {
    UI::Message::UIMessageTowerOfOrdeal::CloseAll(false);
  } else if (Core::UI::Manager::instance()) {
    if (auto* view = UI::Message::UIMessageTowerOfOrdeal::OpenAndGet()) view->Set(p.my_team_guild_name, p.enemy_team_guild_name);
  }
  co_await engine::NextFrame();
}

}  // namespace Shortcut::Message
