#pragma once

#include <string>
#include <vector>

#include "net/session/model/BaseNode.h"

namespace KVNF {
class PCControlAllianceInfo;
}

namespace Shortcut::Message {

struct TowerOfOrdealParam : Core::Shortcut::IValue {
  bool OpenOrClose = false;
  std::vector<std::string> my_team_guild_name;
  std::vector<std::string> enemy_team_guild_name;
};

// Opens the tower-of-ordeal banner with both sides' guilds, or closes every one.
// Runs for one frame.
class TowerOfOrdeal : public Core::Shortcut::BaseNode<TowerOfOrdeal, TowerOfOrdealParam> {
 public:
  using Param = TowerOfOrdealParam;

  TowerOfOrdeal& SetData(const KVNF::PCControlAllianceInfo& pcControlAllianceInfo);
  TowerOfOrdeal& Open();
  TowerOfOrdeal& Close();

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
