#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Interaction {

class InteractionObject;
class InteractionSocket;

// The registry of housing objects with interaction seats, on
// "[Singleton]Interaction" (kept across scene loads): an object is kept
// under its id (a newer one of the same id replaces it) for the run.
class Interaction : public engine::Behaviour {
 public:
  static Interaction* instance();

  // An object with an empty id is not kept.
  static void Add(InteractionObject& interactionObject);
  // The seat a target id "<capsule uid>#<object id>&<seat number>" names;
  // none for fewer than two parts, an object not registered or a number
  // that does not parse (`object` then holds the object when it was found).
  static InteractionSocket* GetTargetSocket(const std::string& targetId, InteractionObject** object = nullptr);

  // The registered objects that still exist.
  static std::vector<InteractionObject*> Objects();

  static void ResetForTests();

 private:
  std::map<std::string, engine::Ref<InteractionObject>> _interactionObjects;
};

}  // namespace Interaction
