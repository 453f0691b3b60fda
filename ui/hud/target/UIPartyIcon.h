#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The party number mark: "P" and the member's number in the party, empty
// for 0. The HUD's portrait, the party column's slots and the compass's
// party markers carry one.
class UIPartyIcon : public engine::Behaviour {
 public:
  // A mark object named `name` under `parent` with its label.
  static UIPartyIcon* Build(const char* name, engine::Transform* parent, engine::Vector2 size);
  // The label of a party number; a number below 0 is refused (empty, with a
  // log line).
  static std::string LabelOf(int partyNum);

  void ShowPartyIcon(bool isShow, int partyNum);
  std::string Label() const;

  engine::Ref<engine::Text> _label;
};
