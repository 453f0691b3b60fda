/*
 * Flies glowing trails from a start to a target along a randomly bent curve, out of a fixed pool.
 * Init() makes the holders and loads an effect for each; a trail joins the pool when its load
 * answers. Create() picks a free trail, places it and calls Play(), which works out the curve and
 * starts the PlayFunc() routine. The isPlay flag ties these together: it is set in Play() and
 * cleared when the routine ends, and only then can the trail be handed out again.
 */
#include "features/dungeons/boss/MirelBossClearTrail.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "services/AssetsFace.h"
#include "util/MirelBeizier.h"
#include "util/MirelTweenUtil.h"

namespace {

constexpr float kLift = 1.0f;
constexpr float kFinalWait = 1.0f;

// Raises a point by 1, so (4, 0, 4) becomes (4, 1, 4); Create() lifts both ends of the flight.
engine::Vector3 Lifted(const engine::Vector3& p) { return {p.x, p.y + kLift, p.z}; }

}  // namespace

void MirelBossClearTrail::Init() {
  if (_isInit) return;
  Cleanup();
  // Set before the scene is looked up: without the play scene the pool stays empty until Cleanup()
  // clears the flag.
  _isInit = true;
  engine::SceneObject* scene = engine::SceneObject::Find(kPlaySceneName);
  if (!scene) return;
  engine::SceneObject* pool = engine::SceneObject::Create(kPoolName, scene->transform());
  engine::Ref<engine::SceneObject> poolRef(pool);
  for (int i = 0; i < MAX_MAKE_TRAIL; ++i) {
    engine::SceneObject* holder = engine::SceneObject::Create("BossClearTrail", pool->transform());
    engine::Ref<engine::SceneObject> holderRef(holder);
    AssetsFace::Get().InstantiateAsync(0, kEffectPath, [holderRef](engine::SceneObject* effect) {
      // The load may answer after the holder is gone. The effect then has no owner and is
      // destroyed here, and no trail is added.
      engine::SceneObject* owner = holderRef.Get();
      if (effect && owner) {
        effect->transform()->SetParent(owner->transform(), false);
        // Start() finds the effect by this name.
        effect->SetName("trail");
        effect->transform()->SetPosition({0, 0, 0});
      } else if (effect) {
        engine::Object::Destroy(effect);
      }
      if (!owner) return;
      // A holder whose effect failed to load still joins, as a trail that flies unseen. Until the
      // loads answer, Create() has fewer trails to choose from or none.
      gameBossClearTrailPool.emplace_back(owner->AddComponent<MirelBossClearTrail>());
    });
  }
}

void MirelBossClearTrail::Cleanup() {
  if (!_isInit) return;
  for (const engine::Ref<MirelBossClearTrail>& trail : gameBossClearTrailPool) {
    if (MirelBossClearTrail* t = trail.Get()) engine::Object::Destroy(t->sceneObject());
  }
  gameBossClearTrailPool.clear();
  // Holders still waiting for their effect are not in the list, only under this pool object.
  if (engine::SceneObject* pool = engine::SceneObject::Find(kPoolName)) engine::Object::Destroy(pool);
  _isInit = false;
}

int MirelBossClearTrail::PoolSize() {
  int n = 0;
  for (const engine::Ref<MirelBossClearTrail>& trail : gameBossClearTrailPool) n += trail.Get() ? 1 : 0;
  return n;
}

// Returns null when no trail is free, so the caller has to allow for a missing trail.
MirelBossClearTrail* MirelBossClearTrail::Create(const engine::Vector3& startPos, const engine::Vector3& target,
                                                 float delay, float flightSpeed) {
  for (const engine::Ref<MirelBossClearTrail>& ref : gameBossClearTrailPool) {
    MirelBossClearTrail* trail = ref.Get();
    if (!trail || trail->isPlay) continue;
    // The place is set before Play(), which reads the start of the curve from the transform.
    trail->transform()->SetPosition(Lifted(startPos));
    trail->Play(Lifted(target), delay, flightSpeed);
    return trail;
  }
  return nullptr;
}

void MirelBossClearTrail::Start() {
  if (engine::Transform* child = transform()->Find("trail")) trailEffectInstance = child->sceneObject();
  if (engine::SceneObject* effect = trailEffectInstance.Get()) {
    for (engine::Renderer* r : effect->GetComponentsInChildren<engine::Renderer>(true)) trailRenderers.emplace_back(r);
    for (engine::Animator* a : effect->GetComponentsInChildren<engine::Animator>(true)) trailAnims.emplace_back(a);
    for (engine::ParticleSystem* p : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
      trailParticles.emplace_back(p);
    }
    effect->SetActive(true);
  }
  _collected = true;
  // A trail sent off before its first frame keeps flying: clearing its flag
  // here would hand it out again while it is still in the air.
  if (!isPlay) SetEffect(false);
}

void MirelBossClearTrail::OnDestroy() {
  StopAllRoutines();
  trailEffectInstance = nullptr;
}

// Does nothing before Start() has collected the parts, since the lists are still empty. Parts
// destroyed in the meantime are skipped.
void MirelBossClearTrail::SetEffect(bool on) {
  for (const engine::Ref<engine::Renderer>& r : trailRenderers) {
    if (r) r->SetEnabled(on);
  }
  for (const engine::Ref<engine::Animator>& a : trailAnims) {
    if (!a) continue;
    a->SetEnabled(on);
    if (on) a->Rebind();
  }
  for (const engine::Ref<engine::ParticleSystem>& p : trailParticles) {
    if (!p) continue;
    if (on) {
      p->Play(true);
    } else {
      p->Stop(true);
    }
  }
}

void MirelBossClearTrail::Play(const engine::Vector3& target, float delay, float flightSpeed) {
  if (isPlay) return;
  SetEffect(false);
  t = 0.0f;
  start = transform()->position();
  dest = target;
  UpdateTrailFromTarget();
  delayTime = delay;
  // A speed of zero or less asks for a random one between 4.5 and 5.5.
  speed = flightSpeed > 0.0f ? flightSpeed : engine::Random::Range(4.5f, 5.5f);
  // Set before the routine starts, so the trail counts as taken during its delay too.
  isPlay = true;
  StartRoutine(PlayFunc());
}

void MirelBossClearTrail::UpdateTrailFromTarget() {
  const engine::Vector3 span = dest - start;
  length = span.Magnitude();
  // A span of almost no length gets a zero direction instead of a division by zero; the curve then
  // shrinks to about one point.
  const engine::Vector3 dir = length <= 0.00001f ? engine::Vector3{0, 0, 0} : span * (1.0f / length);
  const engine::Vector3 right = engine::Vector3::Cross(dir, {0, 1, 0});
  const engine::Vector3 up = engine::Vector3::Cross(right, dir);
  const float r1 = engine::Random::Range(-length, length);
  const float r2 = engine::Random::Range(0.0f, length);
  v0 = start;
  // The middle point moves sideways by up to the length either way and upwards by up to the
  // length. From (0, 1, 0) to (0, 1, 10), with r1 = 4 and r2 = 3, it is (-4, 4, 5). A vertical
  // span has no sideways direction, so that flight is straight.
  v1 = start + span * 0.5f + right * r1 + up * r2;
  v2 = dest;
  t = 0.0f;
}

float MirelBossClearTrail::EaseInOutCubic(float value) { return MirelTweenUtil::EaseInOutCubic(0.0f, 1.0f, value); }

engine::Routine MirelBossClearTrail::PlayFunc() {
  if (delayTime > 0.0f) co_await engine::Seconds(delayTime);
  SetEffect(true);
  co_await engine::NextFrame();
  const float dt = engine::Time::fixedDeltaTime();
  t = 0.0f;
  // With no length the end is 0 and the loop is skipped, so t / end never divides by zero.
  const float end = speed > 0.0f ? length / speed : 0.0f;
  while (t < end) {
    // Read anew each frame, so a change of dest bends the rest of the flight.
    v2 = dest;
    transform()->SetPosition(MirelBeizier::GetPoint(v0, v1, v2, EaseInOutCubic(t / end)));
    // Moves by a fixed step per frame: with length 10, speed 5 and a step of 0.02, end is 2 and t
    // gains 0.1, about 20 frames.
    t += dt * speed;
    co_await engine::NextFrame();
  }
  // The effect stays at the end of the flight for a second, and the trail stays taken until then.
  co_await engine::Seconds(kFinalWait);
  SetEffect(false);
  isPlay = false;
}
