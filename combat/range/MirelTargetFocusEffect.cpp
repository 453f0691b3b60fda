/*
 * Sends a pooled effect object along a curve from an actor to a new target and lets it rest there
 * before it is given back. PlayTargetFocusEffect obtains an item through Begin and fixes where its
 * curve starts and bends; Update then moves active items with Fly and ends them. One counter per
 * item, curDeltaTime, serves both phases: below 1 it is the position on the curve, from 1 up it
 * counts seconds of rest.
 */
#include "combat/range/MirelTargetFocusEffect.h"

#include "combat/range/MirelTargetFocusEffect2.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "util/MirelUtil.h"

namespace {

MirelTargetFocusEffect::Item Make(engine::SceneObject& instance) {
  auto item = std::make_shared<TargetFocusFlightItem>();
  item->effectObj = engine::Ref<engine::SceneObject>(&instance);
  return item;
}

TargetFocusEffectPool<TargetFocusFlightItem>& ThePool() {
  static TargetFocusEffectPool<TargetFocusFlightItem> pool(MirelTargetFocusEffect::kTemplate,
                                                           MirelTargetFocusEffect::kPoolCount, &Make);
  // A static initialiser runs once, so the handler is added on the first call only, however often
  // the pool is fetched.
  static const int reset = engine::Engine::AddResetHandler([] { pool.Reset(); });
  (void)reset;
  return pool;
}

}  // namespace

void MirelTargetFocusEffect::Init() { ThePool().Init(); }

bool MirelTargetFocusEffect::IsInit() { return ThePool().IsBuilt(); }

int MirelTargetFocusEffect::PoolCount() { return ThePool().IdleCount(); }

MirelTargetFocusEffect::MirelTargetFocusEffect(std::int64_t ownerActorId)
    : TargetFocusEffectList(ownerActorId, &ThePool, &MirelTargetFocusEffect2::CentreOf) {}

void MirelTargetFocusEffect::PlayTargetFocusEffect(std::int64_t target_actorID) {
  engine::Transform* start = nullptr;
  engine::Transform* target = nullptr;
  const Item item = Begin(target_actorID, start, target);
  if (!item) return;
  item->targetTransform = engine::Ref<engine::Transform>(target);
  if (engine::SceneObject* obj = item->effectObj.Get()) obj->transform()->SetPosition(start->position());
  item->startPosition = start->position();
  item->targetPosition = target->position();
  item->bezierStart = item->startPosition;
  item->bezierControl = MirelTargetFocusEffect2::ControlPoint(item->startPosition, item->targetPosition);
  item->bezierEnd = item->targetPosition;
}

// Only the end of the curve follows a moving target. A lost effect object does not stop the item:
// its counter still advances, so it ends on time.
bool MirelTargetFocusEffect::Fly(TargetFocusFlightItem& item, float deltaTime) {
  engine::Transform* target = item.targetTransform.Get();
  if (!target) return false;
  engine::SceneObject* obj = item.effectObj.Get();
  item.bezierEnd = target->position();
  if (obj) {
    obj->transform()->SetPosition(
        MirelUtil::CalculateBezier(item.bezierStart, item.bezierControl, item.bezierEnd, item.curDeltaTime));
  }
  // At thirty frames a second each step adds 3.5 / 30, about 0.117, so the ninth step reaches 1.05
  // and ends the flight.
  item.curDeltaTime += deltaTime * kFlightSpeed;
  if (obj && !obj->activeSelf()) obj->SetActive(true);
  // The curve was evaluated before the counter moved, so the last step would leave the object
  // short of the target. The rest phase does not move it again.
  if (item.curDeltaTime >= 1.0f && obj) obj->transform()->SetPosition(target->position());
  return true;
}

void MirelTargetFocusEffect::Update(float deltaTime) {
  // Runs backwards because EndAt takes the entry out of the list; the indices still to be visited
  // stay valid.
  for (std::size_t i = _activeEffectList.size(); i-- > 0;) {
    TargetFocusFlightItem& item = *_activeEffectList[i];
    if (item.curDeltaTime < 1.0f) {
      if (!Fly(item, deltaTime)) EndAt(i);
    } else if (item.curDeltaTime < kEndSeconds) {
      item.curDeltaTime += deltaTime;  // resting at the target
    } else {
      EndAt(i);
    }
  }
}
