#pragma once

#include <string>
#include <vector>

#include "net/session/model/BaseNode.h"

namespace KVNF {
class PCControlAllianceInfo;
}

namespace Shortcut::Message {

struct TowerOfTrialInformationParam : Core::Shortcut::IValue {
  bool OpenOrClose = false;
  std::vector<std::string> my_team_guild_name;
  std::vector<std::string> enemy_team_guild_name;
  int my_dimension = 0;
  int enemy_dimension = 0;
};

// Opens the tower-of-trial banner with both alliances and their guilds, or closes every one.
// Runs for one frame.
class TowerOfTrialInformation : public Core::Shortcut::BaseNode<TowerOfTrialInformation, TowerOfTrialInformationParam> {
 public:
  using Param = TowerOfTrialInformationParam;

  TowerOfTrialInformation& SetData(const KVNF::PCControlAllianceInfo& pcControlAllianceInfo);
  TowerOfTrialInformation& Open();
  TowerOfTrialInformation& Close();

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
