/*
 * Forwards the session's calls to the core's statics, singletons and scene objects. Targets are
 * looked up anew at each call, so no pointer to a scene object is kept between calls. The one
 * thing the object holds is its main-scene subscription, which makes the dimension manager that
 * the dimension queries later look up. Queries whose target can be missing fall back to a neutral
 * value, and commands aimed at a missing scene or screen are dropped.
 */
#include "core/CoreSessionServices.h"

#include "core/ClientBuildVersion.h"
#include "core/MirelClock.h"
#include "core/MirelCommon.h"
#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/MirelMainSceneContext.h"
#include "core/MirelPlayer.h"
#include "core/RemoteVersions.h"
#include "core/SceneLoader.h"
#include "core/UILoadingScreen.h"
#include "engine/core/Log.h"
#include "ui/framework/UIFadeInOut.h"

// The manager is made when the main scene starts, not here, so this object can exist before it.
// That is why the dimension methods below test Instance() for null.
CoreSessionServices::CoreSessionServices()
    : mainScene_(SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] { MirelDimensionManager::MakeInstance(); }})) {}

namespace {

constexpr const char* kCoreSessionServicesTag = "CoreSessionServices";

// The scene flow's modes and the session's enum share their numbers.
static_assert(static_cast<int>(MirelGameMode::Main) == MirelCommon::GameMode::Main);
// CurGameMode and UnLoadScene cast between the two enums, so a mode renumbered on one side alone
// must stop the build here. A new mode needs its own line.
static_assert(static_cast<int>(MirelGameMode::Login) == MirelCommon::GameMode::Login);
static_assert(static_cast<int>(MirelGameMode::SelectCharacter) == MirelCommon::GameMode::SelectCharacter);
static_assert(static_cast<int>(MirelGameMode::Loading) == MirelCommon::GameMode::Loading);
static_assert(static_cast<int>(MirelGameMode::Play) == MirelCommon::GameMode::Play);
static_assert(static_cast<int>(MirelGameMode::None) == MirelCommon::GameMode::None);

// Same lookup as MainScene(), plus a warning that names the dropped operation. Commands use this
// one; queries use the quiet one, since having no main scene is an ordinary answer there. A
// dynamic_cast of null gives null, so an empty reference and a scene of another type end the same
// way.
MirelMainScene* RequireMainScene(const char* operation) {
  auto* scene = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get());
  if (!scene) engine::Log::Warning(kCoreSessionServicesTag, "{}: no main scene", operation);
  return scene;
}

}  // namespace

MirelMainScene* CoreSessionServices::MainScene() {
  return dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get());
}

// ---- global state ----

float CoreSessionServices::RealtimeSinceStartup() { return MirelClock::RealtimeSinceStartup(); }
// Always holds a value here; the optional is the interface's.
std::optional<std::int64_t> CoreSessionServices::NowTicks() { return MirelClock::Now().Ticks(); }
// Not a plain getter: each call takes the next number of the helper's sequence. Keep the result
// when the same context is needed twice.
std::int64_t CoreSessionServices::GetGenerateContext() { return MirelHelper::GetGenerateContext(); }
bool CoreSessionServices::isRestartApp() { return MirelHelper::isRestartApp(); }
bool CoreSessionServices::isClosingApp() { return MirelHelper::isClosingApp(); }

MirelNetworkSetting CoreSessionServices::NetworkSetting() {
  // The leading :: is needed: inside this class the bare name NetworkSetting means this method,
  // not the core's type.
  const ::NetworkSetting& own = MirelHelper::NetworkSetting;
  // The two structs are separate types, so a field added to one reaches the session only once it
  // is copied here too. The result is a snapshot: changing it leaves the helper's setting alone.
  MirelNetworkSetting out;
  out.SID = own.SID;
  out.IsLocalServer = own.IsLocalServer;
  out.IsLocalGateway = own.IsLocalGateway;
  out.GatewayServerIP = own.GatewayServerIP;
  out.GatewayServerPort = own.GatewayServerPort;
  out.CommunityServerIP = own.CommunityServerIP;
  return out;
}

// Writes the helper's own setting. The next NetworkSetting() call returns the new address, while
// copies handed out earlier keep the old one.
void CoreSessionServices::SetGatewayServerIP(const std::string& ip) { MirelHelper::NetworkSetting.GatewayServerIP = ip; }

bool CoreSessionServices::isRecheckVersion() { return MirelHelper::isRecheckVersion; }
bool CoreSessionServices::isLauncherMode() { return MirelHelper::isLauncherMode(); }
std::string CoreSessionServices::InstallAssetBundlePath() { return MirelHelper::InstallAssetBundlePath(); }
std::string CoreSessionServices::GetTargetByRuntimePlatform() { return MirelHelper::GetTargetByRuntimePlatform(); }

std::optional<std::string> CoreSessionServices::CurrentVersionAssetUrl() {
  // No version record gives nullopt, while a record with an empty asset_url gives an optional that
  // holds an empty string, so a caller can tell the two apart.
  if (!MirelHelper::CurrentVersion) return std::nullopt;
  return MirelHelper::CurrentVersion->asset_url;
}

std::string CoreSessionServices::GetCurrentTimeURL(std::string_view url) { return MirelHelper::GetCurrentTimeURL(url); }
void CoreSessionServices::SetCurrentLanguageType(int languageType) { MirelHelper::CurrentLanguageType = languageType; }
bool CoreSessionServices::IsPlayingAds() { return MirelHelper::IsPlayingAds; }
bool CoreSessionServices::IsNotShowReconnect() { return MirelHelper::IsNotShowReconnect; }
int CoreSessionServices::ExitReason() { return MirelHelper::ExitReason; }

// The helper keeps the status as an int; the cast carries the enum's number over unchanged.
void CoreSessionServices::SetAgentStatus(AGENTSTATUS status) { MirelHelper::AgentStatus = static_cast<int>(status); }

void CoreSessionServices::SetCharacterIdText(const std::string& text) { MirelHelper::characterIdText = text; }

bool CoreSessionServices::HasLobbyMain() { return MirelHelper::lobbyMain.Get() != nullptr; }

void CoreSessionServices::ClearLobbySelectPCProgress() {
  // The flag lives on the lobby object, so without a lobby there is nothing to clear.
  if (MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get()) lobby->isSelectPCProgress = false;
}

std::string CoreSessionServices::gaid() { return MirelHelper::gaid; }
std::string CoreSessionServices::adid() { return MirelHelper::adid; }

bool CoreSessionServices::HasEcoSystemListeners() { return !MirelHelper::EventChangeEcoSystem.Empty(); }

void CoreSessionServices::RaiseChangeEcoSystem(const KVNF::EcoSystem& ecosystem) {
  MirelHelper::EventChangeEcoSystem.Invoke(ecosystem);
}

void CoreSessionServices::RaiseChangeHUDCanvasState(bool isView) { MirelHelper::EventChangeHUDCanvasState.Invoke(isView); }

// The element icon tables belong to the play scene (PlaySessionServices):
// none outside it.
engine::Sprite* CoreSessionServices::GetSkillAttributeSprite(const std::string& /*attribute*/) { return nullptr; }
engine::Sprite* CoreSessionServices::GetAttributeSprite(const std::string& /*elementType*/) { return nullptr; }

// ---- main scene ----

engine::Behaviour* CoreSessionServices::MainSceneRoutineHost() { return MainScene(); }
bool CoreSessionServices::HasMainScene() { return MainScene() != nullptr; }

void CoreSessionServices::DisconnectedGame() {
  if (MirelMainScene* scene = RequireMainScene("DisconnectedGame")) scene->DisconnectedGame();
}

void CoreSessionServices::GoToLoginAndSocialLogOut() {
  if (MirelMainScene* scene = RequireMainScene("GoToLoginAndSocialLogOut")) scene->GoToLoginAndSocialLogOut();
}

void CoreSessionServices::SendExitApp(int reason) {
  if (MirelMainScene* scene = RequireMainScene("SendExitApp")) scene->SendExitApp(reason);
}

void CoreSessionServices::ShowReconnect() {
  if (MirelMainScene* scene = RequireMainScene("ShowReconnect")) scene->ShowReconnectScreen();
}

void CoreSessionServices::HideReconnect() {
  if (MirelMainScene* scene = RequireMainScene("HideReconnect")) scene->HideReconnectScreen();
}

// Goes through the main scene's static accessor instead of RequireMainScene, so a missing canvas
// root is skipped with no warning from here.
void CoreSessionServices::SetMainSceneCanvasRootActive(bool active) {
  if (engine::SceneObject* root = MirelMainScene::UIMainSceneCanvasRoot()) root->SetActive(active);
}

// A static of the main scene class, readable with no main scene alive.
int CoreSessionServices::VersionsApp() { return MirelMainScene::VersionsApp; }

// ---- scene flow ----

MirelGameMode CoreSessionServices::CurGameMode() { return static_cast<MirelGameMode>(SceneLoader::CurGameMode()); }

// Does not change the current mode: after a switch from SelectCharacter to Play, unloading
// SelectCharacter leaves CurGameMode() at Play.
void CoreSessionServices::UnLoadScene(MirelGameMode mode) { SceneLoader::UnLoad(static_cast<int>(mode)); }

void CoreSessionServices::LoadPlayScene() { SceneLoader::Load(MirelCommon::GameMode::Play); }

bool CoreSessionServices::IsLoginMode() { return MirelMainSceneContext::IsLoginMode(); }
bool CoreSessionServices::IsLoginStartReadyState() { return MirelMainSceneContext::IsLoginStartReadyState(); }
bool CoreSessionServices::IsLoginSelectSocialState() { return MirelMainSceneContext::IsLoginSelectSocialState(); }

// ---- build and versions ----

std::optional<MirelVersionsRecord> CoreSessionServices::BaseVersionRecord() {
  RemoteVersions* remote = RemoteVersions::Instance();
  // The key is the build's base version, while AppVersion reports the main version; the two come
  // from different calls and are not interchangeable. Having no RemoteVersions instance and having
  // no record for this build both end in nullopt.
  const versions* record = remote ? remote->GetVerisonData(ClientBuildVersion::GetBaseVersion()) : nullptr;
  if (!record) return std::nullopt;
  // Only these four fields cross over. The asset URL comes from CurrentVersionAssetUrl, which
  // reads MirelHelper::CurrentVersion and not this record.
  MirelVersionsRecord out;
  out.version_protocol = record->version_protocol;
  out.version_resource = record->version_resource;
  out.client_version = record->client_version;
  out.version_binary = record->version_binary;
  return out;
}

std::string CoreSessionServices::AppVersion() { return ClientBuildVersion::GetClientMainVersion(); }
int CoreSessionServices::MarketLoginType() { return ClientBuildVersion::GetMarketLoginType(); }

// ---- dimensions ----

int CoreSessionServices::GetAbsoluteSlotIndex(int slotIndex) {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  // The fallback is -1, the mark DimensionData uses for slots that cannot be addressed, because 0
  // would look like a real slot. Callers must check for a negative result before indexing with it.
  return dimensions ? dimensions->GetAbsoluteSlotIndex(slotIndex) : -1;
}

int CoreSessionServices::GetSlotIndexByDimensionKey(int dimension, int slotIndex) {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  return dimensions ? dimensions->GetSlotIndexByDimensionKey(dimension, slotIndex) : -1;
}

bool CoreSessionServices::IsDimensionDataLoaded() {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  // False both before the manager exists and while it exists without its data, so callers need no
  // separate test for the manager.
  return dimensions && dimensions->IsLoaded();
}

void CoreSessionServices::SendRefreshDimensionData() {
  // Without a manager no request goes out, and the caller gets no sign of it.
  if (MirelDimensionManager* dimensions = MirelDimensionManager::Instance()) {
    dimensions->SendRefreshDimensionData(false, nullptr);
  }
}

// ---- local player ----

std::int64_t CoreSessionServices::PlayerInstanceId() { return MirelPlayer::instanceId; }
std::string CoreSessionServices::PlayerCountry() { return MirelPlayer::country; }
std::int64_t CoreSessionServices::WorldChatServerKey() { return MirelPlayer::worldChatServerKey; }
void CoreSessionServices::SetWorldChatServerKey(std::int64_t key) { MirelPlayer::worldChatServerKey = key; }
bool CoreSessionServices::TryChangeWorldChatServerKey() { return MirelPlayer::tryChangeWorldChatServerKey; }
// Through this interface the flag can be read and cleared but not raised. It reads true again on
// the next query until it is cleared.
void CoreSessionServices::ClearTryChangeWorldChatServerKey() { MirelPlayer::tryChangeWorldChatServerKey = false; }
void CoreSessionServices::SetPlayerFloor(int floor) { MirelPlayer::floor = floor; }

void CoreSessionServices::SetDungeonPlayRemainTime(int floor, std::int64_t timeout) {
  MirelPlayer::SetDungeonPlayRemainTime(floor, timeout);
}

// This and the two selected-dimension queries below use the same sources and fallbacks as
// CoreRecordState; a change to the rules has to be made in both classes.
std::string CoreSessionServices::characterIdText() { return MirelHelper::characterIdText; }

std::int32_t CoreSessionServices::GetSelectedDimensionKey() {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  return dimensions ? dimensions->GetSelectedDimensionKey() : 0;
}

std::int32_t CoreSessionServices::GetSelectedDimensionStartSlotIndex() {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  // Either the manager or a selected entry can be absent, and both cases give 0. An entry that
  // starts at slot 21 gives 21, and one without a static data row passes its -1 through, so 0 and
  // -1 mean different things.
  const DimensionData* selected = dimensions ? dimensions->GetSelectedDimensionData() : nullptr;
  return selected ? selected->startSlotIndex : 0;
}

// ---- play scene (none without the play scene's library) ----

bool CoreSessionServices::HasPlayScene() { return false; }
// The play-scene operations belong together: a derived class that answers true to HasPlayScene but
// leaves some of the others as they are here offers a play scene whose commands do nothing.
bool CoreSessionServices::IsPlaySceneReady() { return false; }
void CoreSessionServices::FadeInPlayScene() {}
void CoreSessionServices::SetFxCameraEnabled(bool /*enabled*/) {}
void CoreSessionServices::RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& /*res*/) {}

bool CoreSessionServices::CheckCapsuleAndAddActor(const KVNF::PC& /*pc*/, const std::string& /*cuid*/,
                                                  const std::string& /*ciid*/, std::int64_t /*context*/,
                                                  std::int64_t /*timestamp*/, bool /*capsuleAdjust*/) {
  // No actor is added here, so the answer is false whatever the arguments.
  return false;
}

void CoreSessionServices::Relaystart_Res_AddActor(const KVNF::PC& /*pc*/, const std::string& /*cuid*/,
                                                  const std::string& /*ciid*/, std::int64_t /*timestamp*/,
                                                  bool /*capsuleAdjust*/) {}

void CoreSessionServices::ApplyFieldUpdate(const KVNF::FieldUpdate& /*fieldUpdate*/) {}
void CoreSessionServices::PlayCapsuleBGM() {}
void CoreSessionServices::PlayCapsuleSE() {}

// ---- loading screen and fade ----

void CoreSessionServices::FinishLoadingScreen() {
  if (UILoadingScreen* screen = UILoadingScreen::Find()) screen->FadeIn(nullptr);
}

std::uint64_t CoreSessionServices::AddLoadingScreenFinishListener(std::function<void()> listener) {
  UILoadingScreen* screen = UILoadingScreen::Find();
  // 0 means nothing was registered, either for want of a screen or because the listener is empty.
  // A registered listener sits on the event of the screen found now; a screen made later does not
  // have it.
  if (!screen || !listener) return 0;
  // The event's id goes out as a bare number, so callers need not know engine::EventToken. Using 0
  // for "none" relies on the event not issuing 0 as an id.
  return screen->onFinishLoad.Add(std::move(listener)).id;
}

void CoreSessionServices::RemoveLoadingScreenFinishListener(std::uint64_t token) {
  // 0 is what a failed add returns, so callers may hand back their token without testing it.
  if (token == 0) return;
  if (UILoadingScreen* screen = UILoadingScreen::Find()) screen->onFinishLoad.Remove(engine::EventToken{token});
}

bool CoreSessionServices::IsLoadingScreenShowing() {
  // Asks for the main scene first, so a loading screen found without one does not count as
  // showing. The other loading screen methods make no such demand.
  UILoadingScreen* screen = HasMainScene() ? UILoadingScreen::Find() : nullptr;
  return screen && screen->IsShow();
}

// Needs no main scene, unlike SendExitApp.
void CoreSessionServices::CloseApp() { MirelHelper::CloseApp(); }

void CoreSessionServices::CheckPlayMainBGM(std::function<void(bool)> onAction) {
  // With a fade, the callback is handed over and may be answered later, once a lasting black
  // screen goes. Without one it runs inside this call. Callers must allow for both: the answer can
  // come before this method returns, and whatever the callback captures must live until a late
  // one.
  if (UIFadeInOut* fade = MirelHelper::GetUIFadeInOut()) {
    fade->CheckPlayMainBGM(std::move(onAction));
  } else if (onAction) {
    // Tested first because calling an empty std::function throws.
    onAction(true);
  }
}
