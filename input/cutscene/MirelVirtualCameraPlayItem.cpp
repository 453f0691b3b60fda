#include "input/cutscene/MirelVirtualCameraPlayItem.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/timeline/ClipBehaviour.h"
#include "input/cutscene/ShowControlPlayableBehaviour.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/WorldFace.h"
#include "services/UIFrameworkFace.h"

namespace {

constexpr const char* kTag = "MirelVirtualCameraPlayItem";
constexpr const char* kBrainTrackType = "VirtualCameraBrain";
constexpr const char* kGoToPointType = "GoToPointPlaybleAsset";
constexpr const char* kTimeLoopType = "TimeLoopPlaybleAsset";

// The go-to point's clip: at its stop, with the point active and the
// director past the clip's end, its finish callback runs once.
class GoToPointPlaybleBehaviour final : public engine::ClipBehaviour {
 public:
  GoToPointPlaybleBehaviour(std::weak_ptr<MirelVirtualCameraPlayItem*> item, std::shared_ptr<GoToPointPlaybleAsset> point)
      : item_(std::move(item)), point_(std::move(point)) {}
  void OnClipStop(const Frame&) override {
    if (auto item = item_.lock()) (*item)->OnGoToPointClipStop(point_);
  }

 private:
  std::weak_ptr<MirelVirtualCameraPlayItem*> item_;
  std::shared_ptr<GoToPointPlaybleAsset> point_;
};

// The loop section: it repeats while loop play stays on.
class TimeLoopPlaybleBehaviour final : public engine::ClipBehaviour {
 public:
  TimeLoopPlaybleBehaviour(std::weak_ptr<MirelVirtualCameraPlayItem*> item, double start, double end)
      : item_(std::move(item)), loopStartTime_(start), loopEndTime_(end) {}
  void OnGraphStart() override {
    if (auto item = item_.lock()) (*item)->playloopTrackEndTime = loopEndTime_;
  }
  void OnClipStart(const Frame&) override {
    if (auto item = item_.lock(); item && (*item)->isActiveLoopTrack) (*item)->isPlayLoopTrack = true;
  }
  void OnClipStop(const Frame&) override {
    auto item = item_.lock();
    if (!item || !(*item)->isPlayLoopTrack) return;
    if ((*item)->CurrentPlayTime() >= loopEndTime_) (*item)->SetCurrentPlayTime(loopStartTime_);
  }

 private:
  std::weak_ptr<MirelVirtualCameraPlayItem*> item_;
  double loopStartTime_, loopEndTime_;
};

}  // namespace

MirelVirtualCameraPlayItem::MirelVirtualCameraPlayItem(std::function<void(MirelVirtualCameraPlayItem*)> refresh)
    : onRefreshPlayItem(std::move(refresh)), life_(std::make_shared<MirelVirtualCameraPlayItem*>(this)) {}

MirelVirtualCameraPlayItem::~MirelVirtualCameraPlayItem() {
  if (engine::PlayableDirector* director = playableDirector.Get()) director->stopped().Remove(stoppedToken_);
  life_.reset();
}

bool MirelVirtualCameraPlayItem::InitPlayableDirector(engine::SceneObject* object, engine::CameraBrain* brain) {
  current = object;
  engine::PlayableDirector* director = object ? object->GetComponentInChildren<engine::PlayableDirector>(true) : nullptr;
  playableDirector = director;
  if (!director) return false;
  std::weak_ptr<MirelVirtualCameraPlayItem*> life = life_;
  stoppedToken_ = director->stopped().Add([life](engine::PlayableDirector*) {
    if (auto item = life.lock()) (*item)->Stop();
  });
  bool bound = false;
  if (const auto& asset = director->asset()) {
    for (const engine::TimelineTrack& track : asset->tracks) {
      if (track.type != kBrainTrackType) continue;
      if (bound) {
        engine::Log::Error(kTag, "Error, one more of VirtualCameraBrain");
        continue;
      }
      if (brain) director->SetGenericBinding(track.name, brain);
      bound = true;
    }
  }
  return true;
}

void MirelVirtualCameraPlayItem::BindCommonTimeLineTrack() {
  engine::PlayableDirector* director = playableDirector.Get();
  if (!director || !director->asset()) return;
  bool hasShowControl = false;
  for (engine::TimelineTrack& track : director->asset()->tracks) {
    for (engine::TimelineClip& clip : track.clips) {
      if (clip.assetType == ShowControlPlayableBehaviour::kAssetType) {
        hasShowControl = true;
      } else if (clip.assetType == kTimeLoopType) {
        clip.behaviour = std::make_shared<TimeLoopPlaybleBehaviour>(life_, clip.start, clip.end());
      } else if (clip.assetType == kGoToPointType && !clip.displayName.empty()) {
        auto point = std::make_shared<GoToPointPlaybleAsset>();
        point->_name = clip.displayName;
        point->_loopStartTime = clip.start;
        point->_loopEndTime = clip.end();
        dicGoToPoint[point->_name] = point;
        clip.behaviour = std::make_shared<GoToPointPlaybleBehaviour>(life_, point);
      }
    }
  }
  // Without show clips the cut scene shows none of the field's actors.
  if (!hasShowControl) ActorsFace::Get().SetVirtualCameraEnableAllActor();
  director->RebuildGraph();
}

void MirelVirtualCameraPlayItem::BindCreateActorTimeLinTrack(const std::vector<std::int64_t>& actors) {
  engine::PlayableDirector* director = playableDirector.Get();
  engine::SceneObject* object = current.Get();
  if (!director || !director->asset() || !object || actors.empty()) return;
  engine::Transform* characters = object->transform()->Find("Characters");
  if (!characters) return;
  ActorsFace& faces = ActorsFace::Get();
  for (std::int64_t id : actors) {
    BindAnimStreams(*director, id);
    engine::Transform* animator = faces.AnimatorTransform(id);
    if (!animator) continue;
    for (const engine::TimelineTrack& track : director->asset()->tracks) {
      // The moving stream named after the actor's model class carries the
      // actor: its renderers stay drawn off the camera's tests and it
      // stands where the scene's characters stand.
      if (!track.name.starts_with("pc_") || !track.name.ends_with("_moving") ||
          track.name.find(animator->sceneObject()->name()) == std::string::npos) {
        continue;
      }
      if (engine::Transform* moving = faces.MovingAnimatorTransform(id)) {
        director->SetGenericBinding(track.name, moving->sceneObject());
      }
      faces.SetDynamicOccusion(id, false);
      faces.PlaceForCutScene(id, characters->position(), characters->rotation());
    }
  }
}

// Each actor takes the "pc_..._anim" streams named after its own model's
// class, once its animator has loaded.
void MirelVirtualCameraPlayItem::BindAnimStreams(engine::PlayableDirector& director, std::int64_t id) {
  engine::Transform* animator = ActorsFace::Get().AnimatorTransform(id);
  if (!animator) return;
  for (const engine::TimelineTrack& track : director.asset()->tracks) {
    if (track.name.size() > 5 && track.name.ends_with("_anim") && track.name.starts_with("pc_")) {
      if (track.name.find(animator->sceneObject()->name()) == std::string::npos) continue;
      director.SetGenericBinding(track.name, animator->sceneObject());
    }
  }
}

// An in-game cut scene stands on the local player's capsule (when asked)
// and drives the player's model by its streams.
void MirelVirtualCameraPlayItem::BindInGameTimeLineTrack(bool isSetCapsulePosition) {
  engine::PlayableDirector* director = playableDirector.Get();
  engine::SceneObject* object = current.Get();
  engine::Transform* root = object ? object->transform()->parent() : nullptr;
  if (!director || !director->asset() || !root) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::int64_t me = actors.ControlActorId();
  const std::optional<MirelActorInfo> info = actors.GetActor(me);
  if (!info || info->inCapsule.empty()) return;
  if (isSetCapsulePosition) {
    if (const std::optional<engine::Vector3> capsule = WorldFace::Get().CurrentCapsuleWorldPosition()) {
      root->SetPosition(*capsule);
      root->SetRotation(engine::Quaternion::Identity());
    }
  }
  BindAnimStreams(*director, me);
}

bool MirelVirtualCameraPlayItem::GotoTimePoint(const std::string& name, std::function<void()> onFinish) {
  auto it = dicGoToPoint.find(name);
  if (it == dicGoToPoint.end()) return false;
  for (auto& [key, point] : dicGoToPoint) point->_isActive = false;
  isPlayLoopTrack = false;
  it->second->_onFinishEvent = std::move(onFinish);
  it->second->_isActive = true;
  SetCurrentPlayTime(it->second->_loopStartTime);
  isPlayGotoPoint = true;
  return true;
}

void MirelVirtualCameraPlayItem::OnGoToPointClipStop(const std::shared_ptr<GoToPointPlaybleAsset>& point) {
  engine::PlayableDirector* director = playableDirector.Get();
  if (!point->_isActive || !director) return;
  const double t = director->time();
  if (t > point->_loopStartTime && t >= point->_loopEndTime && point->_onFinishEvent) {
    std::function<void()> finish = std::move(point->_onFinishEvent);
    point->_onFinishEvent = nullptr;
    finish();
  }
}

void MirelVirtualCameraPlayItem::StopCurrentGoToTimePoint() {
  for (auto& [key, point] : dicGoToPoint) {
    if (!point->_isActive) continue;
    std::function<void()> finish = std::move(point->_onFinishEvent);
    point->_onFinishEvent = nullptr;
    point->_isActive = false;
    if (finish) finish();
  }
}

void MirelVirtualCameraPlayItem::StopLoop() {
  if (isPlayLoopTrack) {
    isPlayLoopTrack = false;
    SetCurrentPlayTime(playloopTrackEndTime);
  }
  isActiveLoopTrack = false;
}

double MirelVirtualCameraPlayItem::CurrentPlayTime() const {
  engine::PlayableDirector* director = playableDirector.Get();
  return director ? director->time() : 0.0;
}

void MirelVirtualCameraPlayItem::SetCurrentPlayTime(double seconds) {
  if (engine::PlayableDirector* director = playableDirector.Get()) director->SetTime(seconds);
}

void MirelVirtualCameraPlayItem::ReleaseObject() {
  if (engine::PlayableDirector* director = playableDirector.Get()) director->stopped().Remove(stoppedToken_);
  if (engine::SceneObject* object = current.Get(); object && isReleaseInstance) engine::Object::Destroy(object);
  current = nullptr;
  playableDirector = nullptr;
}

void MirelVirtualCameraPlayItem::Stop() {
  if (isStopped) return;
  isStopped = true;
  // The owner drops this item inside the refresh: keep it alive here.
  std::shared_ptr<MirelVirtualCameraPlayItem> keep = shared_from_this();
  if (onRefreshPlayItem) onRefreshPlayItem(this);
  if (mode == CutSceneMode::INGAME && cutSceneEventData && cutSceneEventData->syncAfterCutscene > 0) {
    MirelNetworkFieldServer::SendChannelPlayStart();
  }
  ReleaseObject();
  std::vector<StopCallback> callbacks = std::move(onStopped);
  onStopped.clear();
  for (const StopCallback& callback : callbacks) {
    if (callback) callback(cutSceneEventData.get());
  }
}
