#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/ClientCoreFace.h"
#include "services/SceneLifecycle.h"

class MirelMainScene;

// The session's view of the client core, backed by the core itself: the
// global state is MirelHelper's (the network setting included: reads and
// the gateway address the session writes go to MirelHelper::NetworkSetting,
// so there is one truth), the main scene is MirelHelper::mirelMainScene, the
// game modes are SceneLoader's, the login states the main scene context's,
// the player MirelPlayer, the dimensions MirelDimensionManager, the
// versions RemoteVersions' record of this build. With no main scene the
// main-scene operations do nothing (and log why).
//
// The core's own single-instance manager, the dimension manager, is made
// when the main scene starts (a main-scene listener of this object).
//
// Without the play scene's library the play-scene operations answer as if
// there were no play scene; that library derives from this class and
// overrides them.
class CoreSessionServices : public ClientCoreFace {
 public:
  CoreSessionServices();

  // ---- global state ----
  float RealtimeSinceStartup() override;
  std::optional<std::int64_t> NowTicks() override;
  std::int64_t GetGenerateContext() override;
  bool isRestartApp() override;
  bool isClosingApp() override;
  MirelNetworkSetting NetworkSetting() override;
  void SetGatewayServerIP(const std::string& ip) override;
  bool isRecheckVersion() override;
  bool isLauncherMode() override;
  std::string InstallAssetBundlePath() override;
  std::string GetTargetByRuntimePlatform() override;
  std::optional<std::string> CurrentVersionAssetUrl() override;
  std::string GetCurrentTimeURL(std::string_view url) override;
  void SetCurrentLanguageType(int languageType) override;
  bool IsPlayingAds() override;
  bool IsNotShowReconnect() override;
  int ExitReason() override;
  void SetAgentStatus(AGENTSTATUS status) override;
  std::string characterIdText() override;
  void SetCharacterIdText(const std::string& text) override;
  bool HasLobbyMain() override;
  void ClearLobbySelectPCProgress() override;
  std::string gaid() override;
  std::string adid() override;
  bool HasEcoSystemListeners() override;
  void RaiseChangeEcoSystem(const KVNF::EcoSystem& ecosystem) override;
  void RaiseChangeHUDCanvasState(bool isView) override;
  engine::Sprite* GetSkillAttributeSprite(const std::string& attribute) override;
  engine::Sprite* GetAttributeSprite(const std::string& elementType) override;

  // ---- main scene ----
  engine::Behaviour* MainSceneRoutineHost() override;
  bool HasMainScene() override;
  void DisconnectedGame() override;
  void GoToLoginAndSocialLogOut() override;
  void SendExitApp(int reason) override;
  void ShowReconnect() override;
  void HideReconnect() override;
  void SetMainSceneCanvasRootActive(bool active) override;
  int VersionsApp() override;
  void CloseApp() override;

  // ---- loading screen and fade ----
  // The main scene's loading screen fades in (goes), when there is one.
  void FinishLoadingScreen() override;
  std::uint64_t AddLoadingScreenFinishListener(std::function<void()> listener) override;
  void RemoveLoadingScreenFinishListener(std::uint64_t token) override;
  bool IsLoadingScreenShowing() override;
  // The main scene holds no full-screen fade: main music may start at once.
  void CheckPlayMainBGM(std::function<void(bool)> onAction) override;

  // ---- scene flow ----
  MirelGameMode CurGameMode() override;
  void UnLoadScene(MirelGameMode mode) override;
  // Switches to game mode Play (loads the play scene).
  void LoadPlayScene() override;
  bool IsLoginMode() override;
  bool IsLoginStartReadyState() override;
  bool IsLoginSelectSocialState() override;

  // ---- build and versions ----
  std::optional<MirelVersionsRecord> BaseVersionRecord() override;
  // The build's main version text.
  std::string AppVersion() override;
  int MarketLoginType() override;

  // ---- dimensions ----
  int GetAbsoluteSlotIndex(int slotIndex) override;
  int GetSlotIndexByDimensionKey(int dimension, int slotIndex) override;
  bool IsDimensionDataLoaded() override;
  void SendRefreshDimensionData() override;
  std::int32_t GetSelectedDimensionKey() override;
  std::int32_t GetSelectedDimensionStartSlotIndex() override;

  // ---- local player ----
  std::int64_t PlayerInstanceId() override;
  std::string PlayerCountry() override;
  std::int64_t WorldChatServerKey() override;
  void SetWorldChatServerKey(std::int64_t key) override;
  bool TryChangeWorldChatServerKey() override;
  void ClearTryChangeWorldChatServerKey() override;
  void SetPlayerFloor(int floor) override;
  void SetDungeonPlayRemainTime(int floor, std::int64_t timeout) override;

  // ---- play scene ----
  bool HasPlayScene() override;
  bool IsPlaySceneReady() override;
  void FadeInPlayScene() override;
  void SetFxCameraEnabled(bool enabled) override;
  void RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& res) override;
  bool CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                               std::int64_t context, std::int64_t timestamp, bool capsuleAdjust) override;
  void Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                               std::int64_t timestamp, bool capsuleAdjust) override;
  void ApplyFieldUpdate(const KVNF::FieldUpdate& fieldUpdate) override;
  void PlayCapsuleBGM() override;
  void Change1stCamera() override {}
  void PlayCapsuleSE() override;
  // Without a play scene there are no area effects to hide.
  void HideAreaEffect(std::int64_t) override {}

 protected:
  // The live main scene, or none.
  static MirelMainScene* MainScene();

 private:
  SceneLifecycle::Subscription mainScene_;
};
