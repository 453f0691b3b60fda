/*
 * Gives a client core for running without the application around it: time comes from the engine
 * and system clocks, and nearly everything else is a fixed neutral answer or a command that does
 * nothing. The scene, login and loading queries agree with each other in reporting that nothing is
 * present or in progress. The state written through setters here is the gateway address and the
 * world chat key, which their getters read back. Callers must cope with the null pointers, empty
 * strings and empty optionals returned here.
 */
#include "services/testing/main/EngineClockClientCore.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/Time.h"

// Narrowing to float costs precision as the value grows: from 16384 on, neighbouring floats are
// 1/512 apart, so closely spaced readings can come out equal.
float EngineClockClientCore::RealtimeSinceStartup() {
  return static_cast<float>(engine::Time::realtimeSinceStartup());
}

// Empty rather than zero, so a caller can tell that there is no tick count from a real count of 0.
std::optional<std::int64_t> EngineClockClientCore::NowTicks() {
  return std::nullopt;
}

// Feeds the generator the same narrowed clock reading that RealtimeSinceStartup returns, so two
// calls close together may pass it an equal time.
std::int64_t EngineClockClientCore::GetGenerateContext() {
  return contexts_.Next(static_cast<float>(engine::Time::realtimeSinceStartup()));
}

bool EngineClockClientCore::isRestartApp() {
  return false;
}

bool EngineClockClientCore::isClosingApp() {
  return false;
}

// Returned by value: changing the result doesn't alter the stored setting, and a copy taken
// earlier doesn't see a later SetGatewayServerIP.
MirelNetworkSetting EngineClockClientCore::NetworkSetting() {
  return networkSetting_;
}

// Replaces this one field and keeps the rest of the setting. The text is stored as given, without
// a format check.
void EngineClockClientCore::SetGatewayServerIP(const std::string& ip) {
  networkSetting_.GatewayServerIP = ip;
}

bool EngineClockClientCore::isRecheckVersion() {
  return false;
}

bool EngineClockClientCore::isLauncherMode() {
  return false;
}

std::string EngineClockClientCore::InstallAssetBundlePath() {
  return {};
}

// The same non-empty text on every platform, so paths or keys built from it don't vary with the
// machine running the test.
std::string EngineClockClientCore::GetTargetByRuntimePlatform() {
  return "UNKNOWN";
}

std::optional<std::string> EngineClockClientCore::CurrentVersionAssetUrl() {
  return std::nullopt;
}

// Appends the wall-clock time in microseconds since the clock's epoch, so the address differs
// between calls made at different microseconds. At 1.5 seconds past the epoch, "a/b" becomes
// "a/b?1500000". The question mark is added unconditionally, so `url` must not already carry a
// query.
std::string EngineClockClientCore::GetCurrentTimeURL(std::string_view url) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return fmt::format("{}?{}", url, std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void EngineClockClientCore::SetCurrentLanguageType(int /*languageType*/) {}

bool EngineClockClientCore::IsPlayingAds() {
  return false;
}

bool EngineClockClientCore::IsNotShowReconnect() {
  return false;
}

int EngineClockClientCore::ExitReason() {
  return 0;
}

void EngineClockClientCore::SetAgentStatus(AGENTSTATUS /*status*/) {
}

std::string EngineClockClientCore::characterIdText() {
  return {};
}

// The text is dropped, so characterIdText stays empty after this call.
void EngineClockClientCore::SetCharacterIdText(const std::string& /*text*/) {
}

bool EngineClockClientCore::HasLobbyMain() {
  return false;
}

void EngineClockClientCore::ClearLobbySelectPCProgress() {
}

std::string EngineClockClientCore::gaid() {
  return {};
}

std::string EngineClockClientCore::adid() {
  return {};
}

bool EngineClockClientCore::HasEcoSystemListeners() {
  return false;
}

void EngineClockClientCore::RaiseChangeEcoSystem(const KVNF::EcoSystem& /*ecosystem*/) {
}

// Null matches HasMainScene answering false; a caller must check before starting a routine on it.
engine::Behaviour* EngineClockClientCore::MainSceneRoutineHost() {
  return nullptr;
}

bool EngineClockClientCore::HasMainScene() {
  return false;
}

void EngineClockClientCore::DisconnectedGame() {
}

void EngineClockClientCore::GoToLoginAndSocialLogOut() {
}

void EngineClockClientCore::SendExitApp(int /*reason*/) {
}

void EngineClockClientCore::ShowReconnect() {
}

void EngineClockClientCore::HideReconnect() {
}

void EngineClockClientCore::SetMainSceneCanvasRootActive(bool /*active*/) {
}

int EngineClockClientCore::VersionsApp() {
  return 0;
}

void EngineClockClientCore::CloseApp() {
}

bool EngineClockClientCore::IsLoadingScreenShowing() {
  return false;
}

MirelGameMode EngineClockClientCore::CurGameMode() {
  return MirelGameMode::None;
}

void EngineClockClientCore::UnLoadScene(MirelGameMode /*mode*/) {
}

void EngineClockClientCore::LoadPlayScene() {
}

bool EngineClockClientCore::IsLoginMode() {
  return false;
}

bool EngineClockClientCore::IsLoginStartReadyState() {
  return false;
}

bool EngineClockClientCore::IsLoginSelectSocialState() {
  return false;
}

std::optional<MirelVersionsRecord> EngineClockClientCore::BaseVersionRecord() {
  return std::nullopt;
}

std::string EngineClockClientCore::AppVersion() {
  return {};
}

int EngineClockClientCore::MarketLoginType() {
  return 0;
}

// Slots map to themselves, which fits a selected dimension whose start slot is 0: slot 2 stays 2,
// here and in GetSlotIndexByDimensionKey, whatever the dimension.
int EngineClockClientCore::GetAbsoluteSlotIndex(int slotIndex) {
  return slotIndex;
}

int EngineClockClientCore::GetSlotIndexByDimensionKey(int /*dimension*/, int slotIndex) {
  return slotIndex;
}

// True, unlike the other state queries here, because SendRefreshDimensionData does nothing: code
// waiting for the data would otherwise never go on.
bool EngineClockClientCore::IsDimensionDataLoaded() {
  return true;
}

void EngineClockClientCore::SendRefreshDimensionData() {
}

std::int32_t EngineClockClientCore::GetSelectedDimensionKey() {
  return 0;
}

std::int32_t EngineClockClientCore::GetSelectedDimensionStartSlotIndex() {
  return 0;
}

std::int64_t EngineClockClientCore::PlayerInstanceId() {
  return 0;
}

std::string EngineClockClientCore::PlayerCountry() {
  return {};
}

std::int64_t EngineClockClientCore::WorldChatServerKey() {
  return worldChatServerKey_;
}

void EngineClockClientCore::SetWorldChatServerKey(std::int64_t key) {
  worldChatServerKey_ = key;
}

// Reports that no change took place and leaves the key stored by SetWorldChatServerKey untouched.
bool EngineClockClientCore::TryChangeWorldChatServerKey() {
  return false;
}

void EngineClockClientCore::ClearTryChangeWorldChatServerKey() {
}

void EngineClockClientCore::SetPlayerFloor(int /*floor*/) {
}

void EngineClockClientCore::SetDungeonPlayRemainTime(int /*floor*/, std::int64_t /*timeout*/) {
}

bool EngineClockClientCore::HasPlayScene() {
  return false;
}

bool EngineClockClientCore::IsPlaySceneReady() {
  return false;
}

void EngineClockClientCore::FadeInPlayScene() {}

void EngineClockClientCore::RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& /*res*/) {
}

// False tells the caller that no actor was added; none of the arguments is looked at.
bool EngineClockClientCore::CheckCapsuleAndAddActor(const KVNF::PC& /*pc*/, const std::string& /*cuid*/, const std::string& /*ciid*/, std::int64_t /*context*/, std::int64_t /*timestamp*/, bool /*capsuleAdjust*/) {
  return false;
}

void EngineClockClientCore::Relaystart_Res_AddActor(const KVNF::PC& /*pc*/, const std::string& /*cuid*/, const std::string& /*ciid*/, std::int64_t /*timestamp*/, bool /*capsuleAdjust*/) {
}

void EngineClockClientCore::ApplyFieldUpdate(const KVNF::FieldUpdate& /*fieldUpdate*/) {
}

void EngineClockClientCore::PlayCapsuleBGM() {
}

void EngineClockClientCore::Change1stCamera() {
}

void EngineClockClientCore::PlayCapsuleSE() {
}

void EngineClockClientCore::HideAreaEffect(std::int64_t /*instanceId*/) {
}

void EngineClockClientCore::FinishLoadingScreen() {}

// The listener is discarded and FinishLoadingScreen calls nobody, so work placed in it won't run.
// Every caller gets the token 0, and passing it to the remove method has no effect.
std::uint64_t EngineClockClientCore::AddLoadingScreenFinishListener(std::function<void()> /*listener*/) { return 0; }

void EngineClockClientCore::RemoveLoadingScreenFinishListener(std::uint64_t /*token*/) {}

// Answers true before returning, so whatever the callback uses must be ready before the call. An
// empty callback is skipped, since invoking one throws std::bad_function_call.
void EngineClockClientCore::CheckPlayMainBGM(std::function<void(bool)> onAction) {
  if (onAction) onAction(true);
}

void EngineClockClientCore::RaiseChangeHUDCanvasState(bool /*isView*/) {}

// Null for every attribute, as in GetAttributeSprite, so no image assets are needed; callers must
// accept a missing sprite.
engine::Sprite* EngineClockClientCore::GetSkillAttributeSprite(const std::string& /*attribute*/) {
  return nullptr;
}

engine::Sprite* EngineClockClientCore::GetAttributeSprite(const std::string& /*elementType*/) {
  return nullptr;
}

void EngineClockClientCore::SetFxCameraEnabled(bool /*enabled*/) {}
