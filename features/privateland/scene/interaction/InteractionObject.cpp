/*
 * Registers a housing object once its capsule is known and numbers its seats. SetId stores the id
 * and raises _addRoutine, and Update retries until a parent capsule gives a non-empty uid, then
 * calls Interaction::Add. Sockets collects the seats on first use, and both seat lookups work from
 * that cached list.
 */
#include "features/privateland/scene/interaction/InteractionObject.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/privateland/scene/interaction/Interaction.h"
#include "features/privateland/scene/interaction/InteractionSocket.h"
#include "world/capsule/MirelCapsuleIdentifier.h"

namespace Interaction {

void InteractionObject::SetId(const std::string& privatelandObjectId) {
  if (privatelandObjectId.empty()) return;
  _objectId = privatelandObjectId;
  AddInteraction();
}

void InteractionObject::AddInteraction() {
  _addRoutine = true;
  // Called directly, so an object already inside a capsule is registered before SetId returns.
  Update();
}

void InteractionObject::Update() {
  if (!_addRoutine || capsuleId().empty()) return;
  // One registration per request: a later SetId raises the flag again and registers the object
  // under its new id.
  _addRoutine = false;
  Interaction::Add(*this);
}

MirelCapsuleIdentifier* InteractionObject::GetCapsuleIdentifier() {
  // A failed search is not remembered, so an object attached to a capsule later still finds it.
  if (_capsuleIdentifier.Get() == nullptr) _capsuleIdentifier = GetComponentInParent<MirelCapsuleIdentifier>(true);
  return _capsuleIdentifier.Get();
}

std::string InteractionObject::capsuleId() {
  MirelCapsuleIdentifier* capsule = GetCapsuleIdentifier();
  return capsule != nullptr ? capsule->UniqueID() : std::string();
}

const std::vector<engine::Ref<InteractionSocket>>& InteractionObject::Sockets() {
  // The flag, not an empty list, marks the search as done, so an object without seats is not
  // searched again. Seats added after the first call get no number and are not found.
  if (_socketsFound) return _sokets;
  _socketsFound = true;
  int number = 0;
  for (InteractionSocket* socket : GetComponentsInChildren<InteractionSocket>(false)) {
    socket->SetId(++number);
    _sokets.emplace_back(socket);
  }
  return _sokets;
}

InteractionSocket* InteractionObject::GetSocketById(int socketId) {
  for (const auto& socket : Sockets()) {
    if (socket.Get() != nullptr && socket->Id() == socketId) return socket.Get();
  }
  return nullptr;
}

InteractionSocket* InteractionObject::GetNearSocket(const engine::Vector3& position) {
  InteractionSocket* nearest = nullptr;
  // Squared distances order the seats just as real ones do and save the root.
  float best = std::numeric_limits<float>::infinity();
  for (const auto& socket : Sockets()) {
    if (socket.Get() == nullptr) continue;
    const float d = (socket->transform()->position() - position).SqrMagnitude();
    if (d < best) {
      best = d;
      nearest = socket.Get();
    }
  }
  return nearest;
}

}  // namespace Interaction
