/*
 * Works out where the local player stops for a touched object: at a housing seat's start point, or
 * short of an actor looked up by id on each call. The path found for an actor stays in the record,
 * so a later call can fall back on it. Both queries zero their output before checking anything, so
 * a failed call leaves the zero vector.
 */
#include "actor/MirelPickableObject.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "services/WorldFace.h"

bool MirelPickableObject::TryGetEmotionObjectPosition(engine::Vector3& outValue) const {
  outValue = engine::Vector3();
  if (type != kTypeHousingObject || !targetTransform || !housingStartPoint) return false;
  outValue = *housingStartPoint;
  return true;
}

bool MirelPickableObject::TryGetActorFrontPosition(const engine::Vector3& fromPosition, float fromRadius,
                                                   float targetRadius, engine::Vector3& frontPosition) {
  frontPosition = engine::Vector3();
  const MirelActor* actor = type == kTypeActor ? MirelActorManager::GetActor(id) : nullptr;
  if (actor == nullptr) return false;
  const engine::Vector3 at = actor->Position();
  const MirelActorTransform* transform = actor->ActorTransform();
  const std::string capsule = transform ? transform->CurrentCapsule() : std::string();
  WorldFace& world = WorldFace::Get();
  if (!capsule.empty() && world.CheckNavPosition(capsule, at)) {
    _lstWaypoints = world.CalculatePath(capsule, fromPosition, at);
  }
  const float r = fromRadius + targetRadius;
  if (_lstWaypoints.empty()) {
    frontPosition = at - (at - fromPosition).Normalized() * r;
    return true;
  }
  if (_lstWaypoints.size() < 2) return false;
  // Back along the path from the actor until r is used up.
  float b = engine::Vector3::Distance(at, _lstWaypoints.back());
  // `b` is the distance already covered from the actor. With r = 4.5 and legs of 2 and 4, the
  // first leg raises b to 2, and the second holds the stop 2.5 along it.
  for (std::size_t i = _lstWaypoints.size() - 1; i >= 1; --i) {
    const engine::Vector3& from = _lstWaypoints[i];
    const engine::Vector3& to = _lstWaypoints[i - 1];
    const float leg = engine::Vector3::Distance(from, to);
    if (r <= b + leg) {
      frontPosition = from + (to - from).Normalized() * (r - b);
      return true;
    }
    b += leg;
  }
  frontPosition = _lstWaypoints.front();
  return true;
}
