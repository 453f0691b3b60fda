#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerPairs.h"

namespace engine {

namespace {

struct World {
  std::vector<Ref<Collider>> colliders;
  TriggerPairs triggers;
  bool resetHandler = false;
};

void AddStepHook() { Engine::AddFrameHook(FrameStage::FixedStep, [] { Physics::StepTriggers(); }); }

World& W() {
  static World world;
  if (!world.resetHandler) {
    world.resetHandler = true;
    AddStepHook();
    Engine::AddResetHandler([] {
      W().colliders.clear();
      W().triggers.Clear();
      AddStepHook();
    });
  }
  return world;
}

bool Passes(const Collider* c, int layerMask, QueryTriggerInteraction triggers) {
  const SceneObject* o = c->sceneObject();
  if (!o || !((static_cast<unsigned>(layerMask) >> o->layer()) & 1u)) return false;
  return !c->isTrigger || triggers == QueryTriggerInteraction::Collide;
}

int CopyOut(const std::vector<RaycastHit>& hits, RaycastHit* results, int size) {
  int n = std::clamp<int>(static_cast<int>(hits.size()), 0, std::max(0, size));
  std::copy_n(hits.begin(), n, results);
  return n;
}

// Two convex solids: alternating projections converge on a shared point
// when they overlap, on the closest pair otherwise.
bool ConvexOverlap(const Collider& a, const Collider& b) {
  Vector3 p = a.bounds().center;
  for (int i = 0; i < 32; ++i) {
    Vector3 q = b.ClosestPoint(p);
    Vector3 next = a.ClosestPoint(q);
    if ((next - q).SqrMagnitude() <= 1e-10f) return true;
    if ((next - p).SqrMagnitude() <= 1e-12f) return false;
    p = next;
  }
  return false;
}

}  // namespace

void Physics::Register(Collider* c) {
  auto& list = W().colliders;
  if (std::none_of(list.begin(), list.end(), [c](const Ref<Collider>& r) { return r.Get() == c; })) list.emplace_back(c);
}

void Physics::Unregister(Collider* c) {
  auto& list = W().colliders;
  list.erase(std::remove_if(list.begin(), list.end(), [c](const Ref<Collider>& r) { return !r || r.Get() == c; }),
             list.end());
}

int Physics::ColliderCount() {
  int n = 0;
  for (const auto& r : W().colliders)
    if (r) ++n;
  return n;
}

const std::vector<Ref<Collider>>& Physics::Colliders() { return W().colliders; }

void Physics::StepTriggers() {
  std::vector<Ref<Collider>> snapshot = W().colliders;
  W().triggers.Step(snapshot);
}

bool Physics::Overlaps(const Collider& x, const Collider& y) {
  Vector3 a, b;
  float r = 0.0f;
  std::vector<ShapeContact> contacts;
  if (x.AsCapsule(a, b, r)) {
    y.CapsuleContacts(a, b, r, 0.0f, contacts);
    return !contacts.empty();
  }
  if (y.AsCapsule(a, b, r)) {
    x.CapsuleContacts(a, b, r, 0.0f, contacts);
    return !contacts.empty();
  }
  return x.IsConvex() && y.IsConvex() && ConvexOverlap(x, y);
}

template <class F>
void Physics::ForEachHit(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                         int layerMask, QTI triggers, F&& onHit) {
  Vector3 dir = direction.Normalized();
  if (dir.SqrMagnitude() == 0.0f) return;
  // Shapes run no user code, so the list cannot change during the cast.
  for (const auto& ref : W().colliders) {
    Collider* c = ref.Get();
    if (!c || !Passes(c, layerMask, triggers)) continue;
    float t = 0.0f;
    Vector3 n;
    if (!c->Cast(origin, dir, maxDistance, radius, t, n)) continue;
    RaycastHit hit;
    hit.distance = t;
    hit.normal = n;
    hit.collider = c;
    Vector3 centre = origin + dir * t;
    hit.point = radius > 0.0f ? c->ClosestPoint(centre) : centre;
    onHit(hit);
  }
}

std::vector<RaycastHit> Physics::Cast(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                                      int layerMask, QTI triggers) {
  std::vector<RaycastHit> hits;
  ForEachHit(origin, direction, radius, maxDistance, layerMask, triggers,
             [&](const RaycastHit& hit) { hits.push_back(hit); });
  return hits;
}

bool Physics::CastNearest(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                          int layerMask, QTI triggers, RaycastHit& best) {
  best = RaycastHit{};
  ForEachHit(origin, direction, radius, maxDistance, layerMask, triggers, [&](const RaycastHit& hit) {
    if (!best.collider || hit.distance < best.distance) best = hit;
  });
  return best.collider != nullptr;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QTI triggers) {
  return CastNearest(origin, direction, 0.0f, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QTI triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QTI triggers) {
  return Cast(ray.origin, ray.direction, 0.0f, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, RaycastHit* results, int size, float maxDistance, int layerMask,
                             QTI triggers) {
  return CopyOut(Cast(ray.origin, ray.direction, 0.0f, maxDistance, layerMask, triggers), results, size);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QTI triggers) {
  return CastNearest(origin, direction, radius, maxDistance, layerMask, triggers, hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QTI triggers) {
  return Cast(ray.origin, ray.direction, radius, maxDistance, layerMask, triggers);
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, RaycastHit* results, int size, float maxDistance,
                                int layerMask, QTI triggers) {
  return CopyOut(Cast(ray.origin, ray.direction, radius, maxDistance, layerMask, triggers), results, size);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask, QTI triggers) {
  std::vector<Collider*> out;
  for (const auto& ref : W().colliders) {
    Collider* c = ref.Get();
    if (!c || !Passes(c, layerMask, triggers)) continue;
    if ((c->ClosestPoint(position) - position).SqrMagnitude() <= radius * radius) out.push_back(c);
  }
  return out;
}

}  // namespace engine
