#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "services/CameraShakeInstance.h"
#include "services/FaceSlot.h"

namespace engine {
class SceneObject;
class Transform;
class Texture2D;
}

struct MirelTouch;
class GameCameraPreset;

// MirelInputAction's input groups.
enum class InputActionGroup : int { Lobby = 0, Prologue = 1, Ingame = 2, PhotoShoot = 3 };

// MirelVirtualCameraTimeLine's modes and play options.
enum class CutSceneMode : int { LOGIN = 0, CREATE_ACTOR = 1, INGAME = 2 };
struct CutSceneOption {
  static constexpr int NONE = 0;
  static constexpr int READ_DATA = 1;
  static constexpr int CONTROL_UI = 2;
};

// Player input, the cameras and the cut-scene timelines: the input action
// maps (MirelInputAction) and the input method's composition, the touch
// d-pad, MirelPlay, the game camera (MirelCamera) and its shaker, the
// screen block, and the cut-scene player (MirelVirtualCameraTimeLine) with
// its skip button. The subsystem starts MirelPlay, clears its camera
// manager and hide registry through its own scene listeners.
// Main thread only.
class InputCameraFace {
 public:
  static constexpr std::string_view kFaceName = "input and camera";

  virtual ~InputCameraFace() = default;

  static InputCameraFace& Get() { return FaceSlot<InputCameraFace>::Get(); }

  // ---- MirelInputAction ----
  // SetInputActiveGroup: the action maps of the groups on or off.
  virtual void SetInputActiveGroup(bool isActive, const std::vector<InputActionGroup>& groups) = 0;
  // SetInputActive: the action maps of the input types on or off.
  virtual void SetInputActive(bool isActive, const std::vector<std::string>& inputTypes) = 0;
  virtual void SetPrologueInput(bool active) = 0;
  // The handler of an action of a map ("Enter" of "Lobby"); an empty one
  // removes it.
  virtual void SetActionHandler(const std::string& map, const std::string& action, std::function<void()> handler) = 0;
  // The input method's pending composition string (empty when none).
  virtual std::string CompositionString() = 0;
  // MirelInputAction.SetBlockAllInput: true saves the maps' states and
  // turns every map but Escape off; false turns them back as saved.
  virtual void SetBlockAllInput(bool block) = 0;
  // MirelTouchDpadControl.SEND_TERM.
  virtual void SetDpadSendTerm(float seconds) = 0;
  // MirelTouchDpadControl.ShortTimeDiable: true blocks the touch d-pad for
  // a short time from now, false lifts the block.
  virtual void SetDpadShortTimeDisable(bool value) = 0;
  // MirelTouchDpadControl.AddHideObject / RemoveHideObject: the panels
  // that, while registered, end and block the touch d-pad (each listed
  // once; a panel registers while it is enabled).
  virtual void AddHideObject(engine::SceneObject* object) = 0;
  virtual void RemoveHideObject(engine::SceneObject* object) = 0;
  // MirelSceneObjectHideControlManager.Add: the object hides while one of
  // its situations is on (`hideStatus` bits: cut scene 4, NPC talk 8); a
  // second registration of the same object is ignored.
  static constexpr int kHideWhileCutSceneOrNpcTalk = 12;
  virtual void AddSceneObjectHideControl(engine::SceneObject* go, int hideStatus, bool isDontDestroy) = 0;
  // MirelSceneObjectHideControlManager.SetStatus: turns one situation of
  // the hide registry on or off (the NPC interaction menu keeps NPC talk,
  // 8, on while it is enabled) and shows or hides the registered objects.
  static constexpr int kHideStatusNpcTalk = 8;
  virtual void SetSceneObjectHideStatus(int statusFlag, bool value) = 0;
  // MirelGameBlock.BlockImage.
  virtual void SetBlockImage(bool block) = 0;
  // MirelPlayCursor: hides the ground move marker.
  virtual void HideMoveCursor() = 0;
  // Pick3DObject.PickTerrainProcessAction: a ground tap at a world point
  // (the local player walks there, or the move marker hides when it is
  // already there).
  virtual void PickTerrainAction(const engine::Vector3& hitPos) = 0;
  // Pick3DObject.PickActorProcess with the actor's pickable object: handled
  // as a tap on that actor (false when it has none or the tap does nothing).
  virtual bool PickActorProcess(std::int64_t actorId, bool isForce) = 0;
  // Pick3DObject.PickTerrainProcess: the ground tap at a world point, at
  // once or, while the player is in a jump, once it lands.
  virtual void PickTerrainProcess(const engine::Vector3& hitPos) = 0;
  // Pick3DObject.PickActorProcess with the pickable object found under the
  // object (the object itself first, then its active descendants depth
  // first); false without one.
  virtual bool PickActorProcessUnder(engine::SceneObject* object, bool isForce) = 0;
  // The release of a tap on the world sprite button found on the object or
  // its parents (OnTouchUp(true)); false without one.
  virtual bool TouchUpSprite(engine::SceneObject* object) = 0;
  // MirelPlayCursor.HideCursorAll: hides every cursor of the play object
  // (nothing without it).
  virtual void HideCursorAll() = 0;
  // MirelPlayCursor.HideSelectCursor: hides the selected actor's marker.
  virtual void HideSelectCursor() = 0;
  // MirelPlayCursor.ShowSelectCursor: the selected actor's marker on the
  // actor (the friend marker for an NPC or party choice, else the enemy's).
  static constexpr int SELECT_ACTOR_TYPE_ENEMY = 0, SELECT_ACTOR_TYPE_NPC = 1, SELECT_ACTOR_TYPE_PARTY = 2;
  virtual void ShowSelectCursor(std::int64_t actorId, int selectActorType) = 0;
  // MirelPlayCursor.ShowSelectCursor of a housing object's pick: the friend
  // marker on the object's transform.
  virtual void ShowSelectCursor(engine::Transform* housingObject) = 0;
  // MirelTouchDpadControl.IsOnDpad: the touch d-pad is moving the player.
  virtual bool IsOnDpad() = 0;
  // MirelPlayCursor.selectCursorActorID: the actor the play cursor has
  // selected (0 without one or without a play object).
  virtual std::int64_t SelectCursorActorID() = 0;
  // MirelMainVirtualCamera.SetAttributeValues(zero body damping, zero aim
  // damping, zero dead zone, no blending) on the game camera's rig, and
  // RevertAttributeValues(false) back to its saved values (nothing
  // without a game camera).
  virtual void SetMainVirtualCameraZeroDamping() = 0;
  virtual void RevertMainVirtualCameraAttributeValues() = 0;
  // MirelMainVirtualCamera.SetMode(Jump, false) while a jump flies, and
  // SetPrevMode(true) when it lands while still in Jump mode (nothing
  // without a game camera).
  virtual void SetMainVirtualCameraJumpMode() = 0;
  virtual void EndMainVirtualCameraJumpMode() = 0;

  // ---- MirelPlay ----
  // The play single instance exists.
  virtual bool HasPlay() = 0;
  // PlayToucheControl.IsCanTouch: the global gate of world touches is open.
  virtual bool IsCanTouch() = 0;
  // MirelPlay.bPCHotkeyMode: the keyboard's hot keys drive play.
  virtual void SetPCHotkeyMode(bool on) = 0;
  // MirelPlay.Instance enabled: the field's touch control takes input;
  // false, and nothing set, without the play object.
  virtual bool IsPlayEnabled() = 0;
  virtual void SetPlayEnabled(bool enabled) = 0;
  // bUseReadyPortal = false.
  virtual void ClearReadyPortal() = 0;
  virtual void SetBattleMode(bool value) = 0;
  // MirelPlay's battle mode; false without the play object.
  virtual bool IsBattleMode() = 0;
  // MirelPlay.attackPauseTime: seconds an attack's hit holds the local
  // player's swing; 0 without the play object.
  virtual float AttackPauseTime() = 0;
  // MirelPlay.NextCapsuleInstance: the instance id of the capsule object a
  // flying move heads for, 0 when none.
  virtual void SetNextCapsuleInstance(std::int32_t instanceId) = 0;

  // ---- MirelCamera ----
  // TryGetGameCamera: its position when it exists.
  virtual std::optional<engine::Vector3> GameCameraPosition() = 0;
  // The yaw of the game camera's stored rotation (what the camera states
  // last gave it), degrees 0 to 360, when it exists.
  virtual std::optional<float> GameCameraYaw() = 0;
  // The game camera's local Euler angles, degrees, when it exists.
  virtual std::optional<engine::Vector3> GameCameraLocalEulerAngles() = 0;
  // MirelCameraState.IsAutoCameraOption: the camera preset's automatic
  // camera option is `value`.
  virtual bool IsAutoCameraOption(int value) = 0;
  virtual void SetGameCameraClipPlanes(float nearPlane, float farPlane) = 0;
  // MirelCamera.FarClipPlane of the play scene's camera manager: the main
  // camera's and the main virtual camera's lens; false (nothing set) when
  // there is no game camera.
  virtual bool SetGameCameraFarClipPlane(float farPlane) = 0;
  // ActiveCamera's projection of a world point to the viewport.
  virtual engine::Vector3 WorldToViewport(const engine::Vector3& world) = 0;
  // The game camera's ray through a screen point (pixels; z ignored); none
  // without the game camera.
  virtual std::optional<engine::Ray> GameCameraScreenPointToRay(const engine::Vector3& screen) = 0;
  // The play scene's touched-screen handler: a mode's own for its time, or
  // (an empty handler) the play touch control's again.
  using TouchedScreenHandler = std::function<void(std::vector<MirelTouch>& touches, bool editerMode)>;
  virtual void SetTouchedScreenHandler(TouchedScreenHandler handler) = 0;
  // The main camera carries a camera shaker, and a (reset) shake for it.
  virtual bool HasCameraShaker() = 0;
  // SetClearCameraLayer: the game camera draws nothing (a full-screen panel
  // covers it); RevertCameraLayer: it draws its layers again. Nothing
  // without a game camera.
  virtual void SetClearCameraLayer() = 0;
  virtual void RevertCameraLayer() = 0;
  // SetCameraLayer: the culling mask saved (RevertCameraLayer brings it
  // back) and only the named layers drawn. Nothing without a game camera.
  virtual void SetCameraLayer(const std::vector<std::string>& layerNames) = 0;
  // CaptureBlurBackGroundImage: one frame of the main camera with the blur
  // pass, read back into the camera's background texture (each capture
  // overwrites it); none without a game camera.
  virtual engine::Texture2D* CaptureBlurBackGroundImage() = 0;
  // The game camera's background texture as the last capture left it,
  // without a new capture; none without a game camera.
  virtual engine::Texture2D* LastBlurBackGroundImage() = 0;
  // The game camera's main camera switched on or off (a full-screen panel
  // drawn over a snapshot of it); nothing without a game camera.
  virtual void SetGameCameraEnabled(bool enabled) = 0;
  // IsCameraLayerEnable: the named layer is in the game camera's culling
  // mask (false without a game camera); SetCameraLayerEnable adds or removes
  // the named layers (nothing without one).
  virtual bool IsCameraLayerEnable(const std::string& layerName) = 0;
  virtual void SetCameraLayerEnable(bool enable, const std::vector<std::string>& layerNames) = 0;
  virtual void Shake(const CameraShakeInstance& shake) = 0;

  // ---- MirelCameraManager ----
  // The content set keys callers switch to.
  static constexpr int CONTENT_SET_KEY_INGAME = 1;
  static constexpr int CONTENT_SET_KEY_ATTENTION = 22;
  static constexpr int CONTENT_SET_KEY_FOLLOW = 23;
  static constexpr int CONTENT_SET_KEY_HOUSING = 21;
  // The NPC close-up's parameters: bool isShow, bool isImmediately, the
  // NPC's std::int64_t instance id and an int camera type.
  static constexpr int CONTENT_SET_KEY_NPC = 25;
  static constexpr int NPC_CAMERA_TYPE_NPC = 0;
  static constexpr int NPC_CAMERA_TYPE_DIRECT_NPC = 1;
  // SetContentSet: the camera of a content set; the parameters go to the
  // state its preset selects (the attention target as a
  // std::shared_ptr<const MirelAttentionCameraTarget>; for the boss follow
  // the followed engine::Ref<engine::Transform>, a float duration and the
  // std::int64_t instance id). The camera change counter of the state
  // entered; 0 without the play camera.
  virtual int SetContentSet(int contentSetKey, bool isChangeCamBlend, std::any p1, std::any p2, std::any p3,
                            std::any p4, std::function<void()> finishEvent) = 0;
  int SetContentSet(int contentSetKey, bool isChangeCamBlend) {
    return SetContentSet(contentSetKey, isChangeCamBlend, {}, {}, {}, {}, nullptr);
  }
  virtual void RevertIngameContentSet() = 0;
  // The world map's camera: entered with SetContentSet of this key, left
  // with SetHideWorldmapCamera when the map's panel hides.
  static constexpr int CONTENT_SET_KEY_WORLDMAP = 18;
  virtual void SetHideWorldmapCamera() = 0;
  // The content set the camera returns to has that key.
  virtual bool IsIngameContentsSetKey(int contentsSetKey) = 0;
  // CurrentContext: the change counter (a temporary camera reverts only
  // while it is still current); 0 without the play camera.
  virtual int CurrentCameraContext() = 0;
  // The current state turns the camera (pitch, yaw) at `speed`, at
  // `distance` (0 keeps the zoom).
  virtual void SetNormalRotateYaw(engine::Vector2 degree, float speed, float distance, int inGameOption) = 0;
  // The yaw of the next camera state (at once when one is current).
  virtual void SetInitYaw(float yaw) = 0;
  // The teleport camera for a teleport's start (0), arrival (1) or end (2).
  virtual void SetTeleportCamera(int status) = 0;
  // MirelCameraManager.AfterUpdate run once at once (the current state, the
  // frustum planes, the camera and the name-plate billboards), as a
  // teleport does before the actor's state changes; nothing without the
  // play camera.
  virtual void CameraAfterUpdate() = 0;
  // The roulette table of `tagID` seen from its betting or (isPlayRoulette)
  // play view, blended or cut; isShow false hands the camera back.
  virtual void SetCasinoRouletteCamera(const std::string& tagID, bool isShow, bool isChangeCamBlend,
                                       bool isPlayRoulette) = 0;
  // The housing camera for private-land editing, or back to the in-game set.
  virtual void SetHousingCamera(bool isOn) = 0;
  // MirelInstantMazeCameraState.SelectActor: the actor the maze camera
  // follows (none: the rig stays where it was dragged).
  virtual void SetInstantMazeSelectActor(std::optional<std::int64_t> actorId) = 0;
  // IsCameraState(CameraMode): a state is current and it is that mode's.
  virtual bool IsCameraState(int mode) = 0;
  // CameraMode.NPC_INTERACTION: the close-up on an NPC the player talks to.
  static constexpr int CAMERA_MODE_NPC_INTERACTION = 2;
  // GetDistRate of the camera manager's current state; none without one.
  virtual std::optional<float> CurrentCameraStateDistRate() = 0;
  // IsBlending of the camera manager's current state; false without one.
  virtual bool IsCameraBlending() = 0;
  // The forced point of view of the camera manager's current state (NONE
  // while none runs, PLAY while it turns the camera, STOPPING while it
  // settles); none without the manager or a current state.
  static constexpr int FORCE_POINT_OF_VIEW_NONE = 0;
  static constexpr int FORCE_POINT_OF_VIEW_PLAY = 1;
  static constexpr int FORCE_POINT_OF_VIEW_STOPPING = 2;
  virtual std::optional<int> CurrentForcePointOfViewState() = 0;
  // The position of the play scene's camera manager (the object it stands
  // on); none without the manager.
  virtual std::optional<engine::Vector3> CameraManagerPosition() = 0;
  // ChangeNextCamera: the next camera preset of the field's set.
  virtual void ChangeNextCamera() = 0;
  // GetCurStateCameraPreset: the current state's camera preset; none
  // without the manager, a state or a preset.
  virtual std::shared_ptr<const GameCameraPreset> CurrentCameraPreset() = 0;

  // ---- MirelVirtualCameraTimeLine ----
  // Play with callbacks (the login scene's use).
  virtual void Play(const std::string& path, CutSceneMode mode, std::function<void()> onStarted,
                    std::function<void()> onStopped) = 0;
  // Play in a capsule; `onStopped` (when set) runs once the cut scene stops.
  virtual void Play(const std::string& path, const std::string& targetCuid, int optionType, CutSceneMode mode,
                    bool isAsyncLoad, std::function<void()> onStopped) = 0;
  // Play a camera view of a conversation page: no target, the HUD's
  // content panels kept, loaded at once; `onStarted` runs at its start.
  virtual void PlayKeepingContents(const std::string& path, int optionType, CutSceneMode mode,
                                   std::function<void()> onStarted) = 0;
  // The path of the cut scene loading or loaded; empty when none.
  virtual std::string CurrentCutScenePath() = 0;
  // PlayCreateActor: activates `cutSceneObject` as the current cut-scene,
  // binds `actors` to its tracks and calls onStarted with the object.
  virtual void PlayCreateActor(engine::SceneObject* cutSceneObject, CutSceneMode mode,
                               std::function<void(engine::SceneObject*)> onStarted,
                               const std::vector<std::int64_t>& actors) = 0;
  // A cut scene is loading or loaded.
  virtual bool IsPlaying() = 0;
  // SetOnStoppedEvent: `onStopped` runs once the loaded cut scene stops
  // (nothing while none is loaded).
  virtual void SetOnStoppedEvent(std::function<void()> onStopped) = 0;
  // Stops the loading and the loaded cut-scene.
  virtual void Stop() = 0;
  // currentMode: the mode of the last play, none before any.
  virtual std::optional<CutSceneMode> CurrentMode() = 0;
  // GotoTimePoint: true when a cut-scene is loaded and has the point, which
  // is then armed with onFinish (every other point disarmed); false, with
  // nothing done, otherwise.
  virtual bool GotoTimePoint(const std::string& name, std::function<void()> onFinish) = 0;
  // Runs and disarms the finish callback of the armed point.
  virtual void StopCurrentGoToTimePoint() = 0;
  // CurPlayableDirector is there, its playable asset is a timeline, the
  // timeline's output tracks, muting one, and rebuilding its graph.
  virtual bool HasPlayableDirector() = 0;
  virtual bool HasTimeline() = 0;
  virtual std::vector<std::string> OutputTrackNames() = 0;
  virtual void SetTrackMuted(const std::string& track, bool muted) = 0;
  virtual void RebuildGraph() = 0;
  // The relay start waits for the cut scene before play start.
  virtual bool IsSyncAfter() = 0;
  virtual void PushPlayRelayStartAfter(const std::string& path) = 0;
  // MirelVirtualCameraTimeLine.PlayRelayStartAfter: once the player's own
  // model is in, the relay start's queued cut scene plays.
  virtual void PlayRelayStartAfter() = 0;
  // MirelCameraManager.Clear: the play camera lets go of its vignette.
  virtual void ClearCameraManager() = 0;
  // MirelVirtualCameraSkip.ShowCutSceneSkip.
  virtual void ShowCutSceneSkip(bool show) = 0;

  // ---- MirelCameraManager (default instance) ----
  // CameraMode.PORTRAIT and MirelCameraManager.CONTENT_SET_KEY_PORTRAIT.
  static constexpr int CAMERA_MODE_PORTRAIT = 8;
  static constexpr int CONTENT_SET_KEY_PORTRAIT = 24;
  // The play camera manager exists.
  virtual bool HasCameraManager() = 0;
  // MirelCameraManager.IsUpdateEnable: the manager's per-frame updates on
  // or off; nothing without the manager.
  virtual void SetCameraUpdateEnable(bool value) = 0;
  // MirelVirtualCameraTimeLine.AddUserInfo: a player's server actor state,
  // which the cut-scene skip of a party reads.
  virtual void AddUserInfo(std::int64_t aid, int serverActorState) = 0;
  // MirelVirtualCameraTimeLine.SetStopAudioActive: the sound layers back
  // as after a cut scene (every layer when forced).
  virtual void SetStopAudioActive(bool isForceInitialize) = 0;
  // MirelVirtualCameraTimeLine.IsBossClearActor: the playing cut scene
  // binds the actor (an id above 0) to one of its boss-clear streams.
  virtual bool IsBossClearActor(std::int64_t instanceId) = 0;

  // MirelCameraManager.PlayVignetteEffect / StopVignetteEffect: the
  // screen-edge effect "fx/{path}.template" on the play camera (a newer
  // one replaces it); the stop fades it out. Nothing without the play
  // camera manager.
  virtual void PlayVignetteEffect(const std::string& path) = 0;
  virtual void StopVignetteEffect(const std::string& path) = 0;
};
