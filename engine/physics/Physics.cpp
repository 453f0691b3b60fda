#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldPlacementChanges.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerPairs.h"

namespace engine {

namespace {

// A collider's world bounds, grown a little so that a cast whose segment
// misses them never touches the shape, and what they were made from.
// What a cast reads of every collider comes first, so that the list of
// them is read straight through.
struct KeptBounds {
  // The classes whose shape a cast tests without a call (HasKeptShape): a
  // collider of exactly one of them (a subclass may test its shape its own
  // way). A call per collider in the cast's loop cost a cast over a scene of
  // boxes about a fifth of its time.
  enum class Kind : std::uint8_t { Other, Box, Sphere, Capsule, Controller, Mesh };
  // A registered collider is alive: the lifecycle disables (and so
  // unregisters) every enabled collider before it destroys it.
  Collider* collider = nullptr;
  Kind kind = Kind::Other;
  Collider::ShapeKey key;
  Vector3 lo, hi;
  bool valid = false;
  const Transform* transform = nullptr;
  std::uint64_t version = 0;
};

struct World {
  std::vector<Ref<Collider>> colliders;
  // One per collider, in the same order: casts test these before a shape.
  std::vector<KeptBounds> kept;
  // WorldPlacementChanges::Count() when every kept transform version was last
  // checked.
  std::uint64_t checkedChanges = 0;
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
      W().kept.clear();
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

KeptBounds::Kind KindOf(const Collider& c) {
  using Kind = KeptBounds::Kind;
  const std::type_info& type = typeid(c);
  if (type == typeid(BoxCollider)) return Kind::Box;
  if (type == typeid(SphereCollider)) return Kind::Sphere;
  if (type == typeid(CapsuleCollider)) return Kind::Capsule;
  if (type == typeid(CharacterController)) return Kind::Controller;
  if (type == typeid(MeshCollider)) return Kind::Mesh;
  return Kind::Other;
}

void Keep(KeptBounds& k, const Collider& c) {
  const Bounds b = c.bounds();
  const Transform* t = c.transform();
  k.transform = t;
  k.version = t->worldVersion();
  k.key = c.shapeKey();
  const Vector3 lo = b.min(), hi = b.max();
  const float far = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x), std::fabs(hi.y),
                              std::fabs(hi.z)});
  const float margin = 1e-4f * (1.0f + far + b.extents.x + b.extents.y + b.extents.z);
  k.lo = lo - Vector3(margin, margin, margin);
  k.hi = hi + Vector3(margin, margin, margin);
  k.valid = true;
}

// T's own HasShape, named (so inlined, without the table) for a collider
// of exactly class T.
template <class T>
[[gnu::always_inline]] inline bool HasShapeOf(const KeptBounds& k) {
  return static_cast<const T*>(k.collider)->T::HasShape(k.key);
}

// Whether the collider still has the shape its kept bounds were made from.
[[gnu::always_inline]] inline bool HasKeptShape(const KeptBounds& k) {
  // Tests in a row, not a switch: a table jump is an indirect branch too.
  using Kind = KeptBounds::Kind;
  if (k.kind == Kind::Box) return HasShapeOf<BoxCollider>(k);
  if (k.kind == Kind::Sphere) return HasShapeOf<SphereCollider>(k);
  if (k.kind == Kind::Capsule) return HasShapeOf<CapsuleCollider>(k);
  if (k.kind == Kind::Controller) return HasShapeOf<CharacterController>(k);
  if (k.kind == Kind::Mesh) return HasShapeOf<MeshCollider>(k);
  return k.collider->HasShape(k.key);
}

// How many colliders ahead a cast asks for a collider's memory.
constexpr std::size_t kReadAhead = 6;

// The axis-aligned bounds of a cast's swept segment, grown by the swept
// sphere's radius and by a margin for the rounding of its far end. A cast
// without a finite reach is bounded nowhere.
struct Sweep {
  Vector3 lo, hi;
  Sweep(const Vector3& o, const Vector3& d, float maxT, float radius) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    if (!std::isfinite(maxT)) {
      lo = Vector3(-inf, -inf, -inf);
      hi = Vector3(inf, inf, inf);
      return;
    }
    const Vector3 e = o + d * maxT;
    const auto grown = [radius](float a, float b, float& l, float& h) {
      const float m = radius + 1e-5f * (1.0f + std::fabs(a) + std::fabs(b));
      l = (a < b ? a : b) - m;
      h = (a < b ? b : a) + m;
    };
    grown(o.x, e.x, lo.x, hi.x);
    grown(o.y, e.y, lo.y, hi.y);
    grown(o.z, e.z, lo.z, hi.z);
  }
  // Plain comparisons: a NaN anywhere leaves the shape to its own test.
  bool Misses(const KeptBounds& k) const {
    return hi.x < k.lo.x || lo.x > k.hi.x || hi.y < k.lo.y || lo.y > k.hi.y || hi.z < k.lo.z || lo.z > k.hi.z;
  }
};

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
  World& w = W();
  if (std::none_of(w.colliders.begin(), w.colliders.end(), [c](const Ref<Collider>& r) { return r.Get() == c; })) {
    w.colliders.emplace_back(c);
    // A collider's class is fixed once it is enabled (registered from its
    // OnEnable, after its construction), so its kind is found once here.
    KeptBounds& k = w.kept.emplace_back();
    k.collider = c;
    k.kind = KindOf(*c);
  }
}

void Physics::Unregister(Collider* c) {
  World& w = W();
  std::size_t to = 0;
  for (std::size_t i = 0; i < w.colliders.size(); ++i) {
    if (!w.colliders[i] || w.kept[i].collider == c) continue;
    if (to != i) {
      w.colliders[to] = std::move(w.colliders[i]);
      w.kept[to] = w.kept[i];
    }
    ++to;
  }
  w.colliders.resize(to);
  w.kept.resize(to);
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
  World& w = W();
  const Sweep sweep(origin, dir, maxDistance, radius);
  const std::uint64_t changes = WorldPlacementChanges::Count();
  const bool moved = changes != w.checkedChanges;
  const std::size_t count = w.kept.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Each collider's own memory (its table and its shape's settings, in
    // its first two lines) is asked for a few entries ahead: scattered over
    // the heap, it would otherwise stall every step.
    if (i + kReadAhead < count) {
      const auto* ahead = reinterpret_cast<const char*>(w.kept[i + kReadAhead].collider);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    KeptBounds& k = w.kept[i];
    Collider* c = k.collider;
    if (!k.valid || !HasKeptShape(k) ||
        (moved && (c->transform() != k.transform || k.transform->worldVersion() != k.version)))
      Keep(k, *c);
    if (sweep.Misses(k) || !w.colliders[i] || !Passes(c, layerMask, triggers)) continue;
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
  w.checkedChanges = changes;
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
