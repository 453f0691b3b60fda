#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Ray, sphere and overlap queries against the enabled colliders on active
// objects. A layer mask selects colliders by their object's layer (bit
// 1 << layer); trigger colliders are skipped unless the query asks for them.
// "All" and "NonAlloc" results come in the world's order (the order
// colliders were enabled), not sorted by distance; the single forms give the
// nearest hit. Casts that start inside a collider do not hit it.
// Each fixed step, after FixedUpdate, the world sends the trigger calls
// (TriggerListener). Main thread only.
class Physics {
 public:
  static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
  static constexpr int AllLayers = ~0;
  using QTI = QueryTriggerInteraction;

  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = 1e30f,
                      int layerMask = DefaultRaycastLayers, QTI triggers = QTI::Ignore);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers,
                      QTI triggers = QTI::Ignore);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f,
                                            int layerMask = DefaultRaycastLayers, QTI triggers = QTI::Ignore);
  // Fills at most `size` hits; returns how many.
  static int RaycastNonAlloc(const Ray& ray, RaycastHit* results, int size, float maxDistance = 1e30f,
                             int layerMask = DefaultRaycastLayers, QTI triggers = QTI::Ignore);

  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers, QTI triggers = QTI::Ignore);
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = 1e30f,
                                               int layerMask = DefaultRaycastLayers, QTI triggers = QTI::Ignore);
  static int SphereCastNonAlloc(const Ray& ray, float radius, RaycastHit* results, int size, float maxDistance = 1e30f,
                                int layerMask = DefaultRaycastLayers, QTI triggers = QTI::Ignore);

  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                              QTI triggers = QTI::Ignore);

  // Whether two colliders' shapes overlap (touching counts). A mesh meets
  // spheres, capsules and controllers only.
  static bool Overlaps(const Collider& a, const Collider& b);

  // --- engine side (colliders and controllers call these) ---
  static void Register(Collider* collider);
  static void Unregister(Collider* collider);
  static int ColliderCount();
  // The world's colliders in registration order (entries may read empty).
  static const std::vector<Ref<Collider>>& Colliders();
  // Runs one trigger pass (the fixed-step hook calls it).
  static void StepTriggers();

 private:
  static std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                                      int layerMask, QTI triggers);
  static bool CastNearest(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                          int layerMask, QTI triggers, RaycastHit& best);
  template <class F>
  static void ForEachHit(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                         int layerMask, QTI triggers, F&& onHit);
};

}  // namespace engine
