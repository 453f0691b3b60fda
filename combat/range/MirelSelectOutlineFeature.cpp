/*
 * Keeps a registry of outline passes by name, along with the actor outlined under each. Show and
 * Hide move an actor's renderers into and out of the one layer that the pass draws, and switch the
 * pass on and off with them. A feature is found only between Create and Unregister. The show flag,
 * the hide timer and the name to hide are shared by all names, so at most one hide is waiting at a
 * time.
 */
#include "combat/range/MirelSelectOutlineFeature.h"

#include <functional>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/look/MirelModelLooks.h"
#include "core/MirelHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ScriptableRenderer.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "world/render/RenderObjectsPass.h"

namespace {

constexpr int kAfterOpaque = 300;

struct OutlineState {
  // Pointers that are not owned; each feature takes itself out when it is disposed or destroyed.
  std::map<std::string, MirelSelectOutlineFeature*, std::less<>> features;
  // Actors are kept by id and looked up again when needed, so one that has gone in the meantime is
  // skipped and no stale pointer is used.
  std::map<std::string, std::int64_t, std::less<>> targets;
  bool isShow = false;
  std::string showTimerHash;
  std::string hideName;
};

OutlineState& State() {
  static OutlineState& state = *new OutlineState;  // kept to the end: features may go after it
  // Runs once, at the first call. An engine reset drops the targets and the waiting name, but
  // features stay registered, since their own lifetime decides that.
  static const int reset = engine::Engine::AddResetHandler([] {
    state.targets.clear();
    state.isShow = false;
    state.hideName.clear();
  });
  (void)reset;
  if (state.showTimerHash.empty()) state.showTimerHash = MirelUtil::GetGuidHashString();
  return state;
}

void MoveRenderers(std::int64_t actorId, bool outlined) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (!actor) return;
  auto* looks = actor->sceneObject()->GetComponent<MirelModelLooks>();
  if (!looks) return;
  // The layer to go back to is read from the actor's object at this moment, not remembered from
  // when the outline began.
  looks->ChangeLayerRendererSceneObject(outlined ? MirelHelper::EnemyTargetOutLineLayer
                                                 : actor->sceneObject()->layer());
}

}  // namespace

MirelSelectOutlineFeature* MirelSelectOutlineFeature::Find(const std::string& name) {
  const auto& features = State().features;
  const auto it = features.find(name);
  return it == features.end() ? nullptr : it->second;
}

std::int64_t MirelSelectOutlineFeature::OutlinedActor(const std::string& name) {
  const auto& targets = State().targets;
  const auto it = targets.find(name);
  return it == targets.end() ? 0 : it->second;
}

void MirelSelectOutlineFeature::Show(const std::string& name, MirelActor& targetActor) {
  OutlineState& state = State();
  // Done before the pass is looked up, so even a show under an unregistered name cancels a waiting
  // hide.
  state.isShow = true;
  MirelTimerEvent::Stop(state.showTimerHash, false);
  MirelSelectOutlineFeature* feature = Find(name);
  if (!feature) return;
  if (!feature->isActive()) feature->SetActive(true);
  const std::int64_t id = targetActor.InstanceID();
  const auto it = state.targets.find(name);
  // The same actor again needs no layer change. For a different one, the old actor is put back
  // first, so only one is outlined under a name.
  if (it != state.targets.end() && it->second == id) return;
  if (it != state.targets.end()) MoveRenderers(it->second, false);
  state.targets[name] = id;
  MoveRenderers(id, true);
}

void MirelSelectOutlineFeature::Hide(const std::string& name, float hideTime) {
  OutlineState& state = State();
  // Kept in the shared state because the timer's callback captures nothing and reads it when it
  // fires.
  state.hideName = name;
  state.isShow = false;
  MirelTimerEvent::Stop(state.showTimerHash, false);
  if (hideTime <= 0.0f) {
    HideNow(name);
    return;
  }
  MirelTimerEvent::Play(state.showTimerHash, 0.0f, hideTime, MirelTimerEvent::UpdateEvent(),
                        MirelTimerEvent::FinishEvent(std::function<void()>([] {
                          const OutlineState& now = State();
                          // A show made since then has set the flag, and the hide is given up.
                          if (!now.isShow) HideNow(now.hideName);
                        })));
}

void MirelSelectOutlineFeature::HideNow(const std::string& name) {
  MirelSelectOutlineFeature* feature = Find(name);
  if (!feature) return;
  if (feature->isActive()) feature->SetActive(false);
  OutlineState& state = State();
  const auto it = state.targets.find(name);
  if (it == state.targets.end()) return;
  // Must come before the erase, which invalidates the iterator that holds the id.
  MoveRenderers(it->second, false);
  state.targets.erase(it);
}

MirelSelectOutlineFeature::MirelSelectOutlineFeature() = default;

MirelSelectOutlineFeature::~MirelSelectOutlineFeature() { Unregister(); }

// The name has to be set before this and stay the same afterwards, because Unregister looks the
// entry up by it.
void MirelSelectOutlineFeature::Create() {
  // The mask has just the outline layer's bit, so the pass draws only what has been moved to that
  // layer.
  pass_ = std::make_unique<RenderObjectsPass>(name(), kAfterOpaque, std::vector<std::string>{},
                                              RenderQueueType::Opaque, 1 << MirelHelper::EnemyTargetOutLineLayer,
                                              CustomCameraSettings{});
  State().features[name()] = this;
}

void MirelSelectOutlineFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData&) {
  if (pass_) renderer.EnqueuePass(pass_.get());
}

void MirelSelectOutlineFeature::Dispose() { Unregister(); }

// Forgets every outlined actor, of all names, without restoring layers.
void MirelSelectOutlineFeature::Unregister() {
  OutlineState& state = State();
  const auto it = state.features.find(name());
  // A feature that was replaced by a later one of its name leaves the newer entry and the targets
  // alone.
  if (it == state.features.end() || it->second != this) return;
  state.features.erase(it);
  state.targets.clear();
}
