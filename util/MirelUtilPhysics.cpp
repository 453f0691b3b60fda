// MirelUtil: ray casts, picking and screen mapping.
#include <cmath>
#include <mutex>

#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"
#include "util/MirelUtil.h"

using engine::Collider;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector2;
using engine::Vector3;

// Shared buffers that spare an allocation per cast. Only the first n entries returned by a cast
// are current; the rest are left over from earlier ones. Results must be copied out before the
// next cast into the same buffer, and two threads must not cast into one at once.
std::array<RaycastHit, 10> MirelUtil::RaycastHit_Results;
std::array<RaycastHit, 10> MirelUtil::RaycastBackGround_RaycastHit_Results;
std::array<RaycastHit, 10> MirelUtil::RaycastCharacter_SphereCastHit_Results;
std::array<RaycastHit, 5> MirelUtil::RaycastObstacle_Hit_Results;

namespace {

// Reach of the casts that take no distance from the caller.
constexpr float kCastLength = 1000.0f;

int MaskOfLayer(int layer) {
  // The double modulo brings negative numbers into 0 to 31, so -1 becomes 31. The shift is done
  // unsigned because bit 31 is the sign bit of an int.
  int bit = ((layer % 32) + 32) % 32;
  return static_cast<int>(1u << bit);
}

// The highest hit (the first of equal heights) of the first n in a buffer.
template <std::size_t N>
int Highest(const std::array<RaycastHit, N>& hits, int n) {
  // Stays -1 when n is 0, so callers must test the hit count before they use the result as an
  // index.
  int best = -1;
  for (int i = 0; i < n; ++i)
    if (best < 0 || hits[static_cast<std::size_t>(i)].point.y > hits[static_cast<std::size_t>(best)].point.y) best = i;
  return best;
}

}  // namespace

// A missing or empty name means the default layers, not an empty mask.
int MirelUtil::LayerMaskOf(OptText layerName) {
  if (!layerName || layerName->empty()) return Physics::DefaultRaycastLayers;
  // A name the engine does not know (-1) selects layer 31, unreported.
  return MaskOfLayer(engine::Layers::NameToLayer(*layerName));
}

bool MirelUtil::Raycast(const Vector3& pos, const Vector3& dir, int layerMask, Vector3& hitPos, Collider*& hitColl) {
  // The outputs are reset before the cast, so a miss leaves a zero point and a null collider and
  // not the caller's old values.
  hitPos = Vector3();
  hitColl = nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(pos, dir, hit, kCastLength, layerMask) || !hit.collider) return false;
  hitPos = hit.point;
  hitColl = hit.collider;
  return true;
}

bool MirelUtil::RaycastNonAlloc(const Vector3& pos, const Vector3& dir, OptText layerName, Vector3& hitPos,
                                Collider*& hitColl) {
  hitPos = Vector3();
  hitColl = nullptr;
  int n = Physics::RaycastNonAlloc(engine::Ray(pos, dir), RaycastHit_Results.data(), 10, kCastLength,
                                   LayerMaskOf(layerName));
  if (n <= 0) return false;
  // The highest point wins, not the nearest: of hits at heights 2 and 5, the one at 5 is returned
  // even if the ray met the other first.
  const RaycastHit& best = RaycastHit_Results[static_cast<std::size_t>(Highest(RaycastHit_Results, n))];
  hitPos = best.point;
  hitColl = best.collider;
  return true;
}

bool MirelUtil::RaycastNonAllocDist(const Vector3& pos, const Vector3& dir, OptText layerName, Vector3& hitPos,
                                    Collider*& hitColl) {
  hitPos = Vector3();
  hitColl = nullptr;
  int n = Physics::RaycastNonAlloc(engine::Ray(pos, dir), RaycastHit_Results.data(), 10, kCastLength,
                                   LayerMaskOf(layerName));
  float bestDist = 99999.0f;
  for (int i = 0; i < n; ++i) {
    const RaycastHit& h = RaycastHit_Results[static_cast<std::size_t>(i)];
    if (!h.collider) continue;
    // Ranks hits by how close the point lies to the centre of its own collider's bounds, not by
    // distance from the ray's origin. Squared values are enough for comparing.
    float d = (h.point - h.collider->bounds().center).SqrMagnitude();
    if (d < bestDist) {
      bestDist = d;
      hitPos = h.point;
      hitColl = h.collider;
    }
  }
  return n > 0;
}

bool MirelUtil::Raycast(const engine::Ray& ray, OptText layer_name, RaycastHit& hit_info) {
  return Physics::Raycast(ray, hit_info, kCastLength, LayerMaskOf(layer_name));
}

bool MirelUtil::RaycastByTag(const engine::Ray& ray, OptText tag_name, RaycastHit& hit_info) {
  hit_info = RaycastHit{};
  // Without a tag nothing can match, so the cast is skipped; hit_info has already been reset.
  if (!tag_name || tag_name->empty()) return false;
  // The first match in the order RaycastAll delivers is returned; distances are not compared here.
  for (const RaycastHit& h : Physics::RaycastAll(ray, 1e30f, Physics::DefaultRaycastLayers)) {
    if (h.collider && h.collider->sceneObject()->CompareTag(*tag_name)) {
      hit_info = h;
      return true;
    }
  }
  return false;
}

bool MirelUtil::RaycastWalkableGround(Vector3& outPoint, const Vector3& origin, float maxDistance, float originMoveY,
                                      const Vector3& rayDir) {
  outPoint = Vector3();
  // A direction of almost no length cannot be normalized and means straight down.
  Vector3 dir = rayDir.SqrMagnitude() < 1e-10f ? Vector3(0, -1, 0) : rayDir.Normalized();
  // Raising the start lets the ray meet ground at or just above the origin. maxDistance counts
  // from the raised point: origin height 1, a raise of 2 and a distance of 5 reach down to -2.
  Vector3 start(origin.x, origin.y + originMoveY, origin.z);
  int n = Physics::RaycastNonAlloc(engine::Ray(start, dir), RaycastBackGround_RaycastHit_Results.data(), 10,
                                   maxDistance, LayerMaskOf("WalkableGround"));
  if (n <= 0) return false;
  outPoint = RaycastBackGround_RaycastHit_Results[static_cast<std::size_t>(Highest(RaycastBackGround_RaycastHit_Results, n))].point;
  return true;
}

bool MirelUtil::RaycastWalkableGround(Vector3& outPoint, std::string& tag, const Vector3& origin, float maxDistance,
                                      float originMoveY) {
  outPoint = Vector3();
  tag.clear();
  Vector3 start(origin.x, origin.y + originMoveY, origin.z);
  int n = Physics::RaycastNonAlloc(engine::Ray(start, Vector3(0, -1, 0)), RaycastBackGround_RaycastHit_Results.data(),
                                   10, maxDistance, LayerMaskOf("WalkableGround"));
  ActorsFace& actors = ActorsFace::Get();
  // Besides a hit, this needs a control actor whose capsule is valid. Otherwise the point stays
  // zero and the tag empty.
  if (n <= 0 || !actors.HasControlActor() || !actors.IsControlActorValidationCapsule()) return false;
  std::vector<const engine::Transform*> obstacles = WorldFace::Get().CameraObstacles();
  bool accepted = false;
  for (int i = 0; i < n; ++i) {
    const RaycastHit& h = RaycastBackGround_RaycastHit_Results[static_cast<std::size_t>(i)];
    // Ground that is currently listed as a camera obstacle is passed over, even if it is the
    // highest.
    if (std::find(obstacles.begin(), obstacles.end(), h.transform()) != obstacles.end()) continue;
    // The highest accepted hit wins, also among grounds whose tag is empty.
    if (!accepted || h.point.y > outPoint.y) {
      // Point and tag are replaced together so that both describe the same hit.
      outPoint = h.point;
      tag = h.collider->sceneObject()->tag();
    }
    // Set only after the comparison, so the first accepted hit is taken at any height, even below
    // the 0 that outPoint starts with.
    accepted = true;
  }
  return accepted;
}

namespace {

// The pick data of a housing object the cast met: an actor's when it holds
// one, else the private land's seated object's.
std::optional<MirelPickData> HousingPickData(engine::SceneObject* object) {
  // The object must not be null, since the private land lookup dereferences it.
  if (std::optional<MirelPickData> data = ActorsFace::Get().FindPickData(object)) return data;
  std::optional<Vector3> target = PrivateLandFace::Get().HousingPickTarget(*object);
  if (!target) return std::nullopt;
  MirelPickData data;
  // Only the position is filled in; the other fields keep the defaults of MirelPickData.
  data.targetPosition = *target;
  return data;
}

}  // namespace

// Casts a sphere and, among the hits that lead to pick data, prefers the one that appears on
// screen closest to its own target position. The return value tells whether a usable hit was met.
// As a side effect, the hit point is stored with each accepted actor, not just the winner.
bool MirelUtil::RaycastCharacter(const Vector3& pos, const Vector3& dir, int layer, Vector3& hitPos,
                                 Collider*& hitColl, bool forcePicking) {
  hitPos = Vector3();
  hitColl = nullptr;
  // Triggers count: a housing object's using box, a trigger on the
  // character layer, competes with the actors for the tap.
  int n = Physics::SphereCastNonAlloc(engine::Ray(pos, dir), 0.3f, RaycastCharacter_SphereCastHit_Results.data(), 10,
                                      kCastLength, layer, engine::QueryTriggerInteraction::Collide);
  ActorsFace& actors = ActorsFace::Get();
  InputCameraFace& camera = InputCameraFace::Get();
  // The ranking below works in viewport space, so without a game camera there is nothing to
  // compare.
  if (n <= 0 || !camera.GameCameraPosition()) return false;
  float best = 10000.0f;
  bool found = false;
  for (int i = 0; i < n; ++i) {
    const RaycastHit& h = RaycastCharacter_SphereCastHit_Results[static_cast<std::size_t>(i)];
    if (!h.collider) continue;
    engine::SceneObject* obj = h.collider->sceneObject();
    engine::Transform* parent = obj->transform()->parent();
    std::optional<MirelPickData> data;
    // The collider's place in the tree decides where pick data is looked up. Housing parts use
    // their grandparent. Otherwise the hit object itself is tried, then its parent, except under a
    // node named "collision", where the object two levels above that node is used: for
    // A/B/collision/box it is A.
    if (obj->CompareTag("PickableObject_Housing")) {
      engine::Transform* grand = parent ? parent->parent() : nullptr;
      if (grand) data = HousingPickData(grand->sceneObject());
    } else if ((data = actors.FindPickData(obj))) {
      // found on the hit object itself
    } else if (parent && parent->sceneObject()->name() == "collision") {
      engine::Transform* owner = parent->parent();
      engine::Transform* above = owner ? owner->parent() : nullptr;
      if (!above) continue;
      data = actors.FindPickData(above->sceneObject());
    } else if (parent) {
      data = actors.FindPickData(parent->sceneObject());
    } else {
      continue;
    }
    if (!data) continue;
    // forcePicking lifts only the pickable test; the actor must still exist and be fully enabled.
    // Housing objects pass without these tests.
    if (data->isActor && (!data->hasActor || (!data->actorPickable && !forcePicking) || !data->actorEnabledAll)) continue;
    // Only an actor's pick record keeps the hit point here. A housing
    // object's point is the one the private land's own cast of its using
    // boxes finds when it takes the tap (its seat nearest to that point).
    if (data->isActor) actors.SetHitPoint(data->actorId, h.point);
    Vector3 a = camera.WorldToViewport(h.point);
    Vector3 b = camera.WorldToViewport(data->targetPosition);
    // Depth is ignored: only the offset on screen counts.
    float d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    found = true;
    // An NPC also wins when it is up to 0.5 worse than the best so far. With best at 0.2, an NPC
    // at 0.6 is taken and best rises to 0.6, so a later hit at 0.5 can win again. The result
    // therefore depends on the order of the hits.
    if (best > d || (data->isActor && data->actorIsNpc && std::fabs(best - d) < 0.5f)) {
      hitPos = h.point;
      hitColl = h.collider;
      best = d;
    }
  }
  return found;
}

bool MirelUtil::RaycastCameraObstacle(const Vector3& pos, const Vector3& dir, int layer, Vector3& hitPos) {
  hitPos = Vector3();
  float len = dir.Magnitude();
  Vector3 d = len <= 1e-5f ? Vector3() : dir / len;
  // A direction of almost no length was set to zero above, and there is nothing to cast along.
  if (d.SqrMagnitude() == 0.0f) return false;
  int n = Physics::RaycastNonAlloc(engine::Ray(pos, d), RaycastObstacle_Hit_Results.data(), 5, 50.0f, layer);
  bool any = false;
  float best = 0.0f;
  for (int i = 0; i < n; ++i) {
    const RaycastHit& h = RaycastObstacle_Hit_Results[static_cast<std::size_t>(i)];
    if (!h.collider) continue;
    // Measured to the position of the obstacle's transform, not to the point hit, although the
    // point hit is what gets returned.
    float dist = (h.transform()->position() - pos).SqrMagnitude();
    // The first usable hit is taken whatever its distance, so best needs no large start value.
    if (!any || dist < best) {
      best = dist;
      hitPos = h.point;
    }
    any = true;
  }
  return any;
}

// Sweeps a sphere of radius 0.5, so it also meets colliders that a thin ray would narrowly miss.
bool MirelUtil::SphereCast(const Vector3& pos, const Vector3& dir, OptText layerName, Vector3& hitPos,
                           Collider*& hitColl) {
  hitPos = Vector3();
  hitColl = nullptr;
  RaycastHit hit;
  if (!Physics::SphereCast(pos, 0.5f, dir, hit, kCastLength, LayerMaskOf(layerName)) || !hit.collider) return false;
  hitPos = hit.point;
  hitColl = hit.collider;
  return true;
}

Vector3 MirelUtil::SetHeightByNavMesh(std::string_view capsule, const Vector3& position) {
  const std::optional<float> height = WorldFace::Get().GetPolyHeight(capsule, position);
  // Only the height is replaced. If the mesh gives none at this place, the position comes back
  // unchanged.
  return height ? Vector3(position.x, *height, position.z) : position;
}

Vector2 MirelUtil::ConvertWorldToCanvas(const engine::Camera& camera, const engine::RectTransform* canvas,
                                        const Vector3& worldPos) {
  Vector3 v = camera.WorldToViewportPoint(worldPos);
  // Without a canvas the size is zero, so the result is (0, 0).
  Vector2 s = canvas ? canvas->sizeDelta() : Vector2();
  // Viewport values start at a corner, while the result is measured from the canvas centre: on a
  // canvas 800 wide, 0.75 gives 600 - 400 = 200.
  return {v.x * s.x - s.x * 0.5f, v.y * s.y - s.y * 0.5f};
}

Vector3 MirelUtil::GetPositionByViewport(const engine::Camera& camera, float farFromCamera, Vector2 viewport,
                                         float farRate) {
  const engine::Transform* t = camera.transform();
  // Height of the visible area at farFromCamera; the field of view is halved and turned into
  // radians. At 90 degrees and distance 10 it is 20.
  float h = 2.0f * std::tan(camera.fieldOfView() * 0.5f * 3.14159265f / 180.0f) * farFromCamera;
  float w = h * camera.aspect();
  // Goes forward, moves to the lower left corner of that area, then adds the viewport share, so
  // (0.5, 0.5) lands on the view axis. farRate scales only the forward distance; width and height
  // still belong to farFromCamera.
  return t->position() + t->forward() * (farFromCamera * farRate) - t->right() * (w / 2) - t->up() * (h / 2) +
         t->right() * (viewport.x * w) + t->up() * (viewport.y * h);
}
