/*
 * A change in the target's record for the bound object is copied here and raises _isRefresh.
 * LateUpdate then polls until the actor's model is loaded, shows the actor, stores its id in
 * _actor and runs the load callbacks. From then on FollowRoot copies the root's world position and
 * rotation to the actor every frame. Enabled components share one registry list, which ResetAll
 * walks to make them forget their actors.
 */
#include "features/privateland/scene/interaction/ComponentUsingActor.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/privateland/scene/interaction/TargetPrivateLandActor.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"

namespace PrivateLand {

namespace {

// Entries are references that read as null once the component is gone, so readers have to check
// Get() before use.
std::vector<engine::Ref<ComponentUsingActor>>& Registry() {
  static std::vector<engine::Ref<ComponentUsingActor>> list;
  return list;
}

// Two absent records count as the same. Only the serial, the actor and the capsule are compared,
// so a change in another field alone does not replace the held copy.
bool SameRecord(const std::optional<Data::PC::DataPrivateLandActor>& held, const Data::PC::DataPrivateLandActor* now) {
  if (!held || now == nullptr) return !held && now == nullptr;
  return held->Serial == now->Serial && held->ActorId == now->ActorId && held->CapsuleId == now->CapsuleId;
}

}  // namespace

const std::vector<engine::Ref<ComponentUsingActor>>& ComponentUsingActor::UsingActors() { return Registry(); }

void ComponentUsingActor::ResetAll() {
  auto& list = Registry();
  // Walking from the back keeps an erase from shifting entries that are still to be visited.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (ComponentUsingActor* component = list[i].Get()) {
      component->Reset();
    } else {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void ComponentUsingActor::Set(std::int32_t objectId) {
  _objectId = objectId;
  // With no target yet only the id is stored, and a later OnTargetUpdate does the lookup.
  if (auto* target = Data::PC::TargetPrivateLandActor::Get()) OnTargetUpdate(*target);
}

// The owner is only a key that is compared, never dereferenced. One owner may add several
// callbacks, and RemoveOnLoadComplete drops them all together.
ComponentUsingActor& ComponentUsingActor::AddOnLoadComplete(LoadComplete callback, const void* owner) {
  _onLoadComplete.emplace_back(owner, std::move(callback));
  return *this;
}

bool ComponentUsingActor::HasOnLoadComplete(const void* owner) const {
  return std::any_of(_onLoadComplete.begin(), _onLoadComplete.end(),
                     [owner](const auto& entry) { return entry.first == owner; });
}

ComponentUsingActor& ComponentUsingActor::RemoveOnLoadComplete(const void* owner) {
  std::erase_if(_onLoadComplete, [owner](const auto& entry) { return entry.first == owner; });
  return *this;
}

// The object id and the callbacks stay. With the held record empty, the next update that names an
// actor counts as a change and starts the wait for its model again.
ComponentUsingActor& ComponentUsingActor::Reset() {
  _privateLandActor.reset();
  _actor.reset();
  _isRefresh = false;
  return *this;
}

engine::Transform* ComponentUsingActor::RootRenderer() {
  if (_rootRenderer.Get() != nullptr) return _rootRenderer.Get();
  engine::Transform* root = transform()->Find(kRootName);
  if (root == nullptr) root = engine::SceneObject::Create(kRootName, transform())->transform();
  // An existing child is put back to the component's origin as well, so the followed pose starts
  // out as the object's own.
  root->SetParent(transform(), false);
  root->SetLocalPosition({});
  root->SetLocalRotation(engine::Quaternion::Identity());
  _rootRenderer = root;
  return root;
}

void ComponentUsingActor::OnEnable() {
  Registry().emplace_back(this);
  // The subscription holds a reference instead of a bare pointer, so a call that comes after the
  // component is gone finds null and does nothing.
  engine::Ref<ComponentUsingActor> self(this);
  _token = Data::PC::TargetPrivateLandActor::Subscribe(
      [self](Data::PC::TargetPrivateLandActor& target) {
        if (ComponentUsingActor* component = self.Get()) component->OnTargetUpdate(target);
      },
      true);
  _subscribed = true;
}

void ComponentUsingActor::OnDisable() {
  if (_subscribed) Data::PC::TargetPrivateLandActor::Unsubscribe(_token);
  _subscribed = false;
  std::erase_if(Registry(), [this](const auto& ref) { return ref.Get() == this || ref.Get() == nullptr; });
}

void ComponentUsingActor::OnTargetUpdate(Data::PC::TargetPrivateLandActor& target) {
  const Data::PC::DataPrivateLandActor* now = target.GetByObjectId(_objectId);
  if (SameRecord(_privateLandActor, now)) return;
  // A copy is kept, so LateUpdate can read the record without going back to the target.
  _privateLandActor = now != nullptr ? std::optional(*now) : std::nullopt;
  _isRefresh = true;
}

bool ComponentUsingActor::IsReady(std::int64_t actorId) const {
  ActorsFace& actors = ActorsFace::Get();
  return actorId != -1 && actors.GetActor(actorId).has_value() && actors.IsFinishLoad(actorId) &&
         actors.IsBaseModelLoaded(actorId);
}

void ComponentUsingActor::LateUpdate() {
  if (_isApplicationQuit || !_privateLandActor) return;
  // The capsule is compared every frame, so the actor is let go even when no target update follows
  // a change of capsule.
  if (_privateLandActor->CapsuleId != MirelEnterPacketContext::getDefault()->loadedCapsuleGUID()) {
    Reset();
    return;
  }
  if (_isRefresh) {
    const std::int64_t id = _privateLandActor->ActorId;
    // Returning with _isRefresh still set makes the next frame ask again. Following is skipped too
    // until the new actor is ready.
    if (!IsReady(id)) return;
    HudFace::Get().CheckSelectActorInfoGuid(id);
    ActorsFace::Get().SetVisible(id, true);
    _actor = id;
    _isRefresh = false;
    // The callbacks run from a copy, so one of them may add or remove entries without breaking
    // this loop. An entry removed meanwhile still gets this call, and an added one waits for the
    // next load.
    const auto callbacks = _onLoadComplete;
    for (const auto& [owner, callback] : callbacks) {
      if (callback) callback(id);
    }
  }
  FollowRoot();
}

void ComponentUsingActor::FollowRoot() {
  if (!_actor) return;
  ActorsFace& actors = ActorsFace::Get();
  // The actor can vanish between frames. Its id is then dropped, and following resumes only after
  // another refresh has set _actor.
  if (!actors.GetActor(*_actor)) {
    _actor.reset();
    return;
  }
  engine::Transform* root = RootRenderer();
  actors.SetTransformPosition(*_actor, root->position(), actors.TransformStatus(*_actor));
  actors.SetTransformRotation(*_actor, root->rotation());
}

void ComponentUsingActor::OnDestroy() {
  _isApplicationQuit = true;
  // The actor belongs to the actor service and is only hidden here, and only if the service still
  // knows it.
  if (_actor && ActorsFace::Get().GetActor(*_actor)) ActorsFace::Get().SetVisible(*_actor, false);
  _actor.reset();
}

}  // namespace PrivateLand
