#pragma once

#include <string>

#include "net/session/model/BaseNode.h"

namespace Shortcut::Message {

struct FloorInformationParam : Core::Shortcut::IValue {
  bool OpenOrClose = false;
  std::string Floor;
  std::string Name;
};

// After a second, opens the floor or stage title as a map-title
// presentation (3 seconds), or closes every floor title; runs 4 seconds.
class FloorInformation : public Core::Shortcut::BaseNode<FloorInformation, FloorInformationParam> {
 public:
  using Param = FloorInformationParam;
  static constexpr float kStartDelaySeconds = 1.0f;
  static constexpr float kShowSeconds = 3.0f;

  // The tower's name and the floor number; the name of the entered stage.
  FloorInformation& Field(int floor);
  // The side information of the instant dungeon of the current stage; the
  // stage's name with its floor.
  FloorInformation& Dungeon();
  FloorInformation& Open();
  FloorInformation& Close();

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
