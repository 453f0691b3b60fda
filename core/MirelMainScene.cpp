/*
 * Runs the client's persistent scene: it prepares data and rendering, starts the subsystems, opens
 * login, then handles pause, resume, lost links and shutdown. Awake does the immediate set-up,
 * Start launches the StartUp routine, and Update steps the clock, timers, subsystems, log and
 * popups until the quit flag is set. A resume goes straight to DoApplicationPause or, after a long
 * absence in launcher mode, through RecheckVersion, which either resumes or offers only a way out.
 * A lost link outside login mode leads through a popup to ReturnToLogin. Much of the state shared
 * with other code sits in static MirelHelper fields.
 */
#include "core/MirelMainScene.h"

#include "assets/MirelActorModelCache.h"
#include "core/ClientBuildVersion.h"
#include "core/MirelClock.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "services/PlatformFace.h"
#include "core/RemoteVersions.h"
#include "core/SceneLoader.h"
#include "core/UIReconnect.h"
#include "data/store/GameDB.h"
#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/soft/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/camera/Screen.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/AssetsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/MirelPortraitControl.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "ui/framework/UIFadeInOut.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIRectFrameSafeArea.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/LogListener.h"
#include "engine/core/Time.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/SceneLifecycle.h"
#include "services/StringsFace.h"
#include "util/MirelDebug.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>

namespace {

constexpr const char* kMirelMainSceneTag = "MirelMainScene";
using GameMode = MirelCommon::GameMode;

// Turns each two-character sequence of backslash and "n" into one real line break. The search
// resumes one past the inserted break, so "a\nb" written with four characters comes back with
// three.
std::string ReplaceEscapedNewlines(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, 1, '\n');
  }
  return text;
}

// Device ids are personal data: the log shows whether one is known, never
// any part of it.
std::string Masked(const std::string& id) { return id.empty() ? "(none)" : "(set)"; }

// The day control's default light factor, which the global light shader
// values start from.
constexpr float kDefaultGlobalLightFactor = 1.0f;
constexpr int kTweenCapacity = 3100;

bool IsWhole(float value) { return std::floor(value) == value; }

// Relies on the order of the engine's levels: Error and whatever ranks above it become Error, and
// levels other than Warning below it become Log.
MirelDebug::LogType DebugLogTypeOf(engine::LogLevel level) {
  if (level == engine::LogLevel::Warning) return MirelDebug::LogType::Warning;
  if (level >= engine::LogLevel::Error) return MirelDebug::LogType::Error;
  return MirelDebug::LogType::Log;
}

// Every engine log line goes to the debug facade's log listener.
void ListenToEngineLog() {
  engine::LogListener::Set([](engine::LogLevel level, std::string_view, std::string_view text) {
    MirelDebug::HandleException(text, {}, DebugLogTypeOf(level));
  });
}

}  // namespace

// Each instance draws its two popup ids once. ShowReconnectScreen and DisconnectedGame later use
// disconnectPopupGuid_ to ask whether the disconnect box is already open.
MirelMainScene::MirelMainScene()
    : disconnectPopupGuid_(MirelUtil::GetGuidHashString()), resumeReconnectGuid_(MirelUtil::GetGuidHashString()) {}

// UTC, so a time zone change while the app is away does not count as time away.
std::int64_t MirelMainScene::SystemNowSeconds() { return MirelHelper::TotalSeconds(DateTime::UtcNow()); }

void MirelMainScene::Awake() {
  GameDB::Initialize(true);
  // Published here so that static code such as UIMainSceneCanvasRoot can find the living scene;
  // OnDestroy withdraws it.
  MirelHelper::mirelMainScene = this;
  MirelHelper::CharacterLayer = engine::Layers::NameToLayer("Character");
  MirelHelper::CharacterTLayer = engine::Layers::NameToLayer("CharacterT");
  MirelHelper::EnemyTargetOutLineLayer = engine::Layers::NameToLayer("EnemyTargetOutLine");
  MirelHelper::WalkableGroundLayer = engine::Layers::NameToLayer("WalkableGround");
  MirelHelper::TransparentFX = engine::Layers::NameToLayer("TransparentFX");
  ApplyRenderSettings();
  if (PlatformFace::Get().IsMobile()) ReduceScreenResolution();
  ApplyDragThreshold();
  // SetBlackScreen hides the cover as well, so it ends up off whether it is handed over before or
  // after wake.
  if (engine::SceneObject* cover = _uiBlackScreen.Get()) cover->SetActive(false);
}

void MirelMainScene::ApplyRenderSettings() {
  engine::LightmapSettings::SetLightmapsMode(engine::LightmapsMode::NonDirectional);
  engine::LightmapSettings::SetLightmaps({});
  engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
  engine::RenderSettings::SetAmbientSkyColor(engine::Color{0.9f, 0.9f, 0.9f, 0.9f});
  engine::RenderSettings::SetAmbientEquatorColor(engine::Color{0.5f, 0.5f, 0.5f, 0.5f});
  engine::RenderSettings::SetAmbientGroundColor(engine::Color{0.1f, 0.1f, 0.1f, 0.1f});
  engine::Tween::SetCapacity(kTweenCapacity);
  engine::Shader::SetGlobalFloat("GLOBAL_LIGHT_FACTOR", kDefaultGlobalLightFactor);
}

// The size tests run in order and the first match wins. 2560x1440 halves to 1280x720. 1920x1080
// would halve to 540 high, so it is divided by 1.5 to 1280x720. 2778x1284 becomes 1852x856, so the
// result can stay above 720. 1334x750 fits neither, as 1334 / 1.5 is not whole, and is scaled by
// 0.96 to about 1280.64x720.
std::optional<std::pair<float, float>> MirelMainScene::ReducedRenderSize(float width, float height) {
  if (height <= kMaxRenderHeight) return std::nullopt;
  const float halfW = width / 2.0f;
  const float halfH = height / 2.0f;
  if (halfH >= kMaxRenderHeight && IsWhole(halfW) && IsWhole(halfH)) return std::pair{halfW, halfH};
  const float thirdW = width / 1.5f;
  const float thirdH = height / 1.5f;
  if (IsWhole(thirdW) && IsWhole(thirdH) && thirdH >= kMaxRenderHeight) return std::pair{thirdW, thirdH};
  const float factor = kMaxRenderHeight / height;
  return std::pair{width * factor, height * factor};
}

void MirelMainScene::ReduceScreenResolution() {
  // Once per run: the main scene may be created again after a restart.
  if (MirelHelper::IsScreenChange) return;
  // Set before the size test, so a screen that needs no reduction also counts as done. The device
  // size is recorded before SetResolution, which keeps the original pixels available.
  MirelHelper::IsScreenChange = true;
  MirelHelper::deviceScreenX = static_cast<float>(engine::Screen::width());
  MirelHelper::deviceScreenY = static_cast<float>(engine::Screen::height());
  const auto size = ReducedRenderSize(MirelHelper::deviceScreenX, MirelHelper::deviceScreenY);
  if (!size) return;
  const auto [w, h] = *size;
  // Only the log text differs here; a fractional size is still applied.
  if (IsWhole(w) && IsWhole(h)) {
    engine::Log::Info(kMirelMainSceneTag, "##### Change Screen {}x{}", w, h);
  } else {
    engine::Log::Info(kMirelMainSceneTag, "##### Warning Screen {}x{}", w, h);
  }
  // The casts cut the fraction off, so a width of 1280.64 becomes 1280. The engine and the UI
  // framework must get the same whole numbers.
  const int width = static_cast<int>(w);
  const int height = static_cast<int>(h);
  engine::Screen::SetResolution(width, height);
  UIFrameworkFace::Get().SetChangedScrrenSize(width, height);
}

void MirelMainScene::ApplyDragThreshold() {
  engine::SceneObject* object = engine::SceneObject::Find("EventSystem");
  engine::EventSystem* events = object ? object->GetComponent<engine::EventSystem>() : nullptr;
  if (!events) return;
  // Centimetres to pixels through dots per inch: at 320 dpi, 0.2 * 320 / 2.54 is 25.2, cut to 25.
  // Without an event system the method has already returned and the threshold stays as it was.
  events->SetPixelDragThreshold(static_cast<int>(_dragThresholdCM * engine::Screen::dpi() / _inchToCm));
}

void MirelMainScene::SetReconnectPanel(UIReconnect* panel) { _uiLoadingTimer = panel; }

UIReconnect* MirelMainScene::reconnectPanel() const { return _uiLoadingTimer.Get(); }

void MirelMainScene::SetBlackScreen(engine::SceneObject* cover) {
  _uiBlackScreen = cover;
  if (cover) cover->SetActive(false);
}

void MirelMainScene::SetUIFadeInOut(UIFadeInOut* fade) { _uiFadeInOut = fade; }

UIFadeInOut* MirelMainScene::uiFadeInOut() const { return _uiFadeInOut.Get(); }

void MirelMainScene::SetBlockImage(engine::SceneObject* cover) { _uiBlockImage = cover; }

void MirelMainScene::ActiveBlockImage(bool value) {
  if (engine::SceneObject* cover = _uiBlockImage.Get()) cover->SetActive(value);
}

void MirelMainScene::SetUIMainSceneCanvasRoot(engine::SceneObject* root) { _uiMainSceneCanvasRoot = root; }

// Null both when no main scene is registered and when the living one has no canvas root, so
// callers must check the result.
engine::SceneObject* MirelMainScene::UIMainSceneCanvasRoot() {
  const auto* main = dynamic_cast<const MirelMainScene*>(MirelHelper::mirelMainScene.Get());
  return main ? main->_uiMainSceneCanvasRoot.Get() : nullptr;
}

void MirelMainScene::SettingLanguage() {
  std::string name = MirelLanguageSetting::GetLanguageApp().str();
  // The cast to unsigned char is needed because toupper is undefined for negative char values. A
  // name that ParseLanguageType does not know leaves the current language in place.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (const std::optional<LanguageType> language = ParseLanguageType(name)) GameStringData::ChangeLanguage(*language);
}

// RootPath is taken by value because the routine still reads it after the wait, when the caller's
// string may be gone.
engine::Routine MirelMainScene::TakeScreenShotCo(std::string RootPath) {
  co_await engine::EndOfFrame();
  // parent_path drops the last component: "/data/game/files" gives "/data/game". A trailing slash
  // counts as an empty last component, so "/data/game/files/" gives "/data/game/files".
  const std::filesystem::path folder = std::filesystem::path(RootPath).parent_path();
  // The name is exact to the second, so two captures within one second get the same file name.
  const std::string file = "Screenshot_" + MirelClock::Now().Format("yyyyMMdd_Hmmss") + ".png";
  engine::ScreenCapture::CaptureScreenshot((folder / file).string());
  screenShotLock = false;
}

void MirelMainScene::Start() {
  // The lambda is not itself a coroutine: it calls a member routine, which keeps `this` in its own
  // frame. The routine therefore does not depend on the lambda staying alive across its waits.
  StartRoutine([this]() { return StartUp(); });
}

engine::Routine MirelMainScene::StartUp() {
  PlatformFace& platform = PlatformFace::Get();
  co_await engine::NextFrame();
  platform.InitPushBridge();
  // Measured in real time, so a time scale of 0 cannot stretch the limit.
  const double giveUpAt = engine::Time::realtimeSinceStartup() + PushBridgeTimeoutSeconds;
  const std::function<bool()> waitOver = [&platform, giveUpAt] {
    return platform.IsPushBridgeInitialized() || engine::Time::realtimeSinceStartup() >= giveUpAt;
  };
  co_await engine::Until(waitOver);
  // Asked again because the wait also ends at the time limit; a bridge that answered on the last
  // check brings no warning.
  if (!platform.IsPushBridgeInitialized()) {
    engine::Log::Warning(kMirelMainSceneTag, "the push bridge did not initialise in {} s; going on without it",
                         PushBridgeTimeoutSeconds);
  }
  // The client starts in landscape presentation.
  MirelPortraitControl::getDefault()->SetPortrait(false);
  // The subsystems that follow the main scene make their managers and
  // register their handlers.
  SceneLifecycle::Start(LifecycleScene::Main);
  // The touch-blocking cover is lifted only after the managers and handlers exist, so input does
  // not reach the UI ahead of them.
  ActiveBlockImage(false);
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  // Done before the login scene is requested, so this scene's message handlers are in place by
  // then. OnDestroy removes them again.
  MirelNetwork::AssignMethod(this);
  ListenToEngineLog();
  engine::Shader::SetGlobalFloat("LIGHT_COLOR_FACTOR", kDefaultGlobalLightFactor);
  SettingLanguage();
  MirelHelper::gaid = platform.AdvertisingId();
  MirelHelper::adid = platform.DeviceUniqueId();
  engine::Log::Info(kMirelMainSceneTag, "MirelHelper.gaid - {}", Masked(MirelHelper::gaid));
  engine::Log::Info(kMirelMainSceneTag, "MirelHelper.adid - {}", Masked(MirelHelper::adid));
  // This run's log folder, named after the hour the main scene started
  // (made only while file logging is on).
  MirelDebug::Clear();
  // The mode is set by hand because the login scene is loaded directly through the backend here.
  // Pause handling and DisconnectedGame choose their behaviour by this mode.
  SceneLoader::SetCurGameMode(GameMode::Login);
  SetAutoPortraitMode(false);
  MirelHelper::mirelLoginSceneInstance = SceneLoader::backend().LoadScene("MirelLoginScene");
  // The attribution service tells this device's reports apart by it.
  platform.SetAttributionParameter("ta_distinct_id", MirelHelper::adid);
  MirelActorModelCache::Initialized();
  // Set last, so startupFinished() stays false through the waits above and turns true only once
  // the login scene has been requested.
  startupFinished_ = true;
}

void MirelMainScene::Update() {
  // After the quit flag is set the whole frame step stops: clock, timers, subsystems, log flush
  // and popups.
  if (MirelHelper::isApplicationQuit) return;
  // The wall clock counts unscaled time, so that a time scale of 0 never
  // freezes it (nor the log stamps and pause measurement that read it).
  MirelClock::UpdateClock(engine::Time::realtimeSinceStartup(), engine::Time::unscaledDeltaTime());
  MirelTimerEvent::Update();
  // The subsystems that follow the main scene (the actors among them) step
  // before the log flush and the popups, so what they log or queue this
  // frame is written and shown this frame.
  SceneLifecycle::Update(LifecycleScene::Main, static_cast<float>(engine::Time::deltaTime()));
  MirelDebug::UpdateStreamWriter();
  UIPopupManager::Update();
  // A new screen size gives every canvas a new width/height match, a new
  // orientation refits the safe areas.
  MirelCanvasScalerControl::getDefault()->ManualUpdate();
  UIRectFrameSafeArea::UpdateSafeAreas();
}

void MirelMainScene::OnDestroy() {
  // Cleared only while it still points at this object, so a newer main scene that has already
  // registered itself in Awake keeps its entry.
  if (MirelHelper::mirelMainScene.Get() == this) MirelHelper::mirelMainScene = nullptr;
  _uiLoadingTimer = nullptr;
  // Message handlers go first, then the subsystems. The log listener is removed before MirelDebug
  // is cleared, so later engine lines do not reach a cleared log. The static data, opened first in
  // Awake, is closed last.
  MirelNetwork::RemoveMethod(this);
  SceneLifecycle::End(LifecycleScene::Main);
  engine::LogListener::Set(nullptr);
  MirelDebug::ClearAll();
  GameDB::Cleanup(true);
}

void MirelMainScene::OnApplicationQuit() {
  engine::Log::Info(kMirelMainSceneTag, "MirelMainScene.OnApplicationQuit");
  // Besides stopping Update, this flag makes GoToLoginAndSocialLogOut do nothing, so no return to
  // login begins during shutdown.
  MirelHelper::isApplicationQuit = true;
  MirelTimerEvent::Clear();
  MirelNetwork::bUpdateNetwork = false;
  engine::Log::Info(kMirelMainSceneTag, "Finished MirelMainScene.OnApplicationQuit");
}

// Outside launcher mode the notice is passed straight on. In launcher mode a pause stores the time
// and a resume compares against it to choose between a plain resume and a version check.
void MirelMainScene::OnApplicationPause(bool pause) {
  if (MirelHelper::isClosingApp()) return;
  if (!MirelHelper::isLauncherMode()) {
    DoApplicationPause(pause);
    return;
  }
  engine::Log::Info(kMirelMainSceneTag, "OnApplicationPause: {}", pause ? "True" : "False");
  if (pause) {
    // The system clock, not the cached wall clock: the cache may not have
    // been refreshed since the app came back.
    _SavePauseTime = SystemNowSeconds();
    engine::Log::Info(kMirelMainSceneTag, "SavePauseTime: {}", _SavePauseTime);
    DoApplicationPause(pause);
    return;
  }
  // A quit that was reserved earlier is carried out on return, before any version check or
  // reconnect.
  if (MirelHelper::isReserveApplicationQuit) {
    MirelHelper::CloseApp();
    return;
  }
  MirelHelper::isRecheckVersion = false;
  const std::int64_t away = SystemNowSeconds() - _SavePauseTime;
  engine::Log::Info(kMirelMainSceneTag, "DiffPauseTime: {} min", away / 60);
  // The limit is in minutes and `away` in seconds: 299 s resumes directly, 300 s starts the check.
  // In that case DoApplicationPause is left to RecheckVersion, which calls it only when the
  // version passes.
  if (away >= MAX_PAUSE_TIME * 60) {
    MirelHelper::isRecheckVersion = true;
    UIFrameworkFace::Get().StartIndicator();
    StartRoutine([this, pause]() { return RecheckVersion(pause); });
    return;
  }
  DoApplicationPause(pause);
}

// Only play mode touches the network here: a pause drops the link and a resume connects again. The
// social service is restarted on a resume in any mode but login.
void MirelMainScene::DoApplicationPause(bool pause) {
  if (!pause && SceneLoader::CurGameMode() != GameMode::Login) {
    if (std::shared_ptr<ISocialService> social = PlatformFace::Get().LoginedSocialService()) social->ReInit();
  }
  if (SceneLoader::CurGameMode() != GameMode::Play) return;
  if (pause) {
    if (!MirelHelper::IsNotShowReconnect) MirelNetwork::Disconnect();
    return;
  }
  // These flags suppress only the reconnect screen; Connect below still runs for a resume during
  // an advert.
  if (!MirelHelper::IsPlayingAds && !MirelHelper::IsNotShowReconnect) {
    MirelNetworkFieldServer::ResetDisconnectTimer();
    ShowReconnectScreen();
  }
  MirelNetwork::Connect();
}

// Ends in one of two ways: a served, current build continues with DoApplicationPause, while a
// failed download, maintenance or a required update shows a box whose button closes the app.
engine::Routine MirelMainScene::RecheckVersion(bool pause) {
  ShowReconnectScreen();
  co_await engine::NextFrame();
  // The download outlives this routine when it is stopped or its scene goes
  // (the exit push stops every routine): its answer goes to shared state,
  // never to this frame.
  auto result = std::make_shared<std::optional<bool>>();
  RemoteVersions::MakeInstance()->RefreshVersions(false, 5, [result](bool ok) { *result = ok; });
  // A plain pointer is enough for the wait, since `result` in this routine's frame keeps the
  // shared value alive.
  const std::optional<bool>* answer = result.get();
  const std::function<bool()> waitOver = [answer] { return answer->has_value(); };
  co_await engine::Until(waitOver);
  std::string text;
  std::function<void()> before;
  // The first star reaches the optional and the second its bool. Testing `*result` alone would
  // only tell that an answer came, which also holds for a failed download.
  if (**result) {
    engine::Log::Info(kMirelMainSceneTag, "OnApplicationPause_Successed_Download_Version");
    const versions* record = RemoteVersions::MakeInstance()->GetVerisonData(ClientBuildVersion::GetBaseVersion());
    if (record && record->maintenance < 1 && record->update_status != 2) {
      engine::Log::Info(kMirelMainSceneTag, ">> OK. SAME CLIENT VERSION");
      // Cleared only on this path. After the other outcomes it stays true until a later resume in
      // launcher mode resets it.
      MirelHelper::isRecheckVersion = false;
      UIFrameworkFace::Get().StopIndicator();
      HideReconnectScreen();
      DoApplicationPause(pause);
      co_return;
    }
    // Tested before maintenance, so a record with maintenance 1 and update_status 2 gets the
    // update text. The check for a missing record must come first, as the second test reads
    // through the pointer.
    if (!record || record->update_status == 2) {
      // No record for this build means it is no longer served.
      engine::Log::Info(kMirelMainSceneTag, "Client Must Download...!!");
      text = ReplaceEscapedNewlines(StringsFace::Text("system_must_update"));
      // Copied into the callback, so a tap on the button much later does not read the version
      // record.
      const std::string marketUrl = record ? record->market_url : std::string();
      before = [marketUrl] { MirelHelper::OpenURL(MirelHelper::GetAppStoreURL(marketUrl)); };
    } else {
      engine::Log::Info(kMirelMainSceneTag, "Maintenance is TRUE");
      text = StringsFace::Text("systemMsg_Notice_check");
    }
  } else {
    engine::Log::Error(kMirelMainSceneTag, "OnApplicationPause_Failed_Download_Version");
    text = StringsFace::Text("systemMsg_Login_Fail");
  }
  UIFrameworkFace::Get().StopIndicator();
  HideReconnectScreen();
  co_await engine::NextFrame();
  UIFrameworkFace::MessageBox popup;
  popup.text = text;
  // Only the button ends the run: a tap beside the box would leave the
  // client neither resumed nor closed.
  popup.backgroundClickClose = false;
  // `before` is captured by value because this routine has finished by the time the button is
  // pressed.
  popup.onConfirm = [this, before] {
    if (before) before();
    // DefferedCloseApp: the app quits one second after the button.
    StartRoutine([]() -> engine::Routine {
      co_await engine::RealSeconds(1.0);
      MirelHelper::CloseApp();
    });
  };
  UIFrameworkFace::Get().Show(std::move(popup));
}

void MirelMainScene::ShowReconnectScreen() {
  engine::Log::Info(kMirelMainSceneTag, "ShowReconnectScreen");
  // Comes before the early returns, so the indicator stops even when no panel is shown.
  UIFrameworkFace::Get().StopIndicator();
  // An open disconnect box takes precedence: the player is already being sent to login, so no
  // reconnect is offered over it.
  if (UIFrameworkFace::Get().IsPopup(disconnectPopupGuid_)) return;
  HudFace::Get().HideSleepMode(false);
  if (ReconnectPanelShowing()) return;
  if (UIReconnect* panel = _uiLoadingTimer.Get()) {
    panel->Show();
  } else {
    engine::Log::Warning(kMirelMainSceneTag, "no reconnect panel to show");
  }
}

void MirelMainScene::HideReconnectScreen() {
  engine::Log::Info(kMirelMainSceneTag, "HideReconnectScreen");
  if (!ReconnectPanelShowing()) return;
  if (UIReconnect* panel = _uiLoadingTimer.Get()) panel->Hide();
}

// A missing or destroyed panel counts as not showing, which lets HideReconnectScreen and
// IsLoadingTimer run without one.
bool MirelMainScene::ReconnectPanelShowing() {
  UIReconnect* panel = _uiLoadingTimer.Get();
  return panel && panel->IsShow();
}

bool MirelMainScene::IsLoadingTimer() { return ReconnectPanelShowing(); }

void MirelMainScene::GoToLoginAndSocialLogOut() {
  if (MirelHelper::isApplicationQuit || MirelHelper::isClosingApp()) return;
  if (returningToLogin_) {
    engine::Log::Info(kMirelMainSceneTag, "a return to login is already under way");
    return;
  }
  if (AssetsFace::Get().CurDownloadState() != AssetsFace::DownloadState::None) AssetsFace::Get().ForceAllStop();
  // Set before the routine starts, so a second call made from inside it, or from the popup's other
  // callback, is turned away.
  returningToLogin_ = true;
  StartRoutine([this]() { return ReturnToLogin(); });
}

// Unloads the scene, signs out and drops the link in that order, with pauses between. From play or
// character select the two waits add up to 0.6 s; from login only the last 0.3 s applies.
engine::Routine MirelMainScene::ReturnToLogin() {
  // Real-time waits: the return must also finish while the game's time
  // scale is 0.
  const int mode = SceneLoader::CurGameMode();
  if (mode == GameMode::SelectCharacter || mode == GameMode::Play) {
    SceneLoader::UnLoad(mode);
    co_await engine::RealSeconds(0.3);
  }
  HudFace::Get().ClearPopupNotifications();
  if (PlatformFace& platform = PlatformFace::Get(); platform.HasLoginManager()) platform.Logout(true);
  MirelNetwork::Disconnect();
  MirelHelper::CurrentLoginType = LoginType::NONE;
  ResetDimensions();
  co_await engine::RealSeconds(0.3);
  // Lowered before connecting or loading, so a link lost from here on can start a new return.
  returningToLogin_ = false;
  // The mode is read again instead of using `mode`, since it may have changed during the waits.
  // Login mode only needs a new link and its buttons; other modes need the scene loaded.
  if (SceneLoader::CurGameMode() == GameMode::Login) {
    MirelNetwork::Connect();
    ShowLoginButtons(false, false);
  } else {
    SceneLoader::Load(GameMode::Login);
  }
}

// Reacts by mode: login gets its sign-in buttons back, character select and play get a popup, and
// other modes ignore the loss. An open popup makes repeated calls do nothing.
void MirelMainScene::DisconnectedGame() {
  if (UIFrameworkFace::Get().IsPopup(disconnectPopupGuid_)) return;
  const int mode = SceneLoader::CurGameMode();
  if (mode == GameMode::Login) {
    ShowLoginButtons(true, true);
    return;
  }
  if (mode != GameMode::SelectCharacter && mode != GameMode::Play) return;
  HideReconnectScreen();
  UIFrameworkFace::Get().StopIndicator();
  UIFrameworkFace::MessageBox popup;
  popup.text = StringsFace::Text("UI_loginDisconnect");
  popup.guid = disconnectPopupGuid_;
  popup.withBackground = false;
  popup.replaceSameGroup = true;
  // Confirming and closing both lead to login. If one tap fires both callbacks, returningToLogin_
  // stops the second from starting another return.
  popup.onConfirm = [this] { GoToLoginAndSocialLogOut(); };
  popup.onClose = [this] { GoToLoginAndSocialLogOut(); };
  UIFrameworkFace::Get().Show(std::move(popup));
}
