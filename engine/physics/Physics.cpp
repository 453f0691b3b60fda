#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

struct World {
  std::vector<Ref<Collider>> colliders;
  bool resetHandler = false;
};

World& W() {
  static World world;
  if (!world.resetHandler) {
    world.resetHandler = true;
    Engine::AddResetHandler([] { W().colliders.clear(); });
  }
  return world;
}

bool InMask(const Collider* c, int layerMask) {
  const SceneObject* o = c->sceneObject();
  return o && ((static_cast<unsigned>(layerMask) >> o->layer()) & 1u);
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

std::vector<RaycastHit> Physics::Cast(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                                      int layerMask) {
  std::vector<RaycastHit> hits;
  Vector3 dir = direction.Normalized();
  if (dir.SqrMagnitude() == 0.0f) return hits;
  std::vector<Ref<Collider>> snapshot = W().colliders;
  for (const auto& ref : snapshot) {
    Collider* c = ref.Get();
    if (!c || !InMask(c, layerMask)) continue;
    float t = 0.0f;
    Vector3 n;
    if (!c->Cast(origin, dir, maxDistance, radius, t, n)) continue;
    RaycastHit hit;
    hit.distance = t;
    hit.normal = n;
    hit.collider = c;
    Vector3 centre = origin + dir * t;
    hit.point = radius > 0.0f ? c->ClosestPoint(centre) : centre;
    hits.push_back(hit);
  }
  return hits;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  auto hits = Cast(origin, direction, 0.0f, maxDistance, layerMask);
  hit = RaycastHit{};
  if (hits.empty()) return false;
  hit = *std::min_element(hits.begin(), hits.end(),
                          [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return Cast(ray.origin, ray.direction, 0.0f, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Ray& ray, RaycastHit* results, int size, float maxDistance, int layerMask) {
  auto hits = Cast(ray.origin, ray.direction, 0.0f, maxDistance, layerMask);
  int n = std::min<int>(size, static_cast<int>(hits.size()));
  std::copy_n(hits.begin(), n, results);
  return n;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
  auto hits = Cast(origin, direction, radius, maxDistance, layerMask);
  hit = RaycastHit{};
  if (hits.empty()) return false;
  hit = *std::min_element(hits.begin(), hits.end(),
                          [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask) {
  return Cast(ray.origin, ray.direction, radius, maxDistance, layerMask);
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, RaycastHit* results, int size, float maxDistance,
                                int layerMask) {
  auto hits = Cast(ray.origin, ray.direction, radius, maxDistance, layerMask);
  int n = std::min<int>(size, static_cast<int>(hits.size()));
  std::copy_n(hits.begin(), n, results);
  return n;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask) {
  std::vector<Collider*> out;
  std::vector<Ref<Collider>> snapshot = W().colliders;
  for (const auto& ref : snapshot) {
    Collider* c = ref.Get();
    if (!c || !InMask(c, layerMask)) continue;
    if ((c->ClosestPoint(position) - position).SqrMagnitude() <= radius * radius) out.push_back(c);
  }
  return out;
}

}  // namespace engine
