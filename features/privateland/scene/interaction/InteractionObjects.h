#pragma once

#include <optional>
#include <string>

#include "services/PrivateLandFace.h"

namespace PrivateLand {
class ObjectView;
}

namespace Interaction {

// The land's side of interaction seats: the placed objects of the
// "pc_action" kind get their interaction object when their view is made
// (and the capsule its working-object components), and the face's seat
// look-up reads the registry.
class InteractionObjects {
 public:
  // The capsule views tell of their new object views from now on.
  static void Install();
  static void OnObjectViewMade(PrivateLand::ObjectView& view);
  static std::optional<InteractionSocketInfo> GetTargetSocket(const std::string& targetId);
};

}  // namespace Interaction
