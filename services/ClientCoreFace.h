#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/FaceSlot.h"

namespace engine {
class Behaviour;
class Sprite;
}  // namespace engine

namespace KVNF {
class EcoSystem;
class FieldUpdate;
class PC;
class sc_channel_relaystart_res;
}  // namespace KVNF

enum class AGENTSTATUS : int;

// The game modes of the scene flow.
enum class MirelGameMode : int { Main = 0, Login = 1, SelectCharacter = 2, Loading = 3, Play = 4, None = 5 };

// The server endpoints record of the global state.
struct MirelNetworkSetting {
  std::string SID;                // text form of the field server id
  bool IsLocalServer = false;     // use the local server id
  bool IsLocalGateway = false;    // use the local gateway
  std::string GatewayServerIP;    // replaced by the loopback address with IsLocalGateway
  int GatewayServerPort = 0;
  std::string CommunityServerIP;  // text form of the community server id
};

// The versions record of the build's base version.
struct MirelVersionsRecord {
  int version_protocol = 0;
  int version_resource = 0;
  int client_version = 0;
  int version_binary = 0;
};

// The client core and its scene flow, for the layers below it: the global
// state (MirelHelper), the persistent main scene (routine host, disconnect
// and reconnect screens, exit), the scene loader and its game modes, the
// login flow states, the build's versions, the dimension manager
// (MirelDimensionManager), the local player (MirelPlayer) and the play
// scene (MirelPlayScene). Main thread only.
class ClientCoreFace {
 public:
  static constexpr std::string_view kFaceName = "client core";

  virtual ~ClientCoreFace() = default;

  static ClientCoreFace& Get() { return FaceSlot<ClientCoreFace>::Get(); }

  // ---- global state (MirelHelper) ----
  // RealtimeSinceStartup: the client clock, real (unscaled) seconds since
  // start-up, as the main scene sampled it for this frame.
  virtual float RealtimeSinceStartup() = 0;
  // Now: the client's cached local time (DateTime ticks, kind Local), which
  // the main scene refreshes every half second; none without the core, and
  // the caller reads the wall clock itself.
  virtual std::optional<std::int64_t> NowTicks() = 0;
  // GetGenerateContext: a request context number, the client clock in whole
  // milliseconds, never the same number twice (RequestContextSequence).
  virtual std::int64_t GetGenerateContext() = 0;
  // Set while the client restarts itself / closes; never cleared in a run.
  virtual bool isRestartApp() = 0;
  virtual bool isClosingApp() = 0;
  // MirelHelper.NetworkSetting, and the one value the session writes back
  // into it (the loopback address with IsLocalGateway).
  virtual MirelNetworkSetting NetworkSetting() = 0;
  virtual void SetGatewayServerIP(const std::string& ip) = 0;
  // While set (like isClosingApp) the field drain does nothing.
  virtual bool isRecheckVersion() = 0;
  // True when every static-data table comes from the single "gamedata.db".
  virtual bool isLauncherMode() = 0;
  // The folder of the installed bundles and static-data files; "" before
  // the launcher or the app sets it.
  virtual std::string InstallAssetBundlePath() = 0;
  // "ANDROID", "IOS", "MAC", "WIN64" or "UNKNOWN": the platform's name in
  // the patch files' names.
  virtual std::string GetTargetByRuntimePlatform() = 0;
  // `asset_url` of the versions record of this build; none while the
  // versions file had no record for it.
  virtual std::optional<std::string> CurrentVersionAssetUrl() = 0;
  // The URL made unique per call (the URL, "?" and a hash of the current
  // time), so that no cache answers it.
  virtual std::string GetCurrentTimeURL(std::string_view url) = 0;
  // MirelHelper.CurrentLanguageType (a LanguageType value): each change of
  // the text language.
  virtual void SetCurrentLanguageType(int languageType) = 0;
  virtual bool IsPlayingAds() = 0;
  virtual bool IsNotShowReconnect() = 0;
  // Above 0 once the server has ended the session.
  virtual int ExitReason() = 0;
  virtual void SetAgentStatus(AGENTSTATUS status) = 0;
  // MirelHelper.characterIdText.
  virtual std::string characterIdText() = 0;
  virtual void SetCharacterIdText(const std::string& text) = 0;
  // The lobby view exists; clearing its character-select-in-progress flag.
  virtual bool HasLobbyMain() = 0;
  virtual void ClearLobbySelectPCProgress() = 0;
  virtual std::string gaid() = 0;
  virtual std::string adid() = 0;
  // MirelHelper.EventChangeEcoSystem.
  virtual bool HasEcoSystemListeners() = 0;
  virtual void RaiseChangeEcoSystem(const KVNF::EcoSystem& ecosystem) = 0;
  // MirelHelper.EventChangeHUDCanvasState: the HUD canvas was shown or
  // hidden.
  virtual void RaiseChangeHUDCanvasState(bool isView) = 0;
  // MirelHelper.GetSkillAttributeSprite (a skill's element icon, the default
  // one for any other name) and GetAttributeSprite (the element icon of
  // "fire", "water"/"ice", "wind"/"nature", "light", "dark", "none"; none
  // for other names); none while the icon is not loaded.
  virtual engine::Sprite* GetSkillAttributeSprite(const std::string& attribute) = 0;
  virtual engine::Sprite* GetAttributeSprite(const std::string& elementType) = 0;

  // ---- main scene ----
  // The behaviour of the persistent main scene that hosts the routines of
  // the entry road (they survive scene switches); none without a main scene.
  virtual engine::Behaviour* MainSceneRoutineHost() = 0;
  virtual bool HasMainScene() = 0;
  virtual void DisconnectedGame() = 0;
  virtual void GoToLoginAndSocialLogOut() = 0;
  virtual void SendExitApp(int reason) = 0;
  virtual void ShowReconnect() = 0;
  virtual void HideReconnect() = 0;
  // MirelMainScene.UIMainSceneCanvasRoot: the root of the main scene's own
  // canvases (the loading screen, the message boxes) switched on or off;
  // the photo capture hides it for the captured frame. Nothing without a
  // main scene.
  virtual void SetMainSceneCanvasRootActive(bool active) = 0;
  virtual int VersionsApp() = 0;
  // MirelHelper.CloseApp: the application quits.
  virtual void CloseApp() = 0;

  // ---- loading screen and fade ----
  // UILoadingScreen.FadeIn(none): the loading screen, if shown, goes.
  virtual void FinishLoadingScreen() = 0;
  // The main scene's loading screen exists and is showing
  // (UILoadingScreen.IsEnabled).
  virtual bool IsLoadingScreenShowing() = 0;
  // UILoadingScreen.onFinishLoad of the main scene: `listener` runs each
  // time the loading screen reports loading finished. The token (0 when
  // there is no loading screen) takes it off again.
  virtual std::uint64_t AddLoadingScreenFinishListener(std::function<void()> listener) = 0;
  virtual void RemoveLoadingScreenFinishListener(std::uint64_t token) = 0;
  // UIFadeInOut.CheckPlayMainBGM: calls back at once, or when a running
  // fade-out-only fade ends, with whether main music may start.
  virtual void CheckPlayMainBGM(std::function<void(bool)> onAction) = 0;

  // ---- scene flow ----
  virtual MirelGameMode CurGameMode() = 0;
  virtual void UnLoadScene(MirelGameMode mode) = 0;
  virtual void LoadPlayScene() = 0;
  // MirelMainSceneContext.
  virtual bool IsLoginMode() = 0;
  virtual bool IsLoginStartReadyState() = 0;
  virtual bool IsLoginSelectSocialState() = 0;

  // ---- build and versions ----
  virtual std::optional<MirelVersionsRecord> BaseVersionRecord() = 0;
  virtual std::string AppVersion() = 0;
  virtual int MarketLoginType() = 0;

  // ---- dimensions (MirelDimensionManager) ----
  virtual int GetAbsoluteSlotIndex(int slotIndex) = 0;
  virtual int GetSlotIndexByDimensionKey(int dimension, int slotIndex) = 0;
  virtual bool IsDimensionDataLoaded() = 0;
  virtual void SendRefreshDimensionData() = 0;
  // GetSelectedDimensionKey(), and GetSelectedDimensionData().startSlotIndex;
  // 0 and slot group 0 while no dimension is known.
  virtual std::int32_t GetSelectedDimensionKey() = 0;
  virtual std::int32_t GetSelectedDimensionStartSlotIndex() = 0;

  // ---- local player (MirelPlayer) ----
  virtual std::int64_t PlayerInstanceId() = 0;
  virtual std::string PlayerCountry() = 0;
  virtual std::int64_t WorldChatServerKey() = 0;
  virtual void SetWorldChatServerKey(std::int64_t key) = 0;
  virtual bool TryChangeWorldChatServerKey() = 0;
  virtual void ClearTryChangeWorldChatServerKey() = 0;
  virtual void SetPlayerFloor(int floor) = 0;
  virtual void SetDungeonPlayRemainTime(int floor, std::int64_t timeout) = 0;

  // ---- play scene (MirelPlayScene) ----
  virtual bool HasPlayScene() = 0;
  // The play scene exists and has finished its initialisation.
  virtual bool IsPlaySceneReady() = 0;
  // MirelPlayScene.FadeInPlayScene: the play scene fades in (the relay start
  // has been processed while models loaded behind the loading screen).
  virtual void FadeInPlayScene() = 0;
  // MirelPlayScene._fxCamera: the play scene's effect camera is enabled or
  // disabled; nothing without one.
  virtual void SetFxCameraEnabled(bool enabled) = 0;
  virtual void RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& res) = 0;
  // True when the actor's capsule is loaded (then the caller adds it now);
  // otherwise the play scene has queued the actor and retries it.
  virtual bool CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                       std::int64_t context, std::int64_t timestamp, bool capsuleAdjust) = 0;
  virtual void Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                       std::int64_t timestamp, bool capsuleAdjust) = 0;
  virtual void ApplyFieldUpdate(const KVNF::FieldUpdate& fieldUpdate) = 0;
  virtual void PlayCapsuleBGM() = 0;
  virtual void PlayCapsuleSE() = 0;
  // MirelPlayScene.HideAreaEffect: the ground ranges shown for that actor
  // go (it is removed, dead or asleep); nothing without a play scene.
  virtual void HideAreaEffect(std::int64_t instanceId) = 0;
  // MirelPlayScene.Change1stCamera: the play scene's first-person camera
  // flag turns over; nothing without a play scene.
  virtual void Change1stCamera() = 0;
};
