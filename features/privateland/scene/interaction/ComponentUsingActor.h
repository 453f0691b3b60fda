#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/privateland/data/DataPrivateLandActor.h"

namespace engine {
class Transform;
}

namespace Data::PC {
class TargetPrivateLandActor;
}

namespace PrivateLand {

// Keeps the server actor of a placed working object (a crop, a game
// machine, a mannequin) standing on its object: the actor the private-land
// actor target names for the object is looked up once its model is in,
// shown, and then put on the object's "root_view" child every frame. An
// actor of another capsule than the one entered last is dropped. Main
// thread only.
class ComponentUsingActor : public engine::Behaviour {
 public:
  static constexpr const char* kRootName = "root_view";
  using LoadComplete = std::function<void(std::int64_t actorId)>;

  // Binds the object and looks its actor up at once.
  void Set(std::int32_t objectId);
  ComponentUsingActor& AddOnLoadComplete(LoadComplete callback, const void* owner);
  ComponentUsingActor& RemoveOnLoadComplete(const void* owner);
  bool HasOnLoadComplete(const void* owner) const;
  // Drops the actor data and the actor (the other actors were cleared).
  ComponentUsingActor& Reset();

  std::int32_t ObjectId() const { return _objectId; }
  // The ready actor's instance id; none while there is none.
  std::optional<std::int64_t> Actor() const { return _actor; }
  const std::optional<Data::PC::DataPrivateLandActor>& PrivateLandActor() const { return _privateLandActor; }
  engine::Transform* RootRenderer();

  // Every enabled component, in the order they were enabled.
  static const std::vector<engine::Ref<ComponentUsingActor>>& UsingActors();
  // The actor manager cleared the other actors: each component forgets its
  // actor (destroyed ones leave the list).
  static void ResetAll();

  void OnTargetUpdate(Data::PC::TargetPrivateLandActor& target);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool IsReady(std::int64_t actorId) const;
  void FollowRoot();

  engine::Ref<engine::Transform> _rootRenderer;
  std::optional<std::int64_t> _actor;
  std::optional<Data::PC::DataPrivateLandActor> _privateLandActor;
  std::vector<std::pair<const void*, LoadComplete>> _onLoadComplete;
  engine::EventToken _token{};
  bool _subscribed = false;
  bool _isRefresh = false;
  bool _isApplicationQuit = false;
  std::int32_t _objectId = 0;
};

}  // namespace PrivateLand
