#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameCutSceneEventData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "services/InputCameraFace.h"

namespace engine {
class CameraBrain;
class Transform;
struct TimelineClip;
}
class MirelVirtualCameraTimeLine;

// A named jump point of a cut scene's timeline (a go-to-point clip).
struct GoToPointPlaybleAsset {
  std::string _name;
  double _loopStartTime = 0.0;
  double _loopEndTime = 0.0;
  bool _isActive = false;
  std::function<void()> _onFinishEvent;
};

// One requested cut scene from its load to its release: the cut-scene
// object and its timeline director, the brain and actor bindings, the jump
// points and the loop section; its stop releases the object and runs the
// stop callbacks once. Always owned by a shared pointer (its stop keeps it
// alive while the owner lets go of it).
class MirelVirtualCameraPlayItem : public std::enable_shared_from_this<MirelVirtualCameraPlayItem> {
 public:
  using StopCallback = std::function<void(const GameCutSceneEventData*)>;

  // `owner` (may be none): the player whose boss-clear list the binding
  // fills and whose HUD the closing fade brings back.
  explicit MirelVirtualCameraPlayItem(std::function<void(MirelVirtualCameraPlayItem*)> onRefreshPlayItem,
                                      MirelVirtualCameraTimeLine* owner = nullptr);
  ~MirelVirtualCameraPlayItem();

  // Takes the object's first director; false without one.
  bool InitPlayableDirector(engine::SceneObject* object, engine::CameraBrain* brain);
  void BindCommonTimeLineTrack();
  // The character-creation actors: their "pc_{klass}1_anim" streams drive
  // their models' animators, their "_moving" streams carry them from where
  // the scene's "Characters" stand.
  void BindCreateActorTimeLinTrack(const std::vector<std::int64_t>& actors);
  // By the row's type: "nextfloor" (the boss-clear players and their
  // slow-motion tracks), "myactorcontrol" (the local player moved by the
  // cut scene) or any other (the local player's animator stream); then the
  // boss-clear sound tracks.
  void BindInGameTimeLineTrack(bool isSetCapsulePosition);

  // The stream prefix of an actor class: "pc_" + the lower-cased class
  // name, then `number` when above 0 ("pc_humanm1"); empty for no class.
  static std::string StreamPrefix(int actorKlassType, int number);
  // The slow-motion tracks of a boss clear, one per cleared player.
  static constexpr const char* timeDilationClipNameArray[3] = {"slow1", "slow2", "slow3"};

  bool GotoTimePoint(const std::string& name, std::function<void()> onFinish);
  void StopCurrentGoToTimePoint();
  void StopLoop();
  double CurrentPlayTime() const;
  void SetCurrentPlayTime(double seconds);
  bool IsSyncAfter() const { return cutSceneEventData && cutSceneEventData->syncAfterCutscene > 0; }
  void Stop();

  engine::PlayableDirector* Director() const { return playableDirector.Get(); }
  engine::SceneObject* Current() const { return current.Get(); }
  bool IsStopped() const { return isStopped; }
  const std::map<std::string, std::shared_ptr<GoToPointPlaybleAsset>>& GoToPoints() const { return dicGoToPoint; }
  // The go-to-point clip behaviour's end check at a clip stop.
  void OnGoToPointClipStop(const std::shared_ptr<GoToPointPlaybleAsset>& point);

  CutSceneMode mode = CutSceneMode::LOGIN;
  std::string path;
  std::string target_cuid;
  bool isReleaseInstance = true;
  bool isPlayLoopTrack = true;
  bool isActiveLoopTrack = true;
  double playloopTrackEndTime = 0.0;
  GameCutSceneEventData::Ptr cutSceneEventData;
  std::vector<StopCallback> onStopped;

 private:
  void ReleaseObject();
  void SetKlassParameters(engine::TimelineClip& clip);
  // The actor's "_anim" and "_moving" streams of the prefix; the moving one
  // carries it from `characters`.
  void BindActorStreams(std::int64_t id, const std::string& prefix, engine::Transform& characters,
                        bool addBossClear);
  void BindMovingStream(std::int64_t id, const std::string& stream, engine::Transform& characters);
  bool BindAnimStream(std::int64_t id, const std::string& stream);
  bool HasStream(const std::string& stream) const;
  void BindNextFloor(engine::Transform& root);
  void BindMyActorControl(engine::Transform& root);
  void BindOtherType(engine::Transform& root, bool isSetCapsulePosition);
  void BindBossClearSoundTracks();
  void PlaceRoot(engine::Transform& root, const std::string& cuid) const;
  engine::Transform* Characters() const;
  void CloseWithFade();

  engine::Ref<engine::PlayableDirector> playableDirector;
  engine::Ref<engine::SceneObject> current;
  std::function<void(MirelVirtualCameraPlayItem*)> onRefreshPlayItem;
  MirelVirtualCameraTimeLine* owner_ = nullptr;
  bool isPlayGotoPoint = false;
  bool isStopped = false;
  std::map<std::string, std::shared_ptr<GoToPointPlaybleAsset>> dicGoToPoint;
  // Cleared when the item goes, so the director's stop event no longer
  // reaches it.
  std::shared_ptr<MirelVirtualCameraPlayItem*> life_;
  engine::EventToken stoppedToken_{};
};
