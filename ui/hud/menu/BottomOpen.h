#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "net/session/model/BaseNode.h"

namespace engine {
class Component;
}

namespace Shortcut::Message {

struct BottomOpenParam : Core::Shortcut::IValue {
  std::string Message;
  float Duration = 0.0f;
  engine::Ref<engine::Component> Parent;
};

// Opens the bottom auto-move bar (under the given parent, else in its own
// layer) following the controlled actor. Its parameters start from their
// defaults at every use.
class BottomOpen : public Core::Shortcut::BaseNode<BottomOpen, BottomOpenParam> {
 public:
  using Param = BottomOpenParam;
  BottomOpen& SetParent(engine::Component* parent);

 protected:
  engine::Routine OnProcess() override;
  void OnEnd() override;
};

}  // namespace Shortcut::Message
