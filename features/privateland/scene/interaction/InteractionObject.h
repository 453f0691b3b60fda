#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class MirelCapsuleIdentifier;

namespace Interaction {

class InteractionSocket;

// A placed housing object with interaction seats: known to the registry as
// "<capsule uid>#<object id>" once it hangs inside a capsule; its seats are
// the sockets on it and its active descendants, numbered 1, 2, ... in
// hierarchy order.
class InteractionObject : public engine::Behaviour {
 public:
  // Ignored for an empty id; otherwise registers under it.
  void SetId(const std::string& privatelandObjectId);
  // Registers in the first frame (this one included) that finds the capsule.
  void AddInteraction();

  const std::string& ObjectId() const { return _objectId; }
  // The capsule's uid, empty outside a capsule.
  std::string capsuleId();
  std::string Id() { return capsuleId() + "#" + _objectId; }

  const std::vector<engine::Ref<InteractionSocket>>& Sockets();
  InteractionSocket* GetSocketById(int socketId);
  // The socket nearest a world point (the first of equals); none without.
  InteractionSocket* GetNearSocket(const engine::Vector3& position);
  MirelCapsuleIdentifier* GetCapsuleIdentifier();

  // Each frame until registered: looks for the capsule.
  void Update() override;

 private:
  std::string _objectId;
  std::vector<engine::Ref<InteractionSocket>> _sokets;
  bool _socketsFound = false;
  // A registration waits for the capsule id: checked now and each frame.
  bool _addRoutine = false;
  engine::Ref<MirelCapsuleIdentifier> _capsuleIdentifier;
};

}  // namespace Interaction
