#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Vector3Int.h"
#include "net/session/model/BaseNode.h"
#include "net/session/model/IValue.h"

namespace Shortcut::PrivateLand {

struct SelectObjectMoveTileParam : Core::Shortcut::IValue {
  int Time = 0;  // seconds the move takes
  int TargetX = 0, TargetY = 0, TargetZ = 0;
};

// A housing tutorial step: the selected object walks by itself to a
// target tile over the given time, through the tiles between in rounded
// steps, and ends exactly on it; the edit is then saved for the time being.
// Without a selected object within three seconds it only saves.
class SelectObjectMoveTile : public Core::Shortcut::BaseNode<SelectObjectMoveTile, SelectObjectMoveTileParam> {
 public:
  static constexpr float kWaitSeconds = 3.0f;

  SelectObjectMoveTile& Set(int time, int x, int y, int z);

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::PrivateLand
