#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameCutSceneEventData.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "input/cutscene/MirelVirtualCameraPlayItem.h"
#include "services/InputCameraFace.h"
#include "util/Default.h"

namespace engine {
class CameraBrain;
class Transform;
class VirtualCamera;
}
class UIFadeInOut;

// Plays cut scenes: loads the template, hands it to a play item that binds
// it to the game camera's brain and the actors, hides the HUD and the
// scene objects marked for cut scenes meanwhile and restores them at the
// stop. At most one cut scene plays and one more loads; the newest request
// replaces what came before. One instance for the run. Main thread only.
class MirelVirtualCameraTimeLine : public Default<MirelVirtualCameraTimeLine> {
 public:
  using StartCallback = std::function<void(engine::SceneObject*)>;
  using StopCallback = MirelVirtualCameraPlayItem::StopCallback;

  MirelVirtualCameraTimeLine();
  ~MirelVirtualCameraTimeLine() override;

  // A cut-scene name from outside (the server, the data): a plain relative
  // name of letters, digits, '_', '-', '.' and '/' parts, none of them ".."
  // or empty; anything else plays nothing.
  static bool IsSafeCutSceneName(const std::string& name);
  // The main scene's full-screen fade; none before the main scene.
  static UIFadeInOut* MainSceneFade();

  MirelVirtualCameraTimeLine& Play(const std::string& path, const std::string& targetCuid, StartCallback onStarted,
                                   StopCallback onStopped, int optionType, CutSceneMode mode, bool isAsync);
  MirelVirtualCameraTimeLine& Play(const std::string& path, CutSceneMode mode, StartCallback onStarted,
                                   StopCallback onStopped, bool isAsync);
  void PlayCreateActor(engine::SceneObject* cutSceneObject, CutSceneMode mode, StartCallback onStarted,
                       const std::vector<std::int64_t>& actors);
  void PushPlayRelayStartAfter(const std::string& name);
  void PlayRelayStartAfter();
  void Stop();
  // What the run's reset calls: the same stop of both items.
  void ClearVariables() { Stop(); }
  void DoSkip();
  // The skip button's hold has completed; a player's server actor state.
  void DoCheckSkip();
  void AddUserInfo(std::int64_t aid, int status);

  bool IsPlaying() const;
  // The virtual camera that was live when the latest play request came;
  // none before the first.
  engine::VirtualCamera* ActivedVirtualCamera() const { return activedVirtualCamera.Get(); }
  bool IsRemainPlayItem() const { return loadingPlayItem_ || loadedPlayItem_; }
  bool IsSyncAfter() const;
  // The actor (an id above 0) is bound to a boss-clear stream of the cut
  // scene; the play item fills the list at its binding.
  bool IsBossClearActor(std::int64_t instanceId) const;
  std::vector<std::int64_t>& BossClearActors() { return lstBossClearActor; }
  engine::PlayableDirector* CurPlayableDirector() const;
  engine::SceneObject* GetVirtualCameraObject() const;
  std::string CurPath() const;
  CutSceneMode GetMode() const { return currentMode; }
  bool HasMode() const { return hasMode_; }
  double CurrentPlayTime() const;
  void SetCurrentPlayTime(double seconds);
  // The loaded item's time-loop section: false, and nothing set, without a
  // loaded item.
  bool IsPlayLoopTrack() const;
  void SetIsPlayLoopTrack(bool value);
  bool IsActiveLoopTrack() const;
  void SetCurLoopTrackEndTime(double seconds);
  bool GotoTimePoint(const std::string& name, std::function<void()> onFinish);
  void StopCurrentGoToTimePoint();
  void StopLoop();
  engine::Transform* GetRootTransform();
  const engine::Vector3& CurControlActorPos() const { return controlActorPos; }
  // The local player's turn (Euler angles in degrees) when the cut scene was made.
  const engine::Vector3& CurControlActorRot() const { return controlActorRot; }

  // What the cut scene's clips set while it plays: the sound layers to
  // let through again at the stop (AudioActiveControlType bits, all at
  // every start), and the actor show masks (0 at every start).
  int OnStopSetType() const { return onStopSetType; }
  void SetOnStopSetType(int mask) { onStopSetType = mask; }
  int CutSceneActorShowType() const { return cutSceneActorShowType; }
  void SetCutSceneActorShowType(int mask) { cutSceneActorShowType = mask; }
  int CutSceneShowSubActorType() const { return cutSceneShowSubActorType; }
  void SetCutSceneShowSubActorType(int mask) { cutSceneShowSubActorType = mask; }
  bool IsUseShowSubActor() const { return isUseShowSubActor; }
  void SetIsUseShowSubActor(bool value) { isUseShowSubActor = value; }
  // The stop's sound rule: the cut-scene permission of each layer from the
  // stop mask (forced: every layer, the mask back to all).
  void SetStopAudioActive(bool isForceInitialize);
  // Whether the next start closes the content panels (it does unless told
  // otherwise; every start and failed load sets it back).
  MirelVirtualCameraTimeLine& SetHideContents(bool value);
  // One more stop callback of the playing cut scene (after the player's
  // own); nothing while none plays.
  void SetOnStoppedEvent(StopCallback onStopped);
  // After the closing fade of the last cut scene: the HUD and the popup
  // windows come back (not over an NPC menu), and an upgraded story boss
  // reward box opens. Nothing while another cut scene follows.
  void OnStopRevertUI();

 private:
  struct Request {
    GameCutSceneEventData::Ptr row;
    StopCallback onStopped;
    CutSceneMode mode = CutSceneMode::INGAME;
    std::string path;
    std::string targetCuid;
    StartCallback onStarted;
  };

  void OnFinishPlayTimer(Request request);
  std::shared_ptr<MirelVirtualCameraPlayItem> NewItem();
  void StartItem(const std::shared_ptr<MirelVirtualCameraPlayItem>& item, const Request& request);
  void LoadSync(const std::shared_ptr<MirelVirtualCameraPlayItem>& item, const std::string& assetPath,
                const StartCallback& onStarted);
  void LoadAsync(const std::shared_ptr<MirelVirtualCameraPlayItem>& item, const std::string& assetPath,
                 const StartCallback& onStarted);
  void OnLoaded(const std::shared_ptr<MirelVirtualCameraPlayItem>& item, engine::SceneObject* object,
                const StartCallback& onStarted, bool async);
  void OnFailLoad();
  void OnStarted();
  void OnStoped(const GameCutSceneEventData* row);
  void HideUIForStart(const GameCutSceneEventData* row);
  void PlayRelayStart(const std::string& name, StopCallback onStopped);
  void SwitchAudioForStart(const GameCutSceneEventData* row);
  void RevertActorsAtStop();
  static void RevertFogAndLight();
  void RefreshPlayItem(MirelVirtualCameraPlayItem* item);
  engine::CameraBrain* Brain();
  void CancelPendingStart();

  CutSceneMode currentMode = CutSceneMode::INGAME;
  bool hasMode_ = false;
  int optionType = CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI;
  engine::Ref<engine::SceneObject> rootObj;
  bool isHideContents = true;
  std::string relayStartResCutScenePath;
  engine::Ref<engine::CameraBrain> virtualCameraBrain;
  // The virtual camera that was live when the latest play request came.
  engine::Ref<engine::VirtualCamera> activedVirtualCamera;
  std::shared_ptr<MirelVirtualCameraPlayItem> loadingPlayItem_;
  std::shared_ptr<MirelVirtualCameraPlayItem> loadedPlayItem_;
  std::vector<std::int64_t> lstBossClearActor;
  engine::Vector3 controlActorPos;
  engine::Vector3 controlActorRot;
  int onStopSetType = 0;
  int cutSceneActorShowType = 0;
  int cutSceneShowSubActorType = 0;
  bool isUseShowSubActor = false;
  // The delayed start waiting for its fade-out.
  std::shared_ptr<Request> pendingStart_;
  std::uint64_t pendingGeneration_ = 0;
};
