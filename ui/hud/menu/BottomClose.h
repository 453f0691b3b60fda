#pragma once

#include "net/session/model/BaseNode.h"

namespace Shortcut::Message {

struct BottomCloseParam : Core::Shortcut::IValue {};

// Closes every bottom auto-move bar.
class BottomClose : public Core::Shortcut::BaseNode<BottomClose, BottomCloseParam> {
 public:
  using Param = BottomCloseParam;

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
