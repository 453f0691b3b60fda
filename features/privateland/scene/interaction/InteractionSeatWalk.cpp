/*
 * Turns a tap into an ordered walk to a seat. A ray goes through CastObject, while a tap on a
 * known object climbs to the nearest InteractionObject; both then end in WalkToSeat. Each way in
 * first compares the object's capsule with the player's, so seats in other capsules are not
 * reachable. Nothing is kept between calls.
 */
#include "features/privateland/scene/interaction/InteractionSeatWalk.h"

#include <limits>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "features/privateland/scene/interaction/Interaction.h"
#include "features/privateland/scene/interaction/InteractionObject.h"
#include "features/privateland/scene/interaction/InteractionSocket.h"
#include "services/ActorsFace.h"

namespace Interaction {

namespace {

// The capsule the local player stands in; empty without one.
std::string PlayerCapsule() {
  // Without a control actor, or when its record is not found, the result is empty. Callers treat
  // that as no capsule and stop, so an object with an empty capsule id cannot match by accident.
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> self = actors.HasControlActor() ? actors.GetActor(actors.ControlActorId())
                                                                      : std::nullopt;
  return self ? self->curCUID : std::string();
}

// The object's using box: tagged for the housing pick and held two levels
// under the object (the view's using space holds it).
bool IsPickBoxOf(const engine::BoxCollider& box, const InteractionObject& object) {
  // Both tests are needed: the tag alone would also accept a tagged box at another depth, for
  // instance one belonging to an object nested deeper.
  if (!box.sceneObject()->CompareTag(InteractionSeatWalk::kPickTag)) return false;
  const engine::Transform* space = box.transform()->parent();
  return space != nullptr && space->parent() == object.transform();
}

}  // namespace

// Writes hitPoint only on a hit, so it has no meaning when null is returned.
InteractionObject* InteractionSeatWalk::CastObject(const engine::Ray& ray, engine::Vector3& hitPoint) {
  const std::string capsule = PlayerCapsule();
  if (capsule.empty()) return nullptr;
  InteractionObject* best = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (InteractionObject* object : Interaction::Objects()) {
    if (!object->sceneObject()->activeInHierarchy() || object->capsuleId() != capsule) continue;
    for (engine::BoxCollider* box : object->GetComponentsInChildren<engine::BoxCollider>()) {
      if (!IsPickBoxOf(*box, *object)) continue;
      float distance = 0.0f;
      engine::Vector3 normal;
      // The best distance so far is also the cast's limit. After a hit at 4, a box at 6 is refused
      // and one at 3 takes over; an equal distance keeps the earlier object.
      if (!box->Cast(ray.origin, ray.direction, nearest, kPickRadius, distance, normal) || distance >= nearest) continue;
      nearest = distance;
      best = object;
      hitPoint = ray.GetPoint(distance);
    }
  }
  return best;
}

bool InteractionSeatWalk::PickInteractionObject(const engine::Ray& ray) {
  engine::Vector3 hit;
  InteractionObject* object = CastObject(ray, hit);
  return object != nullptr && WalkToSeat(*object, hit);
}

bool InteractionSeatWalk::PickInteractionObjectOf(engine::SceneObject& target) {
  // The search goes up the parents, so a target that is only a part of the seated object works
  // too.
  InteractionObject* object = target.GetComponentInParent<InteractionObject>();
  if (object == nullptr || !object->sceneObject()->activeInHierarchy()) return false;
  const std::string capsule = PlayerCapsule();
  if (capsule.empty() || object->capsuleId() != capsule) return false;
  return WalkToSeat(*object, target.transform()->position());
}

std::optional<engine::Vector3> InteractionSeatWalk::HousingPickTarget(engine::SceneObject& object) {
  // Looks on the object itself and not on its parents, unlike PickInteractionObjectOf, and orders
  // no walk.
  InteractionObject* interaction = object.GetComponent<InteractionObject>();
  if (interaction == nullptr || !object.activeInHierarchy()) return std::nullopt;
  const std::string capsule = PlayerCapsule();
  if (capsule.empty() || interaction->capsuleId() != capsule) return std::nullopt;
  return object.transform()->position();
}

bool InteractionSeatWalk::WalkToSeat(InteractionObject& object, const engine::Vector3& near) {
  InteractionSocket* socket = object.GetNearSocket(near);
  engine::Transform* start = socket != nullptr ? socket->GetNearStartPoint() : nullptr;
  // A missing seat leaves start null as well, so socket is known to be set below this line.
  if (start == nullptr) return false;
  // For object "C17#25" and seat 2 the id text is "C17#25&2", the form that the registry's seat
  // look-up reads back.
  ActorsFace::Get().DoMoveTargetHousingObject({.stringId = object.Id() + "&" + std::to_string(socket->Id()),
                                               .emotionKey = socket->EmotionKey,
                                               .objectTransform = object.transform(),
                                               .startPoint = start->position()},
                                              false);
  return true;
}

}  // namespace Interaction
