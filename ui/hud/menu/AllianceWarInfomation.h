#pragma once

#include <string>
#include <vector>

#include "net/session/model/BaseNode.h"

namespace Shortcut::Message {

struct AllianceWarInfomationParam : Core::Shortcut::IValue {
  bool OpenOrClose = false;
  std::vector<std::string> left_user_names;
  std::vector<std::string> right_user_name;
  bool isMyTeamRed = false;
};

// Opens the alliance-war banner with both teams, or closes every one.
// Runs for one frame.
class AllianceWarInfomation : public Core::Shortcut::BaseNode<AllianceWarInfomation, AllianceWarInfomationParam> {
 public:
  using Param = AllianceWarInfomationParam;

  AllianceWarInfomation& SetData(const std::vector<std::string>& leftUserNames,
                                 const std::vector<std::string>& rightUserNames, bool isMyTeamRed);
  AllianceWarInfomation& Open();
  AllianceWarInfomation& Close();

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
