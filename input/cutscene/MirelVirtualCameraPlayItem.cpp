/*
 * Runs one cut scene from binding to release. InitPlayableDirector comes first, since it sets the
 * director and object that the binding methods read; BindCommonTimeLineTrack then prepares clips
 * by asset type, and the create-actor or in-game binding points streams at actor models. Clip
 * behaviours and the director's stop event reach the item through a weak handle, so they do
 * nothing once it is gone. Jump points and the loop section steer playback by setting the
 * director's time. Stop runs its body once: it refreshes the owner, releases the object and then
 * calls the stop callbacks.
 */
#include "input/cutscene/MirelVirtualCameraPlayItem.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/timeline/ClipBehaviour.h"
#include "data/rows/ActorKlassType.h"
#include "input/cutscene/FMODEventPlayableBehaviour.h"
#include "input/cutscene/MirelFMODEventTrack.h"
#include "input/cutscene/MirelVirtualCameraSkip.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "input/cutscene/ShowControlPlayableBehaviour.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/DungeonsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UIFadeInOut.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kMirelVirtualCameraPlayItemTag = "MirelVirtualCameraPlayItem";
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
  // The handle watches a shared pointer that holds the item's raw address, hence the double
  // dereference after a lock. It does not extend the item's own life.
  std::weak_ptr<MirelVirtualCameraPlayItem*> item_;
  std::shared_ptr<GoToPointPlaybleAsset> point_;
};

// The loop section: it repeats while loop play stays on.
class TimeLoopPlaybleBehaviour final : public engine::ClipBehaviour {
 public:
  TimeLoopPlaybleBehaviour(std::weak_ptr<MirelVirtualCameraPlayItem*> item, double start, double end)
      : item_(std::move(item)), loopStartTime_(start), loopEndTime_(end) {}
  void OnGraphStart() override {
    // StopLoop jumps to this time, so it has to be stored before the section is left.
    if (auto item = item_.lock()) (*item)->playloopTrackEndTime = loopEndTime_;
  }
  void OnClipStart(const Frame&) override {
    // StopLoop clears isActiveLoopTrack, so a loop clip entered after that plays through instead
    // of repeating.
    if (auto item = item_.lock(); item && (*item)->isActiveLoopTrack) (*item)->isPlayLoopTrack = true;
  }
  void OnClipStop(const Frame&) override {
    auto item = item_.lock();
    if (!item || !(*item)->isPlayLoopTrack) return;
    // Only a stop at or past the end wraps. For a clip from 2 to 5 seconds, a stop at 5.01 sets
    // the time back to 2, while a stop at 3 leaves it alone.
    if ((*item)->CurrentPlayTime() >= loopEndTime_) (*item)->SetCurrentPlayTime(loopStartTime_);
  }

 private:
  std::weak_ptr<MirelVirtualCameraPlayItem*> item_;
  double loopStartTime_, loopEndTime_;
};

}  // namespace

MirelVirtualCameraPlayItem::MirelVirtualCameraPlayItem(std::function<void(MirelVirtualCameraPlayItem*)> refresh,
                                                       MirelVirtualCameraTimeLine* owner)
    : onRefreshPlayItem(std::move(refresh)), owner_(owner), life_(std::make_shared<MirelVirtualCameraPlayItem*>(this)) {}

MirelVirtualCameraPlayItem::~MirelVirtualCameraPlayItem() {
  if (engine::PlayableDirector* director = playableDirector.Get()) director->stopped().Remove(stoppedToken_);
  life_.reset();
}

// The object is stored before the director is looked for, so after a false return ReleaseObject
// still has it to destroy. Call this once per item: stoppedToken_ holds a single subscription, and
// that is the one removed later.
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
        engine::Log::Error(kMirelVirtualCameraPlayItemTag, "Error, one more of VirtualCameraBrain");
        continue;
      }
      if (brain) director->SetGenericBinding(track.name, brain);
      // Set even when no brain was given, so a second brain track is reported either way and the
      // first one alone is ever bound.
      bound = true;
    }
  }
  return true;
}

// The name is lower-cased to match the timeline's track names: humanW gives "pc_humanw2" with
// number 2 and "pc_humanw" with number 0. Callers take the empty result as a sign to bind nothing.
std::string MirelVirtualCameraPlayItem::StreamPrefix(int actorKlassType, int number) {
  std::string klass = ToString(static_cast<ActorKlassType>(actorKlassType));
  if (klass.empty() || actorKlassType == static_cast<int>(ActorKlassType::All)) return {};
  klass = StringHelpers::Lower(klass);
  return "pc_" + klass + (number > 0 ? std::to_string(number) : std::string());
}

void MirelVirtualCameraPlayItem::BindCommonTimeLineTrack() {
  // BindActorStreams appends to this list, so this method has to run before the create-actor and
  // in-game bindings; run after them, it would drop their entries.
  if (owner_) owner_->BossClearActors().clear();
  engine::PlayableDirector* director = playableDirector.Get();
  if (!director || !director->asset()) return;
  bool hasShowControl = false;
  for (engine::TimelineTrack& track : director->asset()->tracks) {
    for (engine::TimelineClip& clip : track.clips) {
      if (clip.assetType == ShowControlPlayableBehaviour::kAssetType) {
        hasShowControl = true;
      } else if (clip.assetType == FMODEventPlayableBehaviour::kAssetType) {
        SetKlassParameters(clip);
      } else if (clip.assetType == kTimeLoopType) {
        clip.behaviour = std::make_shared<TimeLoopPlaybleBehaviour>(life_, clip.start, clip.end());
      } else if (clip.assetType == kGoToPointType && !clip.displayName.empty()) {
        auto point = std::make_shared<GoToPointPlaybleAsset>();
        point->_name = clip.displayName;
        point->_loopStartTime = clip.start;
        point->_loopEndTime = clip.end();
        // The map and the clip's behaviour share the point, so activating it by name is seen at
        // the clip's stop. Of two clips with one name, the later takes the map entry and the
        // earlier can no longer be activated by name.
        dicGoToPoint[point->_name] = point;
        clip.behaviour = std::make_shared<GoToPointPlaybleBehaviour>(life_, point);
      }
    }
  }
  // Without show clips the cut scene shows none of the field's actors.
  if (!hasShowControl) ActorsFace::Get().SetVirtualCameraEnableAllActor();
  // Clips were given new behaviours above, and the rebuild lets the graph take them in.
  director->RebuildGraph();
}

// The sound's "klass" parameter follows the local player's class: 1 for
// humanW, else 0.
void MirelVirtualCameraPlayItem::SetKlassParameters(engine::TimelineClip& clip) {
  auto* event = dynamic_cast<FMODEventPlayableBehaviour*>(clip.behaviour.get());
  if (!event) return;
  ActorsFace& actors = ActorsFace::Get();
  // The control actor is checked before its id is used; without a local player the parameter
  // becomes 0.
  const bool humanW = actors.HasControlActor() &&
                      actors.ActorKlassType(actors.ControlActorId()) == static_cast<int>(ActorKlassType::humanW);
  for (const std::string& link : event->parameterLinks) {
    // The link may contain "klass" anywhere in its text, but the value is stored under exactly
    // "klass".
    if (link.find("klass") != std::string::npos) event->parameters["klass"] = humanW ? 1.0f : 0.0f;
  }
}

bool MirelVirtualCameraPlayItem::HasStream(const std::string& stream) const {
  engine::PlayableDirector* director = playableDirector.Get();
  return director && director->asset() && director->asset()->FindTrack(stream) != nullptr;
}

// Looked up afresh on each call, so it gives null once the object has been released. The landing
// callback in BindMyActorControl relies on this.
engine::Transform* MirelVirtualCameraPlayItem::Characters() const {
  engine::SceneObject* object = current.Get();
  return object ? object->transform()->Find("Characters") : nullptr;
}

// The stream drives the actor model's animator once it has loaded.
bool MirelVirtualCameraPlayItem::BindAnimStream(std::int64_t id, const std::string& stream) {
  engine::Transform* animator = ActorsFace::Get().AnimatorTransform(id);
  // HasStream also proves that the director exists, which makes the unchecked use below hold. A
  // false result keeps the actor out of the boss-clear list.
  if (!animator || !HasStream(stream)) return false;
  playableDirector->SetGenericBinding(stream, animator->sceneObject());
  return true;
}

// The moving stream carries the actor from where the scene's characters
// stand; its renderers stay drawn off the camera's tests meanwhile.
void MirelVirtualCameraPlayItem::BindMovingStream(std::int64_t id, const std::string& stream,
                                                  engine::Transform& characters) {
  ActorsFace& actors = ActorsFace::Get();
  // Both animators come with the loaded model.
  engine::Transform* moving = actors.AnimatorTransform(id) ? actors.MovingAnimatorTransform(id) : nullptr;
  if (!moving || !HasStream(stream)) return;
  playableDirector->SetGenericBinding(stream, moving->sceneObject());
  // Reached only when a stream will carry the actor; otherwise its place and occlusion setting are
  // left untouched.
  actors.SetDynamicOccusion(id, false);
  actors.PlaceForCutScene(id, characters.position(), characters.rotation());
}

void MirelVirtualCameraPlayItem::BindActorStreams(std::int64_t id, const std::string& prefix,
                                                  engine::Transform& characters, bool addBossClear) {
  if (prefix.empty()) return;
  // The actor joins the boss-clear list only if its animator stream was bound. The moving stream
  // is tried in either case.
  if (BindAnimStream(id, prefix + "_anim") && addBossClear && owner_) owner_->BossClearActors().push_back(id);
  BindMovingStream(id, prefix + "_moving", characters);
}

void MirelVirtualCameraPlayItem::BindCreateActorTimeLinTrack(const std::vector<std::int64_t>& actors) {
  engine::PlayableDirector* director = playableDirector.Get();
  engine::Transform* characters = Characters();
  if (!director || !director->asset() || !characters || actors.empty()) return;
  for (std::int64_t id : actors) {
    // The number is 1 for each actor, so the streams differ by class alone: two actors of one
    // class would bind to the same names.
    BindActorStreams(id, StreamPrefix(ActorsFace::Get().ActorKlassType(id), 1), *characters, true);
  }
}

// The root stands on the capsule the cut scene belongs to, when it is loaded.
void MirelVirtualCameraPlayItem::PlaceRoot(engine::Transform& root, const std::string& cuid) const {
  if (engine::Transform* capsule = WorldFace::Get().FindLoadedCapsuleTransform(cuid)) {
    root.SetPosition(capsule->position());
    root.SetRotation(capsule->rotation());
  }
}

void MirelVirtualCameraPlayItem::BindInGameTimeLineTrack(bool isSetCapsulePosition) {
  engine::PlayableDirector* director = playableDirector.Get();
  engine::SceneObject* object = current.Get();
  // Placement moves the parent of the cut-scene object, not the object itself, so an object
  // without a parent gets no in-game binding.
  engine::Transform* root = object ? object->transform()->parent() : nullptr;
  if (!director || !director->asset() || !root) return;
  // Without a row the type is empty, which leads to BindOtherType.
  const std::string type = cutSceneEventData ? std::string(cutSceneEventData->type.str()) : std::string();
  WorldFace& world = WorldFace::Get();
  if (type == "nextfloor") {
    // The early returns in this branch and the next also skip the boss-clear sound tracks at the
    // end. A capsule that is not loaded skips only the placing and the actor binding.
    if (!world.HasCapsuleManager()) return;
    if (world.FindLoadedCapsuleTransform(target_cuid)) {
      // The root has to be placed first: BindMovingStream reads the position of "Characters",
      // which sits below the root and moves with it.
      PlaceRoot(*root, target_cuid);
      if (!Characters()) return;
      BindNextFloor(*root);
    }
  } else if (type == "myactorcontrol") {
    if (!world.HasCapsuleManager() || !ActorsFace::Get().HasControlActor()) return;
    if (world.FindLoadedCapsuleTransform(target_cuid)) {
      PlaceRoot(*root, target_cuid);
      if (!Characters()) return;
      BindMyActorControl(*root);
    }
  } else {
    BindOtherType(*root, isSetCapsulePosition);
  }
  BindBossClearSoundTracks();
}

// The boss-clear players, numbered in clear order, each on its own
// streams; one slow-motion track plays per player.
void MirelVirtualCameraPlayItem::BindNextFloor(engine::Transform& /*root*/) {
  // Not null here, because BindInGameTimeLineTrack returns before this call when there are no
  // characters.
  engine::Transform* characters = Characters();
  const std::optional<std::vector<std::int64_t>> cleared = DungeonsFace::Get().OpenAndGetBossChallengeHud();
  if (cleared) {
    ActorsFace& actors = ActorsFace::Get();
    for (std::size_t i = 0; i < cleared->size(); ++i) {
      const std::int64_t id = (*cleared)[i];
      // A player who is not found still uses up a number: with the ids 5, 7 and 9 and no actor for
      // 7, the player 9 keeps the streams numbered 3.
      if (!actors.GetActor(id)) continue;
      BindActorStreams(id, StreamPrefix(actors.ActorKlassType(id), static_cast<int>(i) + 1), *characters, true);
    }
    for (std::size_t i = 0; i < std::size(timeDilationClipNameArray); ++i) {
      if (engine::TimelineTrack* slow = playableDirector->asset()->FindTrack(timeDilationClipNameArray[i])) {
        // With two cleared players "slow1" and "slow2" play and "slow3" is muted; an empty list
        // mutes all three. No list at all leaves the tracks as they were.
        slow->muted = i >= cleared->size();
      }
    }
  }
  playableDirector->RebuildGraph();
}

// The local player plays the cut scene's moves: at once from idle, or
// after its landing when it is jumping.
void MirelVirtualCameraPlayItem::BindMyActorControl(engine::Transform& /*root*/) {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t me = actors.ControlActorId();
  const std::string prefix = StreamPrefix(actors.ActorKlassType(me), 1);
  if (prefix.empty()) return;
  // The animator stream is bound right away even during a jump; only the moving stream waits for
  // the landing.
  BindAnimStream(me, prefix + "_anim");
  const std::string moving = prefix + "_moving";
  std::weak_ptr<MirelVirtualCameraPlayItem*> life = life_;
  const bool jumping = actors.AddJumpFinishEvent(me, [life, me, moving] {
    // The landing can come after the cut scene has ended or the actor has gone, so the item, its
    // characters, its director and the actor are all looked up again instead of being captured.
    auto item = life.lock();
    ActorsFace& faces = ActorsFace::Get();
    engine::Transform* characters = item ? (*item)->Characters() : nullptr;
    if (!characters || !(*item)->Director() || !faces.GetActor(me)) return;
    (*item)->BindMovingStream(me, moving, *characters);
  });
  // True means the callback above will bind the moving stream, so binding it here too would place
  // the actor before it has landed.
  if (jumping) return;
  constexpr int kIdlePlayTypeNone = 3;
  actors.DoIdle(me, kIdlePlayTypeNone, false);
  BindMovingStream(me, moving, *Characters());
}

// Any other cut scene drives the local player's animator by its own stream.
void MirelVirtualCameraPlayItem::BindOtherType(engine::Transform& root, bool isSetCapsulePosition) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::int64_t me = actors.ControlActorId();
  const std::optional<MirelActorInfo> info = actors.GetActor(me);
  // A player outside a capsule gets no animator binding either, whatever isSetCapsulePosition
  // says.
  if (!info || info->inCapsule.empty()) return;
  if (isSetCapsulePosition) PlaceRoot(root, info->inCapsule);
  // Number 0 adds no digit, so a humanW player uses "pc_humanw_anim" here rather than
  // "pc_humanw1_anim".
  const std::string prefix = StreamPrefix(actors.ActorKlassType(me), 0);
  if (!prefix.empty()) BindAnimStream(me, prefix + "_anim");
}

// A boss-clear sound plays only with enough players in the clear list.
void MirelVirtualCameraPlayItem::BindBossClearSoundTracks() {
  const std::optional<std::vector<std::int64_t>> cleared = DungeonsFace::Get().GetBossChallengeHud();
  if (!cleared) return;
  bool changed = false;
  for (engine::TimelineTrack& track : playableDirector->asset()->tracks) {
    const MirelFMODEventTrack* sound = MirelFMODEventTrack::Of(track);
    if (!sound || sound->conditionType != MirelFMODEventTrack::BOSS_CLEAR_SOUND) continue;
    // With a conditionValue_Int of 2, one cleared player mutes the track and two let it play; 0
    // never mutes it. The cast keeps the comparison signed.
    const bool muted = static_cast<int>(cleared->size()) < sound->conditionValue_Int;
    // The graph is rebuilt only if at least one mute flag really flips.
    changed = changed || muted != track.muted;
    track.muted = muted;
  }
  if (changed) playableDirector->RebuildGraph();
}

bool MirelVirtualCameraPlayItem::GotoTimePoint(const std::string& name, std::function<void()> onFinish) {
  auto it = dicGoToPoint.find(name);
  if (it == dicGoToPoint.end()) return false;
  // Other points are switched off without running their finish callbacks. An unknown name has
  // already returned above and changed nothing.
  for (auto& [key, point] : dicGoToPoint) point->_isActive = false;
  // Loop play has to be off before the time moves: otherwise leaving the loop clip for a point
  // beyond its end would throw playback back to the loop's start.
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
  // For a point from 3 to 6 seconds, a stop at 4 keeps the callback for later and a stop at 6 runs
  // it.
  if (t > point->_loopStartTime && t >= point->_loopEndTime && point->_onFinishEvent) {
    // The callback is taken out before it runs, so it cannot run twice, and it may call
    // GotoTimePoint on this same point without its new callback being wiped.
    std::function<void()> finish = std::move(point->_onFinishEvent);
    point->_onFinishEvent = nullptr;
    finish();
  }
}

void MirelVirtualCameraPlayItem::StopCurrentGoToTimePoint() {
  for (auto& [key, point] : dicGoToPoint) {
    if (!point->_isActive) continue;
    // The point is fully reset before its callback runs. GotoTimePoint changes points in place and
    // never adds or removes map entries, so a callback may call it during this loop.
    std::function<void()> finish = std::move(point->_onFinishEvent);
    point->_onFinishEvent = nullptr;
    point->_isActive = false;
    if (finish) finish();
  }
}

void MirelVirtualCameraPlayItem::StopLoop() {
  if (isPlayLoopTrack) {
    // Cleared before the jump, because the loop clip's stop would otherwise see the time at its
    // end and return to the start.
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
  // Unsubscribing comes before the destroy, so the director's end cannot call back into Stop. It
  // also matters when isReleaseInstance is false, as the object then lives on.
  if (engine::PlayableDirector* director = playableDirector.Get()) director->stopped().Remove(stoppedToken_);
  if (engine::SceneObject* object = current.Get(); object && isReleaseInstance) engine::Object::Destroy(object);
  current = nullptr;
  playableDirector = nullptr;
}

void MirelVirtualCameraPlayItem::Stop() {
  if (isStopped) return;
  // Set before anything else runs, so a stop triggered again from the refresh or a callback
  // returns at once. The first call needs a shared owner, since shared_from_this throws without
  // one.
  isStopped = true;
  // The owner drops this item inside the refresh: keep it alive here.
  std::shared_ptr<MirelVirtualCameraPlayItem> keep = shared_from_this();
  // The refresh comes before CloseWithFade, which asks the owner whether other items remain.
  if (onRefreshPlayItem) onRefreshPlayItem(this);
  if (mode == CutSceneMode::INGAME && cutSceneEventData && cutSceneEventData->syncAfterCutscene > 0) {
    MirelNetworkFieldServer::SendChannelPlayStart();
  }
  ReleaseObject();
  if (mode == CutSceneMode::INGAME) CloseWithFade();
  // The list is moved out first, so a callback that adds another does not disturb this loop. By
  // now the object is released, and the row passed on may be null.
  std::vector<StopCallback> callbacks = std::move(onStopped);
  onStopped.clear();
  for (const StopCallback& callback : callbacks) {
    if (callback) callback(cutSceneEventData.get());
  }
}

// In the field: a synced cut scene that jumped to a point tells the server
// it ended; the last one closes with its row's fade and then brings the
// HUD back (at once without a row or outside the field, so that the HUD
// never stays hidden).
void MirelVirtualCameraPlayItem::CloseWithFade() {
  ClientCoreFace& core = ClientCoreFace::Get();
  const bool inField = core.HasMainScene() && core.HasPlayScene();
  const GameCutSceneEventData* row = cutSceneEventData.get();
  if (inField && isPlayGotoPoint && row && row->serverSync > 0) {
    MirelNetworkFieldServer::SendChannelAction(MirelVirtualCameraSkip::kCutSceneEnd, ActorsFace::Get().ControlActorId(),
                                               0, 0, 1, std::string());
  }
  if (!owner_ || owner_->IsRemainPlayItem()) return;
  MirelVirtualCameraTimeLine* owner = owner_;
  std::function<void()> revert = [owner] {
    // A fade can finish after the owner has gone, so its address is compared with the current
    // default player before it is used.
    if (MirelVirtualCameraTimeLine::IsDefault() && MirelVirtualCameraTimeLine::getDefault() == owner) owner->OnStopRevertUI();
  };
  UIFadeInOut* fade = inField && row ? MirelVirtualCameraTimeLine::MainSceneFade() : nullptr;
  // The order decides: onlyEndFadeOut wins over the row's fadeIn, and the half-second fade applies
  // only when neither is set and the screen is still faded out.
  if (fade && row->onlyEndFadeOut >= 1) {
    fade->FadeOut(std::move(revert), 0.0f, true);
  } else if (fade && row->fadeIn >= 1) {
    // The row's value is scaled by a thousandth: 1500 becomes 1.5 seconds.
    fade->FadeIn(std::move(revert), static_cast<float>(row->fadeIn) * 0.001f);
  } else if (fade && fade->IsFadeOut()) {
    fade->FadeIn(std::move(revert), 0.5f);
  } else {
    revert();
  }
}
