#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace Interaction {

class InteractionObject;

// A tap on a housing object with seats: the seat nearest the tap and its
// start point nearest to where the local player stands are found here, and
// the player's move-to-target walk takes it there; on arrival it asks for
// the seat's emotion as an emotion chat line whose lock text names the seat
// ("<object id>&<seat number>"), so that the emotion the server then plays
// takes the actor onto the seat. Main thread only.
class InteractionSeatWalk {
 public:
  // The tag of an interaction object's using box, and the radius of the
  // touch's sphere cast.
  static constexpr const char* kPickTag = "PickableObject_Housing";
  static constexpr float kPickRadius = 0.3f;

  // A tap's ray: true when it met the using box of a seated object in the
  // capsule the player stands in, and the walk to a seat was ordered.
  static bool PickInteractionObject(const engine::Ray& ray);
  // The same for a tap on an object itself (a tutorial's framed target,
  // which no ray meets): the seated object that is the target or holds it,
  // in the player's capsule, with the seat nearest the target's position.
  static bool PickInteractionObjectOf(engine::SceneObject& target);
  // The object whose using box (tagged kPickTag, a trigger under the
  // object's using space) the tap's sphere meets first in that capsule,
  // and where; none without one.
  static InteractionObject* CastObject(const engine::Ray& ray, engine::Vector3& hitPoint);
  // The point a tap on `object` is measured against when it is a seated
  // object shown in the player's capsule (its own position); none else.
  static std::optional<engine::Vector3> HousingPickTarget(engine::SceneObject& object);

 private:
  // Orders the walk to the object's seat nearest `near`; false without one.
  static bool WalkToSeat(InteractionObject& object, const engine::Vector3& near);
};

}  // namespace Interaction
