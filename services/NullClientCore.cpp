/*
 * Answers questions about the application, its scenes and its player when no client core runs.
 * Most commands are dropped and most replies are fixed, but time, request contexts and
 * time-stamped addresses are really computed. The gateway address and the world chat server key
 * are kept in members and can be read back through NetworkSetting and WorldChatServerKey. Apart
 * from Null(), each method calls absent_.Note() first.
 */
#include "services/NullClientCore.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/Time.h"

// Since one instance serves all callers, the stored gateway address and chat key are shared
// between them for the rest of the program.
ClientCoreFace& ClientCoreFace::Null() {
  static NullClientCore instance;
  return instance;
}

// The real engine clock is used, narrowed to float. Precision falls as time passes: from 131072
// seconds on, neighbouring float values lie 1/64 second apart.
float NullClientCore::RealtimeSinceStartup() {
  absent_.Note();
  return static_cast<float>(engine::Time::realtimeSinceStartup());
}

// There is no tick count to give, and an empty optional prevents a 0 from being taken for a real
// time.
std::optional<std::int64_t> NullClientCore::NowTicks() {
  absent_.Note();
  return std::nullopt;
}

// Contexts still come from contexts_, fed with the same float time as RealtimeSinceStartup, so a
// caller gets a generated number and not a constant.
std::int64_t NullClientCore::GetGenerateContext() {
  absent_.Note();
  return contexts_.Next(static_cast<float>(engine::Time::realtimeSinceStartup()));
}

bool NullClientCore::isRestartApp() {
  absent_.Note();
  return false;
}

bool NullClientCore::isClosingApp() {
  absent_.Note();
  return false;
}

// Returns a copy, so changing the result does not alter the stored setting; SetGatewayServerIP is
// the way to do that.
MirelNetworkSetting NullClientCore::NetworkSetting() {
  absent_.Note();
  return networkSetting_;
}

void NullClientCore::SetGatewayServerIP(const std::string& ip) {
  absent_.Note();
  networkSetting_.GatewayServerIP = ip;
}

bool NullClientCore::isRecheckVersion() {
  absent_.Note();
  return false;
}

bool NullClientCore::isLauncherMode() {
  absent_.Note();
  return false;
}

std::string NullClientCore::InstallAssetBundlePath() {
  absent_.Note();
  return {};
}

// The text is not empty, so a caller that builds a path from it gets a part named UNKNOWN.
std::string NullClientCore::GetTargetByRuntimePlatform() {
  absent_.Note();
  return "UNKNOWN";
}

std::optional<std::string> NullClientCore::CurrentVersionAssetUrl() {
  absent_.Note();
  return std::nullopt;
}

// Adds a '?' and the microseconds since the system clock's epoch, so calls at different times give
// different addresses. With the clock at 1700000000 seconds, "list.json" becomes
// "list.json?1700000000000000". The url should come without a query, as the '?' is added in every
// case.
std::string NullClientCore::GetCurrentTimeURL(std::string_view url) {
  absent_.Note();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return fmt::format("{}?{}", url, std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void NullClientCore::SetCurrentLanguageType(int /*languageType*/) { absent_.Note(); }

bool NullClientCore::IsPlayingAds() {
  absent_.Note();
  return false;
}

bool NullClientCore::IsNotShowReconnect() {
  absent_.Note();
  return false;
}

int NullClientCore::ExitReason() {
  absent_.Note();
  return 0;
}

void NullClientCore::SetAgentStatus(AGENTSTATUS /*status*/) {
  absent_.Note();
}

std::string NullClientCore::characterIdText() {
  absent_.Note();
  return {};
}

// Unlike the gateway address, this text is not stored: characterIdText stays empty afterwards.
void NullClientCore::SetCharacterIdText(const std::string& /*text*/) {
  absent_.Note();
}

bool NullClientCore::HasLobbyMain() {
  absent_.Note();
  return false;
}

void NullClientCore::ClearLobbySelectPCProgress() {
  absent_.Note();
}

std::string NullClientCore::gaid() {
  absent_.Note();
  return {};
}

std::string NullClientCore::adid() {
  absent_.Note();
  return {};
}

bool NullClientCore::HasEcoSystemListeners() {
  absent_.Note();
  return false;
}

void NullClientCore::RaiseChangeEcoSystem(const KVNF::EcoSystem& /*ecosystem*/) {
  absent_.Note();
}

// No behaviour exists to run routines on. HasMainScene says the same as a bool, so callers can
// check before asking for the host.
engine::Behaviour* NullClientCore::MainSceneRoutineHost() {
  absent_.Note();
  return nullptr;
}

bool NullClientCore::HasMainScene() {
  absent_.Note();
  return false;
}

void NullClientCore::DisconnectedGame() {
  absent_.Note();
}

void NullClientCore::GoToLoginAndSocialLogOut() {
  absent_.Note();
}

void NullClientCore::SendExitApp(int /*reason*/) {
  absent_.Note();
}

void NullClientCore::ShowReconnect() {
  absent_.Note();
}

void NullClientCore::HideReconnect() {
  absent_.Note();
}

int NullClientCore::VersionsApp() {
  absent_.Note();
  return 0;
}

// Returns to the caller without ending the process, so code after the call still runs.
void NullClientCore::CloseApp() {
  absent_.Note();
}

bool NullClientCore::IsLoadingScreenShowing() {
  absent_.Note();
  return false;
}

// Remains None whatever LoadPlayScene or UnLoadScene are asked to do.
MirelGameMode NullClientCore::CurGameMode() {
  absent_.Note();
  return MirelGameMode::None;
}

void NullClientCore::UnLoadScene(MirelGameMode /*mode*/) {
  absent_.Note();
}

void NullClientCore::LoadPlayScene() {
  absent_.Note();
}

bool NullClientCore::IsLoginMode() {
  absent_.Note();
  return false;
}

bool NullClientCore::IsLoginStartReadyState() {
  absent_.Note();
  return false;
}

bool NullClientCore::IsLoginSelectSocialState() {
  absent_.Note();
  return false;
}

std::optional<MirelVersionsRecord> NullClientCore::BaseVersionRecord() {
  absent_.Note();
  return std::nullopt;
}

std::string NullClientCore::AppVersion() {
  absent_.Note();
  return {};
}

int NullClientCore::MarketLoginType() {
  absent_.Note();
  return 0;
}

// Slot indices pass through unchanged: 3 stays 3. This fits GetSelectedDimensionStartSlotIndex,
// whose 0 shifts no index when added. GetSlotIndexByDimensionKey also returns its slotIndex and
// ignores the dimension.
int NullClientCore::GetAbsoluteSlotIndex(int slotIndex) {
  absent_.Note();
  return slotIndex;
}

int NullClientCore::GetSlotIndexByDimensionKey(int /*dimension*/, int slotIndex) {
  absent_.Note();
  return slotIndex;
}

// The one query in this class that answers true. A caller that waits for dimension data can go on,
// whereas false would hold it up for good, as SendRefreshDimensionData requests nothing.
bool NullClientCore::IsDimensionDataLoaded() {
  absent_.Note();
  return true;
}

void NullClientCore::SendRefreshDimensionData() {
  absent_.Note();
}

std::int32_t NullClientCore::GetSelectedDimensionKey() {
  absent_.Note();
  return 0;
}

std::int32_t NullClientCore::GetSelectedDimensionStartSlotIndex() {
  absent_.Note();
  return 0;
}

// Gives 0 for "no player", whereas NullActors::ControlActorId gives -1, so the two replies must
// not be compared with each other.
std::int64_t NullClientCore::PlayerInstanceId() {
  absent_.Note();
  return 0;
}

std::string NullClientCore::PlayerCountry() {
  absent_.Note();
  return {};
}

std::int64_t NullClientCore::WorldChatServerKey() {
  absent_.Note();
  return worldChatServerKey_;
}

// Really stored: after a call with 7, WorldChatServerKey returns 7. TryChangeWorldChatServerKey
// stays false all the same.
void NullClientCore::SetWorldChatServerKey(std::int64_t key) {
  absent_.Note();
  worldChatServerKey_ = key;
}

bool NullClientCore::TryChangeWorldChatServerKey() {
  absent_.Note();
  return false;
}

void NullClientCore::ClearTryChangeWorldChatServerKey() {
  absent_.Note();
}

void NullClientCore::SetPlayerFloor(int /*floor*/) {
  absent_.Note();
}

void NullClientCore::SetDungeonPlayRemainTime(int /*floor*/, std::int64_t /*timeout*/) {
  absent_.Note();
}

bool NullClientCore::HasPlayScene() {
  absent_.Note();
  return false;
}

bool NullClientCore::IsPlaySceneReady() {
  absent_.Note();
  return false;
}

void NullClientCore::FadeInPlayScene() { absent_.Note(); }

void NullClientCore::RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& /*res*/) {
  absent_.Note();
}

// False reports that no actor was added; the packet is not kept for a later try.
bool NullClientCore::CheckCapsuleAndAddActor(const KVNF::PC& /*pc*/, const std::string& /*cuid*/, const std::string& /*ciid*/, std::int64_t /*context*/, std::int64_t /*timestamp*/, bool /*capsuleAdjust*/) {
  absent_.Note();
  return false;
}

void NullClientCore::Relaystart_Res_AddActor(const KVNF::PC& /*pc*/, const std::string& /*cuid*/, const std::string& /*ciid*/, std::int64_t /*timestamp*/, bool /*capsuleAdjust*/) {
  absent_.Note();
}

void NullClientCore::ApplyFieldUpdate(const KVNF::FieldUpdate& /*fieldUpdate*/) {
  absent_.Note();
}

void NullClientCore::PlayCapsuleBGM() {
  absent_.Note();
}

void NullClientCore::PlayCapsuleSE() {
  absent_.Note();
}

void NullClientCore::FinishLoadingScreen() { absent_.Note(); }

// Calls back with true before returning, so a caller that continues from the callback is not left
// waiting. An empty function is skipped, since calling it would throw.
void NullClientCore::CheckPlayMainBGM(std::function<void(bool)> onAction) {
  absent_.Note();
  if (onAction) onAction(true);
}

void NullClientCore::RaiseChangeHUDCanvasState(bool /*isView*/) { absent_.Note(); }

// Null for any attribute, as with GetAttributeSprite; the caller decides what to show without a
// picture.
engine::Sprite* NullClientCore::GetSkillAttributeSprite(const std::string& /*attribute*/) {
  absent_.Note();
  return nullptr;
}

engine::Sprite* NullClientCore::GetAttributeSprite(const std::string& /*elementType*/) {
  absent_.Note();
  return nullptr;
}

void NullClientCore::SetFxCameraEnabled(bool /*enabled*/) { absent_.Note(); }
