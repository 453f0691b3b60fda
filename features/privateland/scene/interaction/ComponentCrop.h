#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/privateland/scene/interaction/DataCrop.h"

namespace engine {
class MeshRenderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace Data::PC {
class TargetCrop;
}

namespace PrivateLand {

class ComponentUsingActor;

// The status marker over a crop's actor, decided each time the actor is
// reported ready: in the own land a growth gauge ("fill" child, its
// "_fillamount" filling as the crop grows) or the harvest sign once ripe;
// for a visitor a help request while the crop may still be helped (gone
// once the crop is ripe). The marker follows the actor's head socket.
// Main thread only.
class ComponentCrop : public engine::Behaviour {
 public:
  enum class Status : int { None = 0, Help = 1, Progress = 2, Crop = 3 };
  static constexpr const char* kFillName = "fill";
  static constexpr const char* kFillAmount = "_fillamount";
  static constexpr int kHeadSocket = 2;
  // The marker template of a status; empty for None.
  static std::string PathOf(Status status);

  ComponentCrop& Set(const std::string& capsuleId, std::int32_t placementObjectId);
  ComponentCrop& SetOnLoadComplete(std::function<void()> callback);

  Status CurrentStatus() const { return _currentState; }
  // The status whose marker is shown (None while none is).
  Status ShownStatus() const { return _statusTransform.Get() != nullptr ? _shown : Status::None; }
  engine::SceneObject* Marker() const { return _statusTransform.Get(); }
  const Data::PC::DataCrop* Crop() const { return _dataCrop.get(); }

  void UpdateCrop(Data::PC::TargetCrop& target);
  // The using-actor component reports its actor ready.
  void ActorLoadComplete(std::int64_t actorId);
  void SetStatus(Status status);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  ComponentUsingActor* UsingActor();
  Status Decide() const;
  void TakeMarker(engine::SceneObject* marker, Status status);
  void ReleaseMarker();
  void StepGauge();
  void StepHelp();
  void FollowHead();

  std::string _capsuleUid;
  std::int32_t _placementObjectId = 0;
  engine::Ref<engine::SceneObject> _statusTransform;
  engine::Ref<engine::MeshRenderer> _progressRenderer;
  Status _currentState = Status::None;
  Status _running = Status::None;
  Status _shown = Status::None;
  int _loadSerial = 0;
  std::int64_t _actorID = -1;
  std::unique_ptr<Data::PC::DataCrop> _dataCrop;
  engine::Ref<ComponentUsingActor> _usingActor;
  std::function<void()> _onLoadComplete;
  engine::Ref<engine::Transform> _headTransform, _actorTransform;
  engine::EventToken _token{};
  bool _subscribed = false;
};

}  // namespace PrivateLand
