#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/ActorsFace.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// What the picking casts of MirelUtil use of the actor, input and camera
// layers: the pick data an object carries (its IPickableObject), the game
// camera's projection, and the local player's capsule with its camera
// obstacles. Those layers install an implementation; while none is
// installed nothing is pickable and there is no local actor or camera.
class PickingService {
 public:
  // The pick data lives with the actors.
  using PickData = MirelPickData;

  virtual ~PickingService() = default;
  // The pick data on this very object (not its parents), or nothing.
  virtual std::optional<PickData> FindPickData(engine::SceneObject* obj) = 0;
  virtual void SetHitPoint(void* handle, const engine::Vector3& point) = 0;
  // MirelCamera.TryGetGameCamera, and its active camera's projection.
  virtual bool HasGameCamera() = 0;
  virtual engine::Vector3 WorldToViewport(const engine::Vector3& world) = 0;
  // MirelControlActor.TryGet and its context's IsValidationCapsule.
  virtual bool LocalActorInValidCapsule() = 0;
  // The colliders' transforms the local actor's capsule marks as camera
  // obstacles.
  virtual std::vector<const engine::Transform*> CameraObstacles() = 0;

  static void Install(PickingService* service) { installed_ = service; }
  static PickingService* Get() { return installed_; }

 private:
  static inline PickingService* installed_ = nullptr;
};
