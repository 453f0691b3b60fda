#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "net/connector/AgentTypes.h"
#include "services/ClientCoreFace.h"
#include "services/RequestContextSequence.h"
#include "services/testing/RecordingDouble.h"

// The client core for tests: the queries answer from the public fields,
// the commands are recorded (and the few the core keeps state for change
// the fields as the core would).
class RecordingClientCore : public ClientCoreFace, public RecordingDouble {
 public:
  RecordingClientCore();
  ~RecordingClientCore() override;

  // The state the queries answer from.
  // The client clock (a test steps it), the cached local time (DateTime
  // ticks), the lifecycle flags.
  float realtime = 0.0f;
  // When set, the clock reads the engine's real time of the frame instead,
  // as the layers below the core see it without a core.
  bool engineClock = false;
  std::optional<std::int64_t> nowTicks;
  bool restartApp = false, closingApp = false;
  RequestContextSequence contexts;
  MirelNetworkSetting networkSetting;
  std::int64_t worldChatServerKey = 0;
  bool recheckVersion = false, launcherMode = false, playingAds = false, notShowReconnect = false;
  std::string installAssetBundlePath;
  std::string runtimePlatform = "UNKNOWN";  // GetTargetByRuntimePlatform
  std::optional<std::string> assetUrl;  // the versions record's asset URL
  int timeUrls = 0;                     // time URLs made so far (each is unique)
  std::vector<int> languageTypes;  // each text-language change, in order
  int exitReason = 0;
  std::string characterId;
  bool lobbyMain = false, mainScene = false, ecoListeners = false, loadingScreenShowing = false;
  engine::Behaviour* routineHost = nullptr;
  MirelGameMode gameMode = MirelGameMode::None;
  bool loginMode = false, loginStartReady = false, loginSelectSocial = false;
  std::optional<MirelVersionsRecord> versions;
  std::string appVersion = "1.0.0";
  int marketLoginType = 0, versionsApp = 0;
  std::int32_t selectedDimensionKey = 0, selectedDimensionStartSlotIndex = 0;
  bool dimensionLoaded = true;
  std::int64_t playerId = 0;
  std::string playerCountry;
  bool tryChangeWorldKey = false;
  bool playScene = false, playSceneReady = false;
  std::set<std::string> actorCapsulesLoaded;  // capsules whose actors are added at once
  // Scene switches the double follows (a loaded play scene switches the mode).
  bool followSceneLoads = false;
  // Run after the call is recorded, when set: what a test's neighbours do
  // when the play scene loads or the relay start adds an actor.
  std::function<void()> onLoadPlayScene;
  std::function<void(const KVNF::PC& pc)> onRelaystartAddActor;
  // The element icons by name.
  std::map<std::string, engine::Sprite*> skillAttributeSprites, attributeSprites;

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
  void RaiseChangeEcoSystem(const KVNF::EcoSystem& /*ecosystem*/) override;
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
  // Keeps the listeners by token; RaiseLoadingScreenFinish runs them.
  std::uint64_t AddLoadingScreenFinishListener(std::function<void()> listener) override;
  void RemoveLoadingScreenFinishListener(std::uint64_t token) override;
  void RaiseLoadingScreenFinish();
  std::map<std::uint64_t, std::function<void()>> loadingScreenFinishListeners;
  std::uint64_t lastLoadingScreenFinishToken = 0;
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
  int GetSlotIndexByDimensionKey(int /*dimension*/, int slotIndex) override;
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
  void RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& /*res*/) override;
  bool CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& /*ciid*/, std::int64_t /*context*/, std::int64_t /*timestamp*/, bool capsuleAdjust) override;
  void Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& /*ciid*/, std::int64_t /*timestamp*/, bool capsuleAdjust) override;
  void ApplyFieldUpdate(const KVNF::FieldUpdate& /*fieldUpdate*/) override;
  void Change1stCamera() override;
  void PlayCapsuleBGM() override;
  void PlayCapsuleSE() override;
  void HideAreaEffect(std::int64_t instanceId) override;
};
