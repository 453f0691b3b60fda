#pragma once

#include <string>

#include "net/session/model/BaseNode.h"

namespace Shortcut::Message {

struct TopSubOpenParam : Core::Shortcut::IValue {
  std::string Message;
  float Duration = 0.0f;
  int Layer = 0;
};

// Shows a message on the secondary top line of its layer.
class TopSubOpen : public Core::Shortcut::BaseNode<TopSubOpen, TopSubOpenParam> {
 public:
  using Param = TopSubOpenParam;
  TopSubOpen& Set(std::string message, float duration, int layer);

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
