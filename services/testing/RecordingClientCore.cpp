/*
 * Answers the client core's queries from public fields and logs most commands through `Note`, so a
 * test sets up the state, runs the code and then reads the log. A few setters write their value to
 * a field and leave no log entry, such as the gateway address, the language type and the world
 * chat key. Loading-screen listeners are held by token and run when the test raises the event. Two
 * hooks let a test act inside the play scene load and the relay-start add.
 */
#include "services/testing/RecordingClientCore.h"

#include "net/connector/records/shared_character.pb.h"

RecordingClientCore::RecordingClientCore() = default;
RecordingClientCore::~RecordingClientCore() = default;

float RecordingClientCore::RealtimeSinceStartup() {
  // `realtime` stands still until the test changes it; with `engineClock` set, that field is
  // ignored.
  return engineClock ? static_cast<float>(engine::Time::realtimeSinceStartup()) : realtime;
}

std::optional<std::int64_t> RecordingClientCore::NowTicks() { return nowTicks; }

// Takes the time through RealtimeSinceStartup, so the contexts follow whichever clock
// `engineClock` selects.
std::int64_t RecordingClientCore::GetGenerateContext() { return contexts.Next(RealtimeSinceStartup()); }

bool RecordingClientCore::isRestartApp() { return restartApp; }

bool RecordingClientCore::isClosingApp() { return closingApp; }

MirelNetworkSetting RecordingClientCore::NetworkSetting() { return networkSetting; }

// NetworkSetting returns by value, so a setting fetched before this call does not pick up the new
// address.
void RecordingClientCore::SetGatewayServerIP(const std::string& ip) { networkSetting.GatewayServerIP = ip; }

bool RecordingClientCore::isRecheckVersion() { return recheckVersion; }

bool RecordingClientCore::isLauncherMode() { return launcherMode; }

std::string RecordingClientCore::InstallAssetBundlePath() { return installAssetBundlePath; }

std::string RecordingClientCore::GetTargetByRuntimePlatform() { return runtimePlatform; }

std::optional<std::string> RecordingClientCore::CurrentVersionAssetUrl() { return assetUrl; }

std::string RecordingClientCore::GetCurrentTimeURL(std::string_view url) {
  // The counter rises before it is used and is shared by all addresses: on a fresh double, "a"
  // gives "a?1" and then "b" gives "b?2". No real time goes in, which keeps the results
  // repeatable.
  return fmt::format("{}?{}", url, ++timeUrls);
}

void RecordingClientCore::SetCurrentLanguageType(int languageType) { languageTypes.push_back(languageType); }

bool RecordingClientCore::IsPlayingAds() { return playingAds; }

bool RecordingClientCore::IsNotShowReconnect() { return notShowReconnect; }

int RecordingClientCore::ExitReason() { return exitReason; }

void RecordingClientCore::SetAgentStatus(AGENTSTATUS status) { Note("SetAgentStatus", AgentStatusName(status)); }

std::string RecordingClientCore::characterIdText() { return characterId; }

void RecordingClientCore::SetCharacterIdText(const std::string& text) { Note("SetCharacterIdText", text); }

bool RecordingClientCore::HasLobbyMain() { return lobbyMain; }

void RecordingClientCore::ClearLobbySelectPCProgress() { Note("ClearLobbySelectPCProgress"); }

std::string RecordingClientCore::gaid() { return {}; }

std::string RecordingClientCore::adid() { return {}; }

bool RecordingClientCore::HasEcoSystemListeners() { return ecoListeners; }

void RecordingClientCore::RaiseChangeEcoSystem(const KVNF::EcoSystem& /*ecosystem*/) { Note("RaiseChangeEcoSystem"); }

void RecordingClientCore::RaiseChangeHUDCanvasState(bool isView) { Note("RaiseChangeHUDCanvasState", isView); }

engine::Sprite* RecordingClientCore::GetSkillAttributeSprite(const std::string& attribute) {
  const auto it = skillAttributeSprites.find(attribute);
  // An unknown name answers null and adds nothing to the map. The skill icons and the plain
  // attribute icons are separate maps, so a name set in one is not found through the other.
  return it == skillAttributeSprites.end() ? nullptr : it->second;
}

engine::Sprite* RecordingClientCore::GetAttributeSprite(const std::string& elementType) {
  const auto it = attributeSprites.find(elementType);
  return it == attributeSprites.end() ? nullptr : it->second;
}

engine::Behaviour* RecordingClientCore::MainSceneRoutineHost() { return routineHost; }

bool RecordingClientCore::HasMainScene() { return mainScene; }

void RecordingClientCore::DisconnectedGame() { Note("DisconnectedGame"); }

void RecordingClientCore::GoToLoginAndSocialLogOut() { Note("GoToLoginAndSocialLogOut"); }

void RecordingClientCore::SendExitApp(int reason) { Note("SendExitApp", reason); }

void RecordingClientCore::ShowReconnect() { Note("ShowReconnect"); }

void RecordingClientCore::HideReconnect() { Note("HideReconnect"); }
void RecordingClientCore::SetMainSceneCanvasRootActive(bool active) { Note("SetMainSceneCanvasRootActive", active); }

int RecordingClientCore::VersionsApp() { return versionsApp; }

void RecordingClientCore::CloseApp() { Note("CloseApp"); }

// Only logged: `loadingScreenShowing` keeps its value and no listener runs. A test that wants the
// finish to take effect clears the flag and calls RaiseLoadingScreenFinish.
void RecordingClientCore::FinishLoadingScreen() { Note("FinishLoadingScreen"); }

bool RecordingClientCore::IsLoadingScreenShowing() { return loadingScreenShowing; }

std::uint64_t RecordingClientCore::AddLoadingScreenFinishListener(std::function<void()> listener) {
  // Counting up before use makes the first token 1, and a removed token is not handed out again,
  // so a late removal cannot hit a newer listener. An empty listener gets a token too and is
  // skipped when the event is raised.
  const std::uint64_t token = ++lastLoadingScreenFinishToken;
  loadingScreenFinishListeners[token] = std::move(listener);
  return token;
}

void RecordingClientCore::RemoveLoadingScreenFinishListener(std::uint64_t token) {
  loadingScreenFinishListeners.erase(token);
}

void RecordingClientCore::RaiseLoadingScreenFinish() {
  // Works on a copy because a listener may add or remove listeners while it runs, which could
  // invalidate the loop over the live map. With tokens 1 and 2, if listener 1 removes 2, listener
  // 2 still runs this time but not on the next raise; one added during the round waits for the
  // next. Tokens ascend, so the order is that of registration, and listeners stay registered after
  // running.
  const auto listeners = loadingScreenFinishListeners;
  for (const auto& [token, listener] : listeners) {
    if (listener) listener();
  }
}

void RecordingClientCore::CheckPlayMainBGM(std::function<void(bool)> onAction) {
  Note("CheckPlayMainBGM");
  // The answer arrives before this call returns, and it is true every time, so the caller must be
  // ready for its callback to run at once.
  if (onAction) onAction(true);
}

MirelGameMode RecordingClientCore::CurGameMode() { return gameMode; }

void RecordingClientCore::UnLoadScene(MirelGameMode mode) { Note("UnLoadScene", static_cast<int>(mode)); }

void RecordingClientCore::LoadPlayScene() {
  Note("LoadPlayScene");
  // Without this flag the load is only logged and the mode stays as the test set it.
  // `playSceneReady` is left alone in both cases, so IsPlaySceneReady needs its own setup.
  if (followSceneLoads) {
    gameMode = MirelGameMode::Play;
    playScene = true;
  }
  // Runs last so that the hook already sees the new mode and HasPlayScene true when the load is
  // followed.
  if (onLoadPlayScene) onLoadPlayScene();
}

bool RecordingClientCore::IsLoginMode() { return loginMode; }

bool RecordingClientCore::IsLoginStartReadyState() { return loginStartReady; }

bool RecordingClientCore::IsLoginSelectSocialState() { return loginSelectSocial; }

std::optional<MirelVersionsRecord> RecordingClientCore::BaseVersionRecord() { return versions; }

std::string RecordingClientCore::AppVersion() { return appVersion; }

int RecordingClientCore::MarketLoginType() { return marketLoginType; }

int RecordingClientCore::GetAbsoluteSlotIndex(int slotIndex) { return slotIndex; }

// Slots map to themselves and the dimension is ignored, so slot 3 stays 3 for any dimension key.
int RecordingClientCore::GetSlotIndexByDimensionKey(int /*dimension*/, int slotIndex) { return slotIndex; }

bool RecordingClientCore::IsDimensionDataLoaded() { return dimensionLoaded; }

void RecordingClientCore::SendRefreshDimensionData() { Note("SendRefreshDimensionData"); }

std::int32_t RecordingClientCore::GetSelectedDimensionKey() { return selectedDimensionKey; }

std::int32_t RecordingClientCore::GetSelectedDimensionStartSlotIndex() { return selectedDimensionStartSlotIndex; }

std::int64_t RecordingClientCore::PlayerInstanceId() { return playerId; }

std::string RecordingClientCore::PlayerCountry() { return playerCountry; }

std::int64_t RecordingClientCore::WorldChatServerKey() { return worldChatServerKey; }

void RecordingClientCore::SetWorldChatServerKey(std::int64_t key) { worldChatServerKey = key; }

bool RecordingClientCore::TryChangeWorldChatServerKey() { return tryChangeWorldKey; }

void RecordingClientCore::ClearTryChangeWorldChatServerKey() {
  // Clears the flag as well as logging, so the next TryChangeWorldChatServerKey answers false
  // until the test sets it again.
  tryChangeWorldKey = false;
  Note("ClearTryChangeWorldChatServerKey");
}

void RecordingClientCore::SetPlayerFloor(int floor) { Note("SetPlayerFloor", floor); }

void RecordingClientCore::SetDungeonPlayRemainTime(int floor, std::int64_t timeout) {
  Note("SetDungeonPlayRemainTime", floor, timeout);
}

bool RecordingClientCore::HasPlayScene() { return playScene; }

bool RecordingClientCore::IsPlaySceneReady() { return playSceneReady; }

void RecordingClientCore::FadeInPlayScene() { Note("FadeInPlayScene"); }

void RecordingClientCore::SetFxCameraEnabled(bool enabled) { Note("SetFxCameraEnabled", enabled); }

void RecordingClientCore::RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& /*res*/) {
  Note("RemoveWaitAddActorRelayStartRes");
}

bool RecordingClientCore::CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid,
                                                  const std::string& /*ciid*/, std::int64_t /*context*/,
                                                  std::int64_t /*timestamp*/, bool capsuleAdjust) {
  Note("CheckCapsuleAndAddActor", pc.id(), cuid, capsuleAdjust);
  // Nothing is added here; the answer is true only for a capsule id the test put in
  // `actorCapsulesLoaded`. The default empty set makes every check answer false, and the call is
  // logged either way.
  return actorCapsulesLoaded.count(cuid) > 0;
}

void RecordingClientCore::Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid,
                                                  const std::string& /*ciid*/, std::int64_t /*timestamp*/,
                                                  bool capsuleAdjust) {
  Note("Relaystart_Res_AddActor", pc.id(), cuid, capsuleAdjust);
  // The hook receives the caller's record by reference, so a test that needs it after the call
  // should copy it.
  if (onRelaystartAddActor) onRelaystartAddActor(pc);
}

void RecordingClientCore::ApplyFieldUpdate(const KVNF::FieldUpdate& /*fieldUpdate*/) { Note("ApplyFieldUpdate"); }

void RecordingClientCore::Change1stCamera() { Note("Change1stCamera"); }

void RecordingClientCore::PlayCapsuleBGM() { Note("PlayCapsuleBGM"); }

void RecordingClientCore::PlayCapsuleSE() { Note("PlayCapsuleSE"); }
void RecordingClientCore::HideAreaEffect(std::int64_t instanceId) { Note("HideAreaEffect", instanceId); }
