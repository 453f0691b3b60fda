/*
 * Draws a curved line from an actor's centre to each new target and keeps it attached to both
 * while they move. PlayTargetFocusEffect obtains an item through Begin and stores the two
 * transforms; Update rebuilds the curve from their current positions each frame and samples it
 * into the line renderer. A line ends when its time is up or either transform is gone. The centre
 * lookup and the control point formula are public because the flying effect uses them too.
 */
#include "combat/range/MirelTargetFocusEffect2.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/BodySocketType.h"
#include "combat/range/TargetFocusEffectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "services/ActorPresentationFace.h"
#include "util/MirelUtil.h"

namespace {

// Spans no longer than this are not normalised, which avoids dividing by zero when start and
// target coincide.
constexpr float kCutOff = 0.00001f;

// An item with the line drawer of its instance, added when the template
// has none.
MirelTargetFocusEffect2::Item MirelTargetFocusEffect2Make(engine::SceneObject& instance) {
  auto item = std::make_shared<TargetFocusEffectItem>();
  item->effectObj = engine::Ref<engine::SceneObject>(&instance);
  engine::LineRenderer* line = instance.GetComponentInChildren<engine::LineRenderer>(true);
  if (!line) line = instance.AddComponent<engine::LineRenderer>();
  item->lineRenderer = engine::Ref<engine::LineRenderer>(line);
  return item;
}

TargetFocusEffectPool<TargetFocusEffectItem>& MirelTargetFocusEffect2ThePool() {
  static TargetFocusEffectPool<TargetFocusEffectItem> pool(MirelTargetFocusEffect2::kTemplate,
                                                           MirelTargetFocusEffect2::kPoolCount, &MirelTargetFocusEffect2Make);
  // Registered once, on the first call; the pool outlives any single effect list, so an engine
  // reset has to clear it.
  static const int reset = engine::Engine::AddResetHandler([] { pool.Reset(); });
  (void)reset;
  return pool;
}

}  // namespace

engine::Transform* MirelTargetFocusEffect2::CentreOf(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  return actor ? ActorPresentationFace::Get().GetSocketTransform(*actor, BodySocketType::CENTER, false) : nullptr;
}

void MirelTargetFocusEffect2::Init() { MirelTargetFocusEffect2ThePool().Init(); }

bool MirelTargetFocusEffect2::IsInit() { return MirelTargetFocusEffect2ThePool().IsBuilt(); }

int MirelTargetFocusEffect2::PoolCount() { return MirelTargetFocusEffect2ThePool().IdleCount(); }

// Adds a tenth of the span, 2.5 upwards and a vector at right angles to the span that leans up.
// From (0,0,0) to (10,0,0) that is (1,0,0) + (0,2.5,0) + (0,1,0) = (1,3.5,0). The leaning part
// shrinks as the span gets steeper and is zero for a vertical or an empty one.
engine::Vector3 MirelTargetFocusEffect2::ControlPoint(const engine::Vector3& start, const engine::Vector3& target) {
  const engine::Vector3 up(0.0f, 1.0f, 0.0f);
  const engine::Vector3 span = target - start;
  const float length = span.Magnitude();
  const engine::Vector3 dir = length > kCutOff ? span * (1.0f / length) : engine::Vector3();
  const engine::Vector3 across = engine::Vector3::Cross(engine::Vector3::Cross(dir, up), dir);
  return start + span * 0.1f + across + up * 2.5f;
}

MirelTargetFocusEffect2::MirelTargetFocusEffect2(std::int64_t ownerActorId)
    : TargetFocusEffectList(ownerActorId, &MirelTargetFocusEffect2ThePool, &CentreOf) {}

void MirelTargetFocusEffect2::PlayTargetFocusEffect(std::int64_t target_actorID) {
  engine::Transform* start = nullptr;
  engine::Transform* target = nullptr;
  const Item item = Begin(target_actorID, start, target);
  if (!item) return;
  item->startTransform = engine::Ref<engine::Transform>(start);
  item->targetTransform = engine::Ref<engine::Transform>(target);
  item->bezierStart = start->position();
  item->bezierControl = ControlPoint(start->position(), target->position());
  item->bezierEnd = target->position();
}

void MirelTargetFocusEffect2::Update(float deltaTime) {
  // Backwards, so that ending an entry does not shift those still to come.
  for (std::size_t i = _activeEffectList.size(); i-- > 0;) {
    // A copy of the shared pointer, which keeps the item alive while EndAt removes it from the
    // list.
    const Item item = _activeEffectList[i];
    engine::Transform* start = item->startTransform.Get();
    engine::Transform* target = item->targetTransform.Get();
    // Here the counter is plain elapsed seconds. An item without a line renderer still counts and
    // ends normally.
    if (item->curDeltaTime < kShowSeconds && target && start) {
      item->bezierStart = start->position();
      item->bezierControl = ControlPoint(start->position(), target->position());
      item->bezierEnd = target->position();
      if (engine::LineRenderer* line = item->lineRenderer.Get()) {
        line->SetPositionCount(LINE_COUNT);
        for (int p = 0; p < LINE_COUNT; ++p) {
          // Divides by one less than the point count so that both ends are hit: point 0 gets 0 and
          // point 9 gets 1.
          const float mu = static_cast<float>(p) / static_cast<float>(LINE_COUNT - 1);
          line->SetPosition(p, MirelUtil::CalculateBezier(item->bezierStart, item->bezierControl, item->bezierEnd, mu));
        }
      }
      item->curDeltaTime += deltaTime;
      // Switched on only after the points are set, so a reused instance does not show its previous
      // curve.
      if (engine::SceneObject* obj = item->effectObj.Get(); obj && !obj->activeSelf()) obj->SetActive(true);
      continue;
    }
    EndAt(i);
  }
}
