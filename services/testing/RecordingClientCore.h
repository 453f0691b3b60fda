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
#include "net/connector/records/shared_character.pb.h"
#include "services/ClientCoreFace.h"
#include "services/RequestContextSequence.h"
#include "services/testing/RecordingDouble.h"

// The client core for tests: the queries answer from the public fields,
// the commands are recorded (and the few the core keeps state for change
// the fields as the core would).
class RecordingClientCore : public ClientCoreFace, public RecordingDouble {
 public:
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

  float RealtimeSinceStartup() override {
    return engineClock ? static_cast<float>(engine::Time::realtimeSinceStartup()) : realtime;
  }
  std::optional<std::int64_t> NowTicks() override { return nowTicks; }
  std::int64_t GetGenerateContext() override { return contexts.Next(RealtimeSinceStartup()); }
  bool isRestartApp() override { return restartApp; }
  bool isClosingApp() override { return closingApp; }

  MirelNetworkSetting NetworkSetting() override {
    return networkSetting;
  }
  void SetGatewayServerIP(const std::string& ip) override {
    networkSetting.GatewayServerIP = ip;
  }
  bool isRecheckVersion() override {
    return recheckVersion;
  }
  bool isLauncherMode() override {
    return launcherMode;
  }
  std::string InstallAssetBundlePath() override { return installAssetBundlePath; }
  std::string GetTargetByRuntimePlatform() override { return runtimePlatform; }
  std::optional<std::string> CurrentVersionAssetUrl() override { return assetUrl; }
  std::string GetCurrentTimeURL(std::string_view url) override { return fmt::format("{}?{}", url, ++timeUrls); }
  void SetCurrentLanguageType(int languageType) override { languageTypes.push_back(languageType); }
  bool IsPlayingAds() override {
    return playingAds;
  }
  bool IsNotShowReconnect() override {
    return notShowReconnect;
  }
  int ExitReason() override {
    return exitReason;
  }
  void SetAgentStatus(AGENTSTATUS status) override {
    Note("SetAgentStatus", AgentStatusName(status));
  }
  std::string characterIdText() override {
    return characterId;
  }
  void SetCharacterIdText(const std::string& text) override {
    Note("SetCharacterIdText", text);
  }
  bool HasLobbyMain() override {
    return lobbyMain;
  }
  void ClearLobbySelectPCProgress() override {
    Note("ClearLobbySelectPCProgress");
  }
  std::string gaid() override {
    return {};
  }
  std::string adid() override {
    return {};
  }
  bool HasEcoSystemListeners() override {
    return ecoListeners;
  }
  void RaiseChangeEcoSystem(const KVNF::EcoSystem& /*ecosystem*/) override {
    Note("RaiseChangeEcoSystem");
  }
  void RaiseChangeHUDCanvasState(bool isView) override { Note("RaiseChangeHUDCanvasState", isView); }
  engine::Sprite* GetSkillAttributeSprite(const std::string& attribute) override {
    const auto it = skillAttributeSprites.find(attribute);
    return it == skillAttributeSprites.end() ? nullptr : it->second;
  }
  engine::Sprite* GetAttributeSprite(const std::string& elementType) override {
    const auto it = attributeSprites.find(elementType);
    return it == attributeSprites.end() ? nullptr : it->second;
  }
  engine::Behaviour* MainSceneRoutineHost() override {
    return routineHost;
  }
  bool HasMainScene() override {
    return mainScene;
  }
  void DisconnectedGame() override {
    Note("DisconnectedGame");
  }
  void GoToLoginAndSocialLogOut() override {
    Note("GoToLoginAndSocialLogOut");
  }
  void SendExitApp(int reason) override {
    Note("SendExitApp", reason);
  }
  void ShowReconnect() override {
    Note("ShowReconnect");
  }
  void HideReconnect() override {
    Note("HideReconnect");
  }
  int VersionsApp() override {
    return versionsApp;
  }
  void CloseApp() override { Note("CloseApp"); }
  void FinishLoadingScreen() override { Note("FinishLoadingScreen"); }
  bool IsLoadingScreenShowing() override { return loadingScreenShowing; }
  void CheckPlayMainBGM(std::function<void(bool)> onAction) override {
    Note("CheckPlayMainBGM");
    if (onAction) onAction(true);
  }
  MirelGameMode CurGameMode() override {
    return gameMode;
  }
  void UnLoadScene(MirelGameMode mode) override {
    Note("UnLoadScene", static_cast<int>(mode));
  }
  void LoadPlayScene() override {
    Note("LoadPlayScene");
    if (followSceneLoads) {
      gameMode = MirelGameMode::Play;
      playScene = true;
    }
    if (onLoadPlayScene) onLoadPlayScene();
  }
  bool IsLoginMode() override {
    return loginMode;
  }
  bool IsLoginStartReadyState() override {
    return loginStartReady;
  }
  bool IsLoginSelectSocialState() override {
    return loginSelectSocial;
  }
  std::optional<MirelVersionsRecord> BaseVersionRecord() override {
    return versions;
  }
  std::string AppVersion() override {
    return appVersion;
  }
  int MarketLoginType() override {
    return marketLoginType;
  }
  int GetAbsoluteSlotIndex(int slotIndex) override {
    return slotIndex;
  }
  int GetSlotIndexByDimensionKey(int /*dimension*/, int slotIndex) override {
    return slotIndex;
  }
  bool IsDimensionDataLoaded() override {
    return dimensionLoaded;
  }
  void SendRefreshDimensionData() override {
    Note("SendRefreshDimensionData");
  }
  std::int32_t GetSelectedDimensionKey() override {
    return selectedDimensionKey;
  }
  std::int32_t GetSelectedDimensionStartSlotIndex() override {
    return selectedDimensionStartSlotIndex;
  }
  std::int64_t PlayerInstanceId() override {
    return playerId;
  }
  std::string PlayerCountry() override {
    return playerCountry;
  }
  std::int64_t WorldChatServerKey() override {
    return worldChatServerKey;
  }
  void SetWorldChatServerKey(std::int64_t key) override {
    worldChatServerKey = key;
  }
  bool TryChangeWorldChatServerKey() override {
    return tryChangeWorldKey;
  }
  void ClearTryChangeWorldChatServerKey() override {
    tryChangeWorldKey = false;
    Note("ClearTryChangeWorldChatServerKey");
  }
  void SetPlayerFloor(int floor) override {
    Note("SetPlayerFloor", floor);
  }
  void SetDungeonPlayRemainTime(int floor, std::int64_t timeout) override {
    Note("SetDungeonPlayRemainTime", floor, timeout);
  }
  bool HasPlayScene() override {
    return playScene;
  }
  bool IsPlaySceneReady() override {
    return playSceneReady;
  }
  void FadeInPlayScene() override { Note("FadeInPlayScene"); }
  void SetFxCameraEnabled(bool enabled) override { Note("SetFxCameraEnabled", enabled); }
  void RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& /*res*/) override {
    Note("RemoveWaitAddActorRelayStartRes");
  }
  bool CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& /*ciid*/, std::int64_t /*context*/, std::int64_t /*timestamp*/, bool capsuleAdjust) override {
    Note("CheckCapsuleAndAddActor", pc.id(), cuid, capsuleAdjust);
    return actorCapsulesLoaded.count(cuid) > 0;
  }
  void Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& /*ciid*/, std::int64_t /*timestamp*/, bool capsuleAdjust) override {
    Note("Relaystart_Res_AddActor", pc.id(), cuid, capsuleAdjust);
    if (onRelaystartAddActor) onRelaystartAddActor(pc);
  }
  void ApplyFieldUpdate(const KVNF::FieldUpdate& /*fieldUpdate*/) override {
    Note("ApplyFieldUpdate");
  }
  void Change1stCamera() override { Note("Change1stCamera"); }
  void PlayCapsuleBGM() override {
    Note("PlayCapsuleBGM");
  }
  void PlayCapsuleSE() override {
    Note("PlayCapsuleSE");
  }
};
