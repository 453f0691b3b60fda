#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace PrivateLand {

class CapsuleView;
class ObjectView;

// On a housing capsule's root, beside its capsule view: while the player is
// in that capsule, every placed object view that the private-land actor
// target gives an actor carries a using-actor component bound to its
// object (the others lose theirs) and, while that actor is ready, stands
// in for the object's own model (hidden, the pick box sized by the actor);
// without a ready actor the model shows again. Every one with a crop in the
// crop target carries a crop component. Main thread only.
class WorkingObjectComponents : public engine::Behaviour {
 public:
  // The capsule view's own (added when missing).
  static WorkingObjectComponents* AttachTo(CapsuleView& capsule);
  // One pass over the capsule's views.
  void Refresh();

 protected:
  void LateUpdate() override { Refresh(); }

 private:
  static void BindActor(ObjectView& view, bool hasActor);
  // The object's actor is ready: it hides the object's own model and its
  // renderers size the pick box.
  static void StandInForModel(ObjectView& view, std::int64_t actorId);
  static void BindCrop(ObjectView& view, const std::string& capsuleId, bool hasCrop);
};

}  // namespace PrivateLand
