/*
 * Flies returning creatures to their summoner with items from a shared pool. Init loads the
 * templates, and the last load to report makes the first batch. PlayHideSummonEffect then takes an
 * item, sets its route and adds it to this summoner's running list; UpdateEffects takes it through
 * the ball and trail phases, hides it and gives it back. The pool owns the items, while the free
 * list and the running lists hold plain pointers, so an item must be in one of these lists at a
 * time.
 */
#include "actor/presentation/spawn/MirelSummonEffect.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/BodySocketType.h"
#include "assets/MirelAddressables.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "services/ActorPresentationFace.h"
#include "services/MirelPlayerOpposition.h"
#include "util/MirelTweenUtil.h"
#include "util/MirelUtil.h"

namespace {

// The templates and the item pool, shared by every summoner for the run;
// an engine reset drops them.
struct Shared {
  bool started = false;
  // Loads reported so far; -1 once the pool has been made.
  int loadCnt = 0;
  std::array<engine::Ref<engine::Template>, MirelSummonEffect::OPPOSITIONS> trails;
  engine::Ref<engine::Template> ball;
  bool poolReady = false;
  // Owns each item through its own pointer, so item addresses stay the same when the vector grows
  // and the plain pointers elsewhere remain valid.
  std::vector<std::unique_ptr<MirelSummonEffect::SummonHideEffectItem>> items;
  std::vector<MirelSummonEffect::SummonHideEffectItem*> free;
  engine::Ref<engine::SceneObject> root;
  // 0 means that no handler is registered yet.
  int resetHook = 0;
};

Shared& S() {
  static Shared s;
  return s;
}

std::string Opposition(int opposition) {
  // A value out of range counts as 0, so 9 gives the same name as 0.
  if (opposition < 0 || opposition >= MirelSummonEffect::OPPOSITIONS) opposition = 0;
  return MirelUtil::GetOppositionStr(static_cast<MirelPlayerOpposition>(opposition));
}

engine::SceneObject* Clone(engine::Template* from, engine::Transform* under) {
  // A template that failed to load leaves an empty slot here, so users of the ball and trail
  // objects check for null.
  engine::SceneObject* object = from ? from->Instantiate(under) : nullptr;
  if (object) object->SetActive(false);
  return object;
}

void MakeBatch() {
  Shared& s = S();
  if (!s.root.Get()) {
    engine::SceneObject* root = engine::SceneObject::Create("(summon effects)");
    // The pool is shared for the whole run, so its objects must survive a scene change.
    engine::Object::DontDestroyOnLoad(root);
    s.root = root;
  }
  for (int n = 0; n < MirelSummonEffect::POOL_BATCH; ++n) {
    auto item = std::make_unique<MirelSummonEffect::SummonHideEffectItem>();
    // With all templates loaded an item has six trails and a ball, so a batch of five makes 35
    // objects.
    for (int i = 0; i < MirelSummonEffect::OPPOSITIONS; ++i) {
      item->trailObjArray[static_cast<std::size_t>(i)] = Clone(s.trails[static_cast<std::size_t>(i)].Get(), s.root.Get()->transform());
    }
    item->mosterballObj = Clone(s.ball.Get(), s.root.Get()->transform());
    s.free.push_back(item.get());
    s.items.push_back(std::move(item));
  }
}

void Reported() {
  Shared& s = S();
  // Six trails and one ball make seven reports: the first six return here and the seventh goes on.
  if (++s.loadCnt < MirelSummonEffect::OPPOSITIONS + 1) return;
  s.loadCnt = -1;
  s.poolReady = true;
  MakeBatch();
}

void SetActive(const engine::Ref<engine::SceneObject>& ref, bool value) {
  if (engine::SceneObject* o = ref.Get(); o && o->activeSelf() != value) o->SetActive(value);
}

}  // namespace

std::string MirelSummonEffect::TrailPath(int opposition) {
  return "FX/common00_mirel/eff_summonendtrail_" + Opposition(opposition) + ".template";
}

void MirelSummonEffect::Init() {
  Shared& s = S();
  if (s.started) return;
  s.started = true;
  s.loadCnt = 0;
  if (s.resetHook == 0) {
    s.resetHook = engine::Engine::AddResetHandler([] {
      // The wipe would lose the handler's number, and the next Init would then register a second
      // handler, so it is carried over.
      const int hook = S().resetHook;
      S() = Shared{};
      S().resetHook = hook;
    });
  }
  for (int i = 0; i < OPPOSITIONS; ++i) {
    // The index is captured by value, because the callback may run after the loop has ended.
    MirelAddressables::LoadAssetAsync<engine::Template>(0, TrailPath(i), [i](engine::Template* t) {
      S().trails[static_cast<std::size_t>(i)] = t;
      Reported();
    });
  }
  MirelAddressables::LoadAssetAsync<engine::Template>(0, MONSTERBALL_PATH, [](engine::Template* t) {
    S().ball = t;
    Reported();
  });
}

bool MirelSummonEffect::IsPoolReady() { return S().poolReady; }

MirelSummonEffect::SummonHideEffectItem* MirelSummonEffect::Pop() {
  Shared& s = S();
  // A new batch when the free list is empty means there is an item to take below.
  if (s.free.empty()) MakeBatch();
  SummonHideEffectItem* item = s.free.back();
  s.free.pop_back();
  return item;
}

void MirelSummonEffect::Push(SummonHideEffectItem* item) {
  Shared& s = S();
  // An item goes back once.
  if (std::find(s.free.begin(), s.free.end(), item) == s.free.end()) s.free.push_back(item);
}

void MirelSummonEffect::Hide(SummonHideEffectItem& item) {
  for (const auto& trail : item.trailObjArray) SetActive(trail, false);
  SetActive(item.mosterballObj, false);
}

engine::Vector3 MirelSummonEffect::ControlPoint(const engine::Vector3& start, const engine::Vector3& target, float r) {
  const engine::Vector3 d = target - start;
  const float length = d.Magnitude();
  const engine::Vector3 dir = length > 0.00001f ? d / length : engine::Vector3();
  const engine::Vector3 side = engine::Vector3::Cross(dir, engine::Vector3::Up());
  const engine::Vector3 bend = engine::Vector3::Cross(side, dir);
  // From (0, 0, 0) to (10, 0, 0) with r = 3, side is (0, 0, 1) and bend is (0, 1, 0), giving (5,
  // 20, 3). In a straight vertical flight both are zero and the middle of the flight is left;
  // without any flight it is the start.
  return start + d / 2.0f + side * r + bend * (2.0f * length);
}

void MirelSummonEffect::PlayHideSummonEffect(std::int64_t summon_actorID) {
  // A request before the pool is ready is dropped, not kept for later.
  if (!IsPoolReady()) return;
  MirelActor* creature = MirelActorManager::GetActor(summon_actorID);
  if (!creature) return;
  // Taken only after the creature is found, since an early return past this point would keep the
  // item out of the pool.
  SummonHideEffectItem* item = Pop();
  item->curTick = 0.0f;
  const engine::Vector3 at = creature->Position();
  if (engine::SceneObject* ball = item->mosterballObj.Get()) ball->transform()->SetPosition(at);
  // The ball must start inactive: UpdateEffects takes that as the sign to show it and play the
  // first burst. A reused item may also still carry its earlier state.
  Hide(*item);
  int opposition = creature->PlayerData().AttackerOpposition();
  if (opposition < 0 || opposition >= OPPOSITIONS) opposition = 0;
  item->trailObj = item->trailObjArray[static_cast<std::size_t>(opposition)];
  item->status = Status::MONSTERBALL_ANIMATION;
  MirelActor* owner = GetComponent<MirelActor>();
  engine::Transform* center =
      owner ? ActorPresentationFace::Get().GetSocketTransform(*owner, BodySocketType::CENTER, false) : nullptr;
  // Without an actor or a centre socket the trail flies to this object's own position.
  if (!center) center = transform();
  item->targetTransform = center;
  item->targetPosition = center->position();
  item->startPosition = at;
  const std::string name = Opposition(opposition);
  item->startTwincleEffect = "FX/common00_mirel/eff_summonend_" + name;
  item->endTwincleEffect = "FX/common00_mirel/eff_summonendbody_" + name;
  const float length = (item->targetPosition - item->startPosition).Magnitude();
  item->v0 = item->startPosition;
  // The bend is fixed here for the whole flight; later only the end point follows the summoner.
  item->v1 = ControlPoint(item->startPosition, item->targetPosition, engine::Random::Range(-length, length));
  item->v2 = item->targetPosition;
  _lstHideEffectItem.push_back(item);
}

void MirelSummonEffect::Update() { UpdateEffects(engine::Time::deltaTime()); }

void MirelSummonEffect::UpdateEffects(float deltaTime) {
  // Runs backwards, so that erasing an entry moves only those already handled.
  for (std::size_t i = _lstHideEffectItem.size(); i-- > 0;) {
    SummonHideEffectItem& item = *_lstHideEffectItem[i];
    if (item.status == Status::MONSTERBALL_ANIMATION) {
      item.curTick += deltaTime;
      engine::SceneObject* ball = item.mosterballObj.Get();
      if (ball && !ball->activeSelf()) {
        ball->SetActive(true);
        ActorPresentationFace::Get().PlayAsync(item.startTwincleEffect, item.startPosition + engine::Vector3(0, 1, 0),
                                               BURST_SECONDS);
      }
      if (item.curTick >= MONSTERBALL_SECONDS) {
        SetActive(item.mosterballObj, false);
        item.curTick = 0.0f;
        item.status = Status::MOVE_TRAIL_EFFECT;
      }
    } else if (item.status == Status::MOVE_TRAIL_EFFECT) {
      if (item.curTick < TRAIL_SECONDS) {
        // If the target is gone, the trail flies on to its last known position.
        if (engine::Transform* target = item.targetTransform.Get()) item.v2 = target->position();
        // The seconds serve directly as the fraction of the flight, which holds only while
        // TRAIL_SECONDS is 1.
        const float t = MirelTweenUtil::EaseInOutCubic(0.0f, 1.0f, item.curTick);
        SetActive(item.trailObj, true);
        if (engine::SceneObject* trail = item.trailObj.Get()) {
          trail->transform()->SetPosition(MirelUtil::CalculateBezier(item.v0, item.v1, item.v2, t));
        }
        item.curTick += deltaTime;
      } else {
        ActorPresentationFace::Get().PlayAsync(item.endTwincleEffect, item.v2, BURST_SECONDS);
        Hide(item);
        // The item stays valid after this, because the pool still owns it; only the pointer leaves
        // the running list.
        Push(&item);
        _lstHideEffectItem.erase(_lstHideEffectItem.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
}

void MirelSummonEffect::RemoveAll() {
  for (std::size_t i = _lstHideEffectItem.size(); i-- > 0;) {
    Hide(*_lstHideEffectItem[i]);
    Push(_lstHideEffectItem[i]);
  }
  _lstHideEffectItem.clear();
}

// Items still in flight go back to the shared pool, or they would be lost to the other summoners.
void MirelSummonEffect::OnDestroy() { RemoveAll(); }
