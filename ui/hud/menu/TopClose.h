#pragma once

#include <string>

#include "net/session/model/BaseNode.h"

namespace Shortcut::Message {

struct TopCloseParam : Core::Shortcut::IValue {};

// Closes every top message view.
class TopClose : public Core::Shortcut::BaseNode<TopClose, TopCloseParam> {
 public:
  using Param = TopCloseParam;

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
