/*
 * Keeps a marker over a crop's actor in step with the crop's data. Set names the crop, and
 * UpdateCrop refreshes the local data from TargetCrop, both at once and on later notifications.
 * When the actor is reported ready, ActorLoadComplete decides the status and SetStatus starts an
 * asynchronous load that ends in TakeMarker. From then on LateUpdate runs the gauge or help step
 * and keeps the marker on the head. New data alone does not choose another marker; that waits for
 * the next actor report or SetStatus call.
 */
#include "features/privateland/scene/interaction/ComponentCrop.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/scene/interaction/ComponentUsingActor.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "services/ActorsFace.h"

namespace PrivateLand {

std::string ComponentCrop::PathOf(Status status) {
  switch (status) {
    case Status::Help:
      return "Characters/HousingStructure/Gather/status_help.template";
    case Status::Progress:
      return "Characters/HousingStructure/Gather/status.template";
    case Status::Crop:
      return "Characters/HousingStructure/Gather/status_harvest.template";
    case Status::None:
      break;
  }
  return std::string();
}

// Repeating the same ids does nothing. New ids read the crop at once if a TargetCrop exists,
// without waiting for its next notification.
ComponentCrop& ComponentCrop::Set(const std::string& capsuleId, std::int32_t placementObjectId) {
  if (capsuleId == _capsuleUid && placementObjectId == _placementObjectId && _dataCrop) return *this;
  _capsuleUid = capsuleId;
  _placementObjectId = placementObjectId;
  if (!_dataCrop || _dataCrop->ObjectId != placementObjectId) {
    _dataCrop = std::make_unique<Data::PC::DataCrop>(placementObjectId);
  }
  if (auto* target = Data::PC::TargetCrop::Get()) UpdateCrop(*target);
  return *this;
}

ComponentCrop& ComponentCrop::SetOnLoadComplete(std::function<void()> callback) {
  _onLoadComplete = std::move(callback);
  return *this;
}

// Uses the cached component, then one already on the object, and adds one only if both are absent.
ComponentUsingActor* ComponentCrop::UsingActor() {
  if (_usingActor.Get() != nullptr) return _usingActor.Get();
  ComponentUsingActor* component = GetComponent<ComponentUsingActor>();
  if (component == nullptr) component = sceneObject()->AddComponent<ComponentUsingActor>();
  _usingActor = component;
  return component;
}

void ComponentCrop::OnEnable() {
  ReleaseMarker();
  // The callbacks hold a Ref and test it, because they may run after this component is gone.
  engine::Ref<ComponentCrop> self(this);
  if (ComponentUsingActor* using_ = UsingActor()) {
    using_->AddOnLoadComplete(
        [self](std::int64_t actorId) {
          if (ComponentCrop* crop = self.Get()) crop->ActorLoadComplete(actorId);
        },
        this);
  }
  _token = Data::PC::TargetCrop::Subscribe(
      [self](Data::PC::TargetCrop& target) {
        if (ComponentCrop* crop = self.Get()) crop->UpdateCrop(target);
      },
      false);
  _subscribed = true;
}

void ComponentCrop::OnDisable() {
  // Reads the cached reference instead of calling UsingActor, which could add a component while
  // this one is being disabled.
  if (ComponentUsingActor* using_ = _usingActor.Get()) using_->RemoveOnLoadComplete(this);
  if (_subscribed) Data::PC::TargetCrop::Unsubscribe(_token);
  _subscribed = false;
  // With the id cleared, the next actor report counts as a new actor and resets the current
  // status.
  _actorID = -1;
  _progressRenderer = nullptr;
  _running = Status::None;
  ReleaseMarker();
}

void ComponentCrop::OnDestroy() { ReleaseMarker(); }

// Only data that differs is set. A running gauge reads _dataCrop every frame, so it follows new
// times without a new marker.
void ComponentCrop::UpdateCrop(Data::PC::TargetCrop& target) {
  if (!_dataCrop) return;
  const auto* crops = target.GetCrops(_capsuleUid);
  if (crops == nullptr) return;
  for (const auto& crop : *crops) {
    if (crop && crop->ObjectId == _placementObjectId && !_dataCrop->IsEquals(crop.get())) _dataCrop->Set(crop.get());
  }
}

// Needs _dataCrop, which ActorLoadComplete checks before calling. Without target information the
// player is treated as a visitor.
ComponentCrop::Status ComponentCrop::Decide() const {
  const Data::PrivateLand::TargetInformation* info = Data::PrivateLand::Main::Information();
  if (info != nullptr && info->IsMinePrivateLand) return _dataCrop->IsRipe() ? Status::Crop : Status::Progress;
  const std::int64_t self = ActorsFace::Get().ControlActorId();
  return _dataCrop->IsOpenToHelp(Data::PrivateLand::Main::MaxHelpCount(), self) ? Status::Help : Status::None;
}

// An id of -1 stands for no actor and is ignored. The completion callback runs once the status is
// chosen, which may be before its marker has loaded.
void ComponentCrop::ActorLoadComplete(std::int64_t actorId) {
  if (actorId == -1 || !_dataCrop) return;
  SetEnabled(true);
  // Clearing the status for a new actor gets past the early return in SetStatus, so the marker is
  // loaded again even if the status is the same.
  if (actorId != _actorID) _currentState = Status::None;
  _actorID = actorId;
  ActorsFace& actors = ActorsFace::Get();
  // The sockets are fetched before SetStatus because TakeMarker places the marker by them.
  _actorTransform = actors.SocketTransform(actorId, 0);
  _headTransform = actors.SocketTransform(actorId, kHeadSocket);
  SetStatus(Decide());
  if (_onLoadComplete) _onLoadComplete();
}

void ComponentCrop::SetStatus(Status status) {
  const std::string path = PathOf(status);
  if (path.empty()) {
    _currentState = Status::None;
    ReleaseMarker();
    return;
  }
  // If the same status is set while its marker is still loading, a second load starts and the
  // serial discards the first.
  if (status == _currentState && _statusTransform.Get() != nullptr) return;
  _currentState = status;
  // Only the latest request may deliver: if Help loads under serial 5 and Crop then under 6, the
  // Help marker finds 5 != 6 on arrival and is released. The old marker stays up until the new one
  // is taken.
  const int serial = ++_loadSerial;
  engine::Ref<ComponentCrop> self(this);
  MirelAddressables::InstantiateAsync(sceneObject()->GetInstanceID(), path,
                                      [self, serial, status](engine::SceneObject* loaded) {
                                        ComponentCrop* crop = self.Get();
                                        if (crop != nullptr && crop->_loadSerial == serial) {
                                          crop->TakeMarker(loaded, status);
                                        } else if (loaded != nullptr) {
                                          MirelAddressables::ReleaseInstance(loaded);
                                        }
                                      });
}

// Takes over the loaded marker and releases the one before it. After a failed load no marker is
// left, so setting the same status again retries.
void ComponentCrop::TakeMarker(engine::SceneObject* marker, Status status) {
  ReleaseMarker();
  if (marker == nullptr) return;
  _statusTransform = marker;
  _shown = status;
  _progressRenderer = nullptr;
  // A marker that arrives while the component is inactive is kept, but its per-frame step does not
  // run.
  _running = isActiveAndEnabled() ? status : Status::None;
  FollowHead();
}

void ComponentCrop::ReleaseMarker() {
  // Raising the serial also cancels a load still under way, so its marker cannot appear after the
  // release.
  ++_loadSerial;
  if (engine::SceneObject* marker = _statusTransform.Get()) MirelAddressables::ReleaseInstance(marker);
  _statusTransform = nullptr;
  _progressRenderer = nullptr;
  _running = Status::None;
}

// The growth gauge fills from the crop's time left until it is ripe; the
// marker then stays as it is until the status is decided anew.
void ComponentCrop::StepGauge() {
  engine::SceneObject* marker = _statusTransform.Get();
  if (marker == nullptr || !_dataCrop) return;
  // The renderer is looked up once per marker; TakeMarker and ReleaseMarker clear it so that a new
  // marker finds its own.
  if (_progressRenderer.Get() == nullptr) {
    engine::Transform* fill = marker->transform()->Find(kFillName);
    if (fill == nullptr) return;
    _progressRenderer = fill->sceneObject()->GetComponent<engine::MeshRenderer>();
    if (_progressRenderer.Get() == nullptr) return;
  }
  const std::int64_t remain = _dataCrop->RemainGatherDuration();
  // The step ends without another write, so the fill keeps its last value.
  if (remain < 1) {
    _running = Status::None;
    return;
  }
  const std::int64_t max = _dataCrop->MaxGatherDuration;
  engine::MaterialPropertyBlock block;
  // The block is read first so that the renderer's other properties in it are kept when it is
  // written back.
  _progressRenderer->GetPropertyBlock(block);
  // With a maximum of 600 and 150 left the fill is 450 / 600 = 0.75; a maximum of 0 counts as full
  // and avoids dividing by zero.
  block.SetFloat(kFillAmount, max > 0 ? static_cast<float>(max - remain) / static_cast<float>(max) : 1.0f);
  _progressRenderer->SetPropertyBlock(block);
}

// The help request goes once the crop is ripe.
void ComponentCrop::StepHelp() {
  if (!_dataCrop || _dataCrop->RemainGatherDuration() > 0) return;
  ReleaseMarker();
}

void ComponentCrop::FollowHead() {
  engine::SceneObject* marker = _statusTransform.Get();
  engine::Transform* head = _headTransform.Get();
  if (marker == nullptr || head == nullptr) return;
  engine::Transform* actor = _actorTransform.Get();
  if (actor != nullptr && marker->transform()->parent() != actor) marker->transform()->SetParent(actor, true);
  // The squared limit of 1e-10 is a distance of 0.00001 units; smaller differences do not cause a
  // position write.
  if ((marker->transform()->position() - head->position()).SqrMagnitude() >= 1e-10f) {
    marker->transform()->SetPosition(head->position());
  }
}

// The steps come before the follow because StepHelp may release the marker, and FollowHead then
// returns at once.
void ComponentCrop::LateUpdate() {
  if (_running == Status::Progress) StepGauge();
  if (_running == Status::Help) StepHelp();
  FollowHead();
}

}  // namespace PrivateLand
