/*
 * Runs a pool of light trails that fly a rising curve and play an effect and a sound where they
 * arrive. Elements move between a free list and a running list: AddFlyMove takes one from the free
 * list, Update advances it, and Arrive or ClearAll leads it back. The trail objects load
 * asynchronously, so an element may fly, call back and arrive without one. The instance is found
 * or created on demand and gives up its slot when destroyed.
 */
#include "world/portal/MirelFlyMoveManager.h"

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "services/ActorPresentationFace.h"
#include "services/PlatformFace.h"
#include "util/SingleInstance.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"

namespace {
constexpr float kArriveEffectSeconds = 1.5f;

void Park(engine::SceneObject* trail) {
  // A trail that has not loaded, or is gone, is accepted here, so callers can pass what the
  // reference gives them.
  if (trail == nullptr) return;
  trail->SetActive(false);
  trail->transform()->SetPositionAndRotation(engine::Vector3(), engine::Quaternion::Identity());
}
}  // namespace

MirelFlyMoveManager* MirelFlyMoveManager::Instance() {
  using Slot = SingleInstance<MirelFlyMoveManager>;
  // Checked before the slot, so callers get null during a restart or close even if a manager
  // exists, and none is created then.
  if (MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return nullptr;
  if (MirelFlyMoveManager* held = Slot::Get()) return held;
  if (auto* found = engine::SceneManager::FindObjectOfType<MirelFlyMoveManager>()) {
    Slot::Set(found);
    return found;
  }
  engine::Transform* parent = nullptr;
  if (engine::Behaviour* play = MirelHelper::mirelPlayScene.Get()) parent = play->transform();
  engine::SceneObject* object = engine::SceneObject::Create("GameFlyMoveManager", parent);
  Slot::Set(object->AddComponent<MirelFlyMoveManager>());
  return Slot::Get();
}

void MirelFlyMoveManager::Start() {
  for (int i = 0; i < MAX_MOVE_ELEMENT; ++i) {
    auto element = std::make_unique<FlyMoveElement>();
    // The element's address stays the same while its owning pointer moves between the lists, so
    // the load callback can keep it. The elements belong to the manager, which is why the callback
    // checks that the manager is still there before it touches this pointer.
    FlyMoveElement* raw = element.get();
    engine::Ref<MirelFlyMoveManager> self(this);
    MirelAddressables::InstantiateAsync(sceneObject()->GetInstanceID(), kTrailTemplate,
                                        [self, raw](engine::SceneObject* trail) {
                                          MirelFlyMoveManager* manager = self.Get();
                                          if (trail == nullptr) return;
                                          if (manager == nullptr) {
                                            MirelAddressables::ReleaseInstance(trail);
                                            return;
                                          }
                                          trail->transform()->SetParent(manager->transform(), false);
                                          Park(trail);
                                          raw->moveTrail = trail;
                                        });
    // The element is usable at once, before its trail has loaded.
    lstEmptyMoveElem.push_back(std::move(element));
  }
}

void MirelFlyMoveManager::AddFlyMove(const engine::Vector3& start, const engine::Vector3& dest, float moveSpeed,
                                     std::function<void(bool)> onResult) {
  // A request that finds no free element ends here, and its callback is not called.
  if (lstEmptyMoveElem.empty()) return;
  // Elements are taken from the front and returned at the back, so the one that has been free
  // longest is used next.
  std::unique_ptr<FlyMoveElement> e = std::move(lstEmptyMoveElem.front());
  lstEmptyMoveElem.erase(lstEmptyMoveElem.begin());
  e->running = true;
  e->startPos = start;
  e->destPos = dest;
  e->moveSpeed = moveSpeed;
  e->onResult = std::move(onResult);
  MirelCapsuleFlyMoveControl::ControlPoints(start, dest, MirelCapsuleFlyMoveControl::kRise, e->ctrlPos1, e->ctrlPos2);
  e->gameCubic = GameCubic{start, dest, e->ctrlPos1, e->ctrlPos2};
  e->t = 0;
  e->mt = 0;
  // A length of 50 at speed 25 gives 2 s. A speed of zero or less gives 0, which Update turns into
  // arrival.
  e->maxMoveTime = moveSpeed > 0 ? (dest - start).Magnitude() / moveSpeed : 0.0f;
  if (engine::SceneObject* trail = e->moveTrail.Get()) {
    trail->transform()->SetPositionAndRotation(start, engine::Quaternion::Identity());
    trail->SetActive(true);
  }
  lstUsingMoveElem.push_back(std::move(e));
}

void MirelFlyMoveManager::Update() {
  const float dt = engine::Time::deltaTime();
  // Walking backwards keeps the remaining indices valid when an arrived element is erased, and a
  // trail added by a callback waits for the next frame.
  for (std::size_t i = lstUsingMoveElem.size(); i-- > 0;) {
    FlyMoveElement& e = *lstUsingMoveElem[i];
    // The position is taken before time advances, so the start point is shown first and arrival
    // comes the frame after t reaches 1, with p at the end of the curve.
    const engine::Vector3 p = e.gameCubic.Interpolate(e.t);
    if (engine::SceneObject* trail = e.moveTrail.Get()) trail->transform()->SetPosition(p);
    if (e.t >= 1.0f) {
      // While Arrive runs, the element is in neither list. A callback that asks for a new trail
      // therefore cannot get this one, which is parked only after the callback returns.
      std::unique_ptr<FlyMoveElement> done = std::move(lstUsingMoveElem[i]);
      lstUsingMoveElem.erase(lstUsingMoveElem.begin() + static_cast<std::ptrdiff_t>(i));
      Arrive(*done, p);
      lstEmptyMoveElem.push_back(std::move(done));
      continue;
    }
    e.mt += dt;
    // A trail of no length (or no time) arrives at once.
    e.t = e.maxMoveTime > 0 ? std::min(e.mt / e.maxMoveTime, 1.0f) : 1.0f;
  }
}

void MirelFlyMoveManager::Arrive(FlyMoveElement& e, const engine::Vector3& at) {
  e.running = false;
  // Moved out and cleared first, so the pooled element does not keep the callback or what it
  // captured.
  std::function<void(bool)> onResult = std::move(e.onResult);
  e.onResult = nullptr;
  if (onResult) onResult(true);
  Park(e.moveTrail.Get());
  ActorPresentationFace::Get().PlayAsync(kArriveEffect, at, kArriveEffectSeconds);
  if (PlatformFace* audio = PlatformFace::AudioManager()) audio->Play3dShot(kArriveSound, at, 1.0f, 20.0f);
}

void MirelFlyMoveManager::ClearAll() {
  for (std::unique_ptr<FlyMoveElement>& e : lstUsingMoveElem) {
    e->running = false;
    e->onResult = nullptr;
    lstEmptyMoveElem.push_back(std::move(e));
  }
  // The moves above leave null pointers behind, which Update would otherwise dereference. Curve
  // and timers need no reset, because AddFlyMove writes them again.
  lstUsingMoveElem.clear();
}

void MirelFlyMoveManager::OnDestroy() {
  SingleInstance<MirelFlyMoveManager>::Release(this);
  MirelAddressables::OnDestroySceneObject(sceneObject());
  for (std::unique_ptr<FlyMoveElement>& e : lstUsingMoveElem) {
    if (engine::SceneObject* trail = e->moveTrail.Get()) engine::Object::Destroy(trail);
  }
  for (std::unique_ptr<FlyMoveElement>& e : lstEmptyMoveElem) {
    if (engine::SceneObject* trail = e->moveTrail.Get()) MirelAddressables::ReleaseInstance(trail);
  }
  // The lists go last, since the elements hold the references to the trails handled above.
  // Callbacks of trails still flying are not run.
  lstUsingMoveElem.clear();
  lstEmptyMoveElem.clear();
}
