#pragma once

#include "net/session/model/BaseNode.h"

namespace Shortcut::Tutorial {

struct DescriptionBubbleCloseParam : Core::Shortcut::IValue {};

// Closes every open description bubble with its close animation. Ends at
// once.
class DescriptionBubbleClose : public Core::Shortcut::BaseNode<DescriptionBubbleClose, DescriptionBubbleCloseParam> {
 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Tutorial
