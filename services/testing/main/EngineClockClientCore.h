#pragma once

#include "services/ClientCoreFace.h"
#include "services/RequestContextSequence.h"

// The client core as the layers below it see it in their own tests, which
// build no core: no main scene, no play scene, no lobby, game mode None, no
// versions; the network setting and the world chat key keep what is set on
// them; dimensions map slots unchanged. The clock reads the engine's real
// time of the frame, there is no cached local time, and the app neither
// restarts nor closes. No install folder, no launcher mode, platform
// "UNKNOWN", no versions record (so no asset URL), no loading screen; time
// URLs carry the wall clock. The test main provides it for the whole test
// program; a test that needs more provides its own double for its life.
class EngineClockClientCore final : public ClientCoreFace {
 public:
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

  void FinishLoadingScreen() override;
  bool IsLoadingScreenShowing() override;
  std::uint64_t AddLoadingScreenFinishListener(std::function<void()> listener) override;
  void RemoveLoadingScreenFinishListener(std::uint64_t token) override;
  void CheckPlayMainBGM(std::function<void(bool)> onAction) override;

  MirelGameMode CurGameMode() override;
  void UnLoadScene(MirelGameMode mode) override;
  void LoadPlayScene() override;
  bool IsLoginMode() override;
  bool IsLoginStartReadyState() override;
  bool IsLoginSelectSocialState() override;

  std::optional<MirelVersionsRecord> BaseVersionRecord() override;
  std::string AppVersion() override;
  int MarketLoginType() override;

  int GetAbsoluteSlotIndex(int slotIndex) override;
  int GetSlotIndexByDimensionKey(int dimension, int slotIndex) override;
  bool IsDimensionDataLoaded() override;
  void SendRefreshDimensionData() override;
  std::int32_t GetSelectedDimensionKey() override;
  std::int32_t GetSelectedDimensionStartSlotIndex() override;

  std::int64_t PlayerInstanceId() override;
  std::string PlayerCountry() override;
  std::int64_t WorldChatServerKey() override;
  void SetWorldChatServerKey(std::int64_t key) override;
  bool TryChangeWorldChatServerKey() override;
  void ClearTryChangeWorldChatServerKey() override;
  void SetPlayerFloor(int floor) override;
  void SetDungeonPlayRemainTime(int floor, std::int64_t timeout) override;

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
  void Change1stCamera() override;
  void PlayCapsuleSE() override;
  void HideAreaEffect(std::int64_t instanceId) override;

 private:
  MirelNetworkSetting networkSetting_;
  std::int64_t worldChatServerKey_ = 0;
  RequestContextSequence contexts_;
};
