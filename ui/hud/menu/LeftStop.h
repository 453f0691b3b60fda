#pragma once

#include <string>

#include "net/session/model/BaseNode.h"

namespace Shortcut::Message {

struct LeftStopParam : Core::Shortcut::IValue {
  bool IsStop = false;
};

// Pauses or resumes the left gain list (only while it is open).
class LeftStop : public Core::Shortcut::BaseNode<LeftStop, LeftStopParam> {
 public:
  using Param = LeftStopParam;
  LeftStop& Set(bool is_stop);

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
