#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Interaction {

class InteractionObject;
class InteractionSocket;

// A tap on a housing object with seats: the local player walks to the start
// point (of the seat nearest the tap) nearest to where it stands, and on
// arrival asks for the seat's emotion as an emotion chat line whose lock
// text names the seat ("<object id>&<seat number>"), so that the emotion the
// server then plays takes the actor onto the seat. A walk that ends away
// from the start point, or runs out of time, is given up. Lives on the seat
// registry's object; main thread only.
class InteractionSeatWalk : public engine::Behaviour {
 public:
  // The tag of an interaction object's using box, and the radius of the
  // touch's sphere cast.
  static constexpr const char* kPickTag = "PickableObject_Housing";
  static constexpr float kPickRadius = 0.3f;
  static constexpr float kArriveDistance = 0.6f;
  static constexpr float kGiveUpSeconds = 15.0f;
  // ChatType.EMOTION and the motion kind of an emotion line.
  static constexpr int kChatTypeEmotion = 4;
  static constexpr int kCategoryMotion = 1;

  struct Walk {
    std::string targetId;  // the emotion lock text
    int emotionKey = 0;
    engine::Vector3 startPoint;
    float elapsed = 0.0f;
    bool moved = false;
  };

  // The walk on, made when missing.
  static InteractionSeatWalk* instance();
  // A tap's ray: true when it met the using box of a seated object in the
  // capsule the player stands in, and a walk to a seat began.
  static bool PickInteractionObject(const engine::Ray& ray);
  // The object whose using box (tagged kPickTag, a trigger under the
  // object's using space) the tap's sphere meets first in that capsule,
  // and where; none without one.
  static InteractionObject* CastObject(const engine::Ray& ray, engine::Vector3& hitPoint);

  void Begin(InteractionObject& object, InteractionSocket& socket, const engine::Vector3& startPoint);
  const std::optional<Walk>& Current() const { return _walk; }
  // One frame of the walk.
  void Step(float deltaTime);

 protected:
  void Update() override;

 private:
  void Arrive();

  std::optional<Walk> _walk;
};

}  // namespace Interaction
