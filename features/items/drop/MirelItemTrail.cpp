/*
 * Keeps a fixed set of reusable trail objects and runs each flight as a coroutine on the trail
 * itself. The static half fills two shared lists, one of trails and one of their effect instances;
 * Create takes the first idle trail, places it and starts it. Play then fixes the curve and speed,
 * and FlightRoutine waits out the delay, moves the object, reports the arrival and frees the trail
 * through StopAll. isPlay is what marks a trail as busy, and Init has to run before Create can
 * find one.
 */
#include "features/items/drop/MirelItemTrail.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "services/AssetsFace.h"
#include "services/PlatformFace.h"
#include "util/MirelBeizier.h"

namespace {

constexpr const char* kMirelItemTrailPlayScene = "MirelPlayScene";
constexpr const char* kTrailName = "DropItemTrail";
// Seconds a trail stays busy after its arrival event, which leaves the glow time to show before
// StopAll ends it.
constexpr float kArriveHold = 1.0f;

}  // namespace

std::vector<engine::Ref<MirelItemTrail>>& MirelItemTrail::Trails() {
  static std::vector<engine::Ref<MirelItemTrail>> trails;
  return trails;
}

std::vector<engine::Ref<engine::SceneObject>>& MirelItemTrail::Instances() {
  static std::vector<engine::Ref<engine::SceneObject>> instances;
  return instances;
}

// ---- the pool ----

void MirelItemTrail::Init() {
  // Starting from empty lists keeps a second Init from adding another thirty trails; without a
  // play scene they then stay empty.
  Cleanup();
  engine::SceneObject* scene = engine::SceneObject::Find(kMirelItemTrailPlayScene);
  if (!scene) return;
  engine::SceneObject* pool = engine::SceneObject::Create(POOL_NAME, scene->transform());
  for (int i = 0; i < MAX_ITEM_TRAIL; ++i) {
    engine::SceneObject* object = engine::SceneObject::Create(kTrailName, pool->transform());
    auto* trail = object->AddComponent<MirelItemTrail>();
    Trails().emplace_back(trail);
    AddEffect(*object, TRAIL_EFFECT, "trail");
    AddEffect(*object, GLOW_EFFECT, "glow");
    // The names must match those given to AddEffect, because InitEffectSet looks the children up
    // by name; an effect that could not be instantiated leaves its set uncollected.
    trail->InitEffectSet(trail->trailSet_, "trail");
    trail->InitEffectSet(trail->glowSet_, "glow");
  }
}

void MirelItemTrail::AddEffect(engine::SceneObject& trail, const char* address, const char* name) {
  engine::SceneObject* instance = AssetsFace::Get().Instantiate(address);
  if (!instance) return;
  instance->SetName(name);
  instance->transform()->SetParent(trail.transform(), true);
  instance->transform()->SetPosition(engine::Vector3());
  Instances().emplace_back(instance);
}

void MirelItemTrail::InitEffectSet(DropEffectSet& set, const char* childName) {
  engine::Transform* child = transform()->Find(childName);
  if (!child) return;
  set.Collect(*child->sceneObject(), false);
  child->sceneObject()->SetActive(true);
  set.Stop();
}

void MirelItemTrail::Cleanup() {
  for (const auto& instance : Instances())
    if (engine::SceneObject* object = instance.Get()) engine::Object::Destroy(object);
  Instances().clear();
  Trails().clear();
  if (engine::SceneObject* pool = engine::SceneObject::Find(POOL_NAME)) engine::Object::Destroy(pool);
}

void MirelItemTrail::ClearVariables() {
  for (const auto& trail : Trails())
    if (MirelItemTrail* t = trail.Get()) engine::Object::Destroy(t->sceneObject());
  Trails().clear();
}

int MirelItemTrail::GetEmptyPool() {
  for (std::size_t i = 0; i < Trails().size(); ++i) {
    MirelItemTrail* trail = Trails()[i].Get();
    // A trail that no longer exists is skipped, which lets Create use the returned index without a
    // null check.
    if (trail && !trail->isPlay) return static_cast<int>(i);
  }
  return -1;
}

MirelItemTrail* MirelItemTrail::Create(const engine::Vector3& start, engine::Transform* target, TrailType type,
                                       float delayTime, std::function<void()> onArriveTrailEvent) {
  const int index = GetEmptyPool();
  if (index < 0) return nullptr;
  MirelItemTrail* trail = Trails()[static_cast<std::size_t>(index)].Get();
  // Play measures the curve from the current position, so the trail has to be moved first.
  trail->transform()->SetPosition(start);
  trail->Play(target, type, delayTime, std::move(onArriveTrailEvent));
  return trail;
}

// ---- one flight ----

void MirelItemTrail::Play(engine::Transform* target, TrailType type, float delayTime,
                          std::function<void()> onArriveTrailEvent) {
  if (isPlay) return;
  // StopAll drops the stored callback, so it must come before the new one is assigned.
  StopAll();
  t_ = 0.0f;
  type_ = type;
  target_ = engine::Ref<engine::Transform>(target);
  onArriveTrailEvent_ = std::move(onArriveTrailEvent);
  // Needs type_ and target_ already set, as the type picks the control point.
  UpdateTrailFromTarget();
  delayTime_ = delayTime;
  speed_ = type == TrailType::BOSSCLEAR ? engine::Random::Range(3.0f, 4.5f) : engine::Random::Range(4.0f, 4.5f);
  // Set before the routine starts, so a trail still waiting out its delay is not handed out again.
  isPlay = true;
  StartRoutine(FlightRoutine());
}

void MirelItemTrail::StopAll() {
  StopGlow();
  StopTrail();
  StopArtefact();
  onArriveTrailEvent_ = nullptr;
  isPlay = false;
}

void MirelItemTrail::UpdateTrailFromTarget() {
  engine::Transform* target = target_.Get();
  if (!target) return;
  const engine::Vector3 s = transform()->position();
  const engine::Vector3 d = target->position();
  start_ = s;
  dest_ = d;
  const float length = (d - s).Magnitude();
  // The length check avoids a division by zero. A flight along x gives forward (1,0,0), side
  // (0,0,1) and lift (0,1,0). For a zero-length or vertical flight, side and lift are zero and the
  // control point is the midpoint, a straight path.
  const engine::Vector3 forward = length <= 1e-5f ? engine::Vector3() : (d - s) / length;
  const engine::Vector3 side = engine::Vector3::Cross(forward, engine::Vector3(0, 1, 0));
  const engine::Vector3 lift = engine::Vector3::Cross(side, forward);
  const engine::Vector3 mid = s + (d - s) * 0.5f;
  if (type_ == TrailType::GET_ARTEFACT) {
    // From (0,0,0) to (4,0,0) the control point is (2,-4,0), so the curve dips to y = -2 halfway.
    p1_ = mid - lift * length;
  } else {
    p1_ = mid + side * engine::Random::Range(-length, length) + lift * engine::Random::Range(0.0f, length);
  }
  p0_ = s;
  p2_ = d;
  t_ = 0.0f;
}

engine::Vector3 MirelItemTrail::GetVelocity(float t) const {
  return transform()->TransformPoint(MirelBeizier::GetFirstDerivative(p0_, p1_, p2_, t)) - transform()->position();
}

engine::Routine MirelItemTrail::FlightRoutine() {
  if (delayTime_ > 0.0f) co_await engine::Seconds(delayTime_);
  switch (type_) {
    case TrailType::BOSSCLEAR: PlayTrail(); break;
    case TrailType::GET_ARTEFACT: PlayArtefact(); break;
    case TrailType::GET_ITEM:
      PlatformFace::Get().Play2dShot(ARRIVE_SOUND);
      PlayTrail();
      break;
  }
  co_await engine::NextFrame();
  const float dt = engine::Time::fixedDeltaTime();
  t_ = 0.0f;
  engine::Transform* target = target_.Get();
  // Speed both shortens the flight and lengthens the step: at distance 9, speed 4.5 and a fixed
  // step of 0.02, flight is 2, t_ gains 0.09 a frame and the loop runs 23 times. Without a target
  // flight is 0, the loop and its division are skipped, and the arrival is still reported.
  const float flight = target ? (target->position() - start_).Magnitude() / speed_ : 0.0f;
  while (t_ < flight) {
    // Only the end point follows the target; the control point and flight length stay as they
    // were. Once the target is gone, its last position is kept.
    if (engine::Transform* moving = target_.Get()) p2_ = moving->position();
    transform()->SetPosition(MirelBeizier::GetPoint(p0_, p1_, p2_, t_ / flight));
    t_ += dt * speed_;
    co_await engine::NextFrame();
  }
  if (type_ == TrailType::GET_ITEM) {
    co_await engine::NextFrame();
    PlayGlow();
    co_await engine::NextFrame();
  }
  // Runs while isPlay is still true, so a trail created inside the callback is a different one.
  if (onArriveTrailEvent_) onArriveTrailEvent_();
  co_await engine::Seconds(kArriveHold);
  StopAll();
}

void MirelItemTrail::OnDestroy() {
  // The routine plays the effect sets, so it is stopped before they are cleared.
  StopAllRoutines();
  glowSet_.Clear();
  trailSet_.Clear();
  artefactSet_.Clear();
}
