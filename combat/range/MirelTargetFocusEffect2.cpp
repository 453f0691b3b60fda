#include "combat/range/MirelTargetFocusEffect2.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/BodySocketType.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "services/ActorPresentationFace.h"
#include "services/AssetsFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kCutOff = 0.00001f;

struct Pool {
  bool built = false;
  std::vector<MirelTargetFocusEffect2::Item> idle;
};

Pool& ThePool() {
  static Pool pool;
  static const int reset = engine::Engine::AddResetHandler([] { pool = Pool{}; });
  (void)reset;
  return pool;
}

// One item with its own instance of the template; none when the template
// cannot be made.
MirelTargetFocusEffect2::Item Make() {
  engine::SceneObject* instance = AssetsFace::Get().Instantiate(MirelTargetFocusEffect2::kTemplate);
  if (!instance) return nullptr;
  auto item = std::make_shared<TargetFocusEffectItem>();
  item->effectObj = engine::Ref<engine::SceneObject>(instance);
  item->lineRenderer = instance->GetComponentInChildren<engine::LineRenderer>(true);
  if (!item->lineRenderer) item->lineRenderer = instance->AddComponent<engine::LineRenderer>();
  item->Clear();
  return item;
}

bool Refill(Pool& pool) {
  for (int i = 0; i < MirelTargetFocusEffect2::kPoolCount; ++i) {
    MirelTargetFocusEffect2::Item item = Make();
    if (!item) return false;
    pool.idle.push_back(std::move(item));
  }
  return true;
}

engine::Transform* CentreOf(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  return actor ? ActorPresentationFace::Get().GetSocketTransform(*actor, BodySocketType::CENTER, false) : nullptr;
}

}  // namespace

void MirelTargetFocusEffect2::Init() {
  Pool& pool = ThePool();
  if (pool.built) return;
  pool.built = Refill(pool);
}

bool MirelTargetFocusEffect2::IsInit() { return ThePool().built; }

int MirelTargetFocusEffect2::PoolCount() { return static_cast<int>(ThePool().idle.size()); }

MirelTargetFocusEffect2::Item MirelTargetFocusEffect2::Pop() {
  Pool& pool = ThePool();
  if (pool.idle.empty() && !Refill(pool)) return nullptr;
  Item item = std::move(pool.idle.back());
  pool.idle.pop_back();
  return item;
}

void MirelTargetFocusEffect2::Push(const Item& item) {
  item->Clear();
  ThePool().idle.push_back(item);
}

engine::Vector3 MirelTargetFocusEffect2::ControlPoint(const engine::Vector3& start, const engine::Vector3& target) {
  const engine::Vector3 up(0.0f, 1.0f, 0.0f);
  const engine::Vector3 span = target - start;
  const float length = span.Magnitude();
  const engine::Vector3 dir = length > kCutOff ? span * (1.0f / length) : engine::Vector3();
  const engine::Vector3 across = engine::Vector3::Cross(engine::Vector3::Cross(dir, up), dir);
  return start + span * 0.1f + across + up * 2.5f;
}

MirelTargetFocusEffect2::MirelTargetFocusEffect2(std::int64_t ownerActorId) : owner_actor_(ownerActorId) {}

MirelTargetFocusEffect2::~MirelTargetFocusEffect2() { RemoveAll(); }

void MirelTargetFocusEffect2::PlayTargetFocusEffect(std::int64_t target_actorID) {
  if (!IsInit()) return;
  if (std::find(_targetActorIDList.begin(), _targetActorIDList.end(), target_actorID) != _targetActorIDList.end()) {
    return;
  }
  if (!MirelActorManager::GetActor(target_actorID)) return;
  engine::Transform* start = CentreOf(owner_actor_);
  engine::Transform* target = CentreOf(target_actorID);
  if (!start || !target) return;
  Item item = Pop();
  if (!item) return;
  item->Clear();
  item->targetActorID = target_actorID;
  item->startTransform = engine::Ref<engine::Transform>(start);
  item->targetTransform = engine::Ref<engine::Transform>(target);
  item->bezierStart = start->position();
  item->bezierControl = ControlPoint(start->position(), target->position());
  item->bezierEnd = target->position();
  _activeEffectList.push_back(item);
  _targetActorIDList.push_back(target_actorID);
}

void MirelTargetFocusEffect2::Update(float deltaTime) {
  for (std::size_t i = _activeEffectList.size(); i-- > 0;) {
    const Item item = _activeEffectList[i];
    engine::Transform* start = item->startTransform.Get();
    engine::Transform* target = item->targetTransform.Get();
    if (item->curDeltaTime < kShowSeconds && target && start) {
      item->bezierStart = start->position();
      item->bezierControl = ControlPoint(start->position(), target->position());
      item->bezierEnd = target->position();
      if (engine::LineRenderer* line = item->lineRenderer) {
        line->SetPositionCount(LINE_COUNT);
        for (int p = 0; p < LINE_COUNT; ++p) {
          const float mu = static_cast<float>(p) / static_cast<float>(LINE_COUNT - 1);
          line->SetPosition(p, MirelUtil::CalculateBezier(item->bezierStart, item->bezierControl, item->bezierEnd, mu));
        }
      }
      item->curDeltaTime += deltaTime;
      if (engine::SceneObject* obj = item->effectObj.Get(); obj && !obj->activeSelf()) obj->SetActive(true);
      continue;
    }
    _activeEffectList.erase(_activeEffectList.begin() + static_cast<std::ptrdiff_t>(i));
    _targetActorIDList.erase(_targetActorIDList.begin() + static_cast<std::ptrdiff_t>(i));
    Push(item);
  }
}

void MirelTargetFocusEffect2::RemoveAll() {
  for (const Item& item : _activeEffectList) Push(item);
  _activeEffectList.clear();
  _targetActorIDList.clear();
}
