/*
 * Runs the login screen from the launcher's hand-over to the point where a sign-in or the start
 * panel takes over. Awake registers the scene in MirelHelper::LoginScene, and StartUp then works
 * through its numbered steps as one routine spread over several frames. Update follows the agent
 * status and enables the sign-in buttons while the tunnel is open. Outside callers find the scene
 * through Current() and switch between the start menu, the sign-in buttons and the connecting
 * view. OnDestroy undoes the registrations made on the way, including the canvas scalers, network
 * methods and platform callback.
 */
#include "core/login/MirelLoginScene.h"

#include "core/ClientBuildVersion.h"
#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/MirelMainSceneContext.h"
#include "services/PlatformFace.h"
#include "core/RemoteVersions.h"
#include "core/UILoadingScreen.h"
#include "services/InputCameraFace.h"
#include "core/login/UILoginStartReady.h"
#include "core/login/UISocialLoginButton.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/connector/DEZConnector.h"
#include "net/session/MirelNetwork.h"
#include "engine/assets/Resources.h"
#include "services/HudFace.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "services/UIFrameworkFace.h"
#include "services/StringsFace.h"
#include "services/PlatformFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kMirelLoginSceneTag = "MirelLoginScene";
constexpr int kKorean = 1;
constexpr int kMirelLoginSceneTunnelOpened = 6;  // AGENTSTATUS.TUNNEL_OPENED

// Accepts null, so scene parts that are not assigned are skipped.
void SetShown(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

const MirelNetworkMethodTable<MirelLoginScene>& MirelLoginScene::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelLoginScene> table;
  return table;
}

// Null when no login scene is registered, and also when the registered one is of another type.
MirelLoginScene* MirelLoginScene::Current() { return dynamic_cast<MirelLoginScene*>(MirelHelper::LoginScene.Get()); }

// ------------------------------------------------------------ lifecycle

void MirelLoginScene::Awake() {
  // Stays false until step 6 of StartUp sets it.
  MirelHelper::isCompletedLoadLoginScene = false;
  HudFace::Get().ClearPopupNotifications();
  MirelNetwork::ClearEmptyReceiver();
  // Paired with RemoveMethod in OnDestroy.
  MirelNetwork::AssignMethod(this);
  SetShown(ConnectingPopup, false);
  // From here on Current() finds this scene.
  MirelHelper::LoginScene = this;
  // The region is set from the versions values only when both codes are present.
  if (MirelHelper::isLauncherMode() && !MirelHelper::Versions_CountryCode.empty() &&
      !MirelHelper::Versions_PostalCode.empty()) {
    DEZConnector::SetRegionName(MirelHelper::Versions_CountryCode, MirelHelper::Versions_PostalCode);
  }
  if (loginButtonLabel) loginButtonLabel->SetText(kDevelopButtonLabel);
  SetShown(LoginUI, false);
  SetShown(TouchText, false);
  if (tweenAlpha) tweenAlpha->duration_ = kTitleFadeSeconds;
}

void MirelLoginScene::Start() {
  StartRoutine([this]() { return StartUp(); });
}

// The steps share this routine, so StopAllRoutines, as in CancelAllWorkProcess, ends the start-up
// wherever it has got to.
engine::Routine MirelLoginScene::StartUp() {
  PlatformFace& platform = PlatformFace::Get();
  MirelDimensionManager* dimensions = MirelDimensionManager::MakeInstance();

  // 1. canvases, dimensions, sessions, panel callbacks, gateway.
  std::vector<engine::CanvasScaler*> scalers = sceneObject()->GetComponentsInChildren<engine::CanvasScaler>(true);
  // Kept so that OnDestroy can pop the same scalers that are pushed here.
  _canvasScaler.assign(scalers.begin(), scalers.end());
  MirelCanvasScalerControl::getDefault()->Push(scalers);
  dimensions->Reset();
  MirelHelper::isPlayFromLoginScene = true;
  MirelHelper::ExitReason = 0;
  MirelNetwork* network = nullptr;
  // The network component lives on the main scene's object. When it is missing, the start-up goes
  // on after the warning.
  if (MirelHelper::mirelMainScene) network = MirelHelper::mirelMainScene->sceneObject()->GetComponent<MirelNetwork>();
  if (network) {
    network->CreateServer();
  } else {
    engine::Log::Warning(kMirelLoginSceneTag, "the main scene has no network component; the sessions are not created here");
  }
  if (uiLoginStartReady) {
    uiLoginStartReady->StartPressed.Add(this, &MirelLoginScene::OnClickStartButton);
    uiLoginStartReady->ChangeSocialPressed.Add(this, &MirelLoginScene::OnClickSelectSocialButton);
    uiLoginStartReady->ChangeServerPressed.Add(this, &MirelLoginScene::OnChangeServerBtn);
  }
  // Started but not awaited: the title and the buttons do not wait for the gateway.
  TryConnectToGatewayServer();
  SetShown(LoginTitle, false);
  for (auto& nation : LoginTitleNations) SetShown(nation, false);
  dimensions->SetManualSelectedDimensionKey(0);
  co_await engine::NextFrame();

  // 2. build version, network drain, loading screen away.
  if (acClientInfoPanel) {
    if (auto* text = acClientInfoPanel->GetComponentInChildren<engine::Text>(true)) {
      text->SetText(ClientBuildVersion::GetVersionFullText());
    }
  }
  MirelNetwork::bUpdateNetwork = true;
  if (MirelHelper::mirelMainScene) {
    if (auto* screen = UILoadingScreen::Find()) screen->FadeIn(nullptr);
  }
  co_await engine::NextFrame();

  // 3. the services this build offers. The development sign-in needs the
  // explicit developer option as well as the versions record's switch.
  SOCIAL_SERVICE_FLAG flags = SOCIAL_SERVICE_FLAG::FACEBOOK | SOCIAL_SERVICE_FLAG::PLAYGAMES | SOCIAL_SERVICE_FLAG::GOOGLE;
  const versions* record = RemoteVersions::MakeInstance()->GetVerisonData(ClientBuildVersion::GetBaseVersion());
  if (MirelHelper::IsDevLoginOffered(record)) flags = flags | SOCIAL_SERVICE_FLAG::DEVELOP;
  engine::Resources::UnloadUnusedAssets();
  co_await engine::NextFrame();

  // 4. title by language.
  const bool korean = MirelHelper::CurrentLanguageType == kKorean;
  SetShown(Title_Kor, korean);
  SetShown(Title_Eng, !korean);
  co_await engine::Seconds(0.5);

  // 5. sign-in services and buttons.
  platform.InitSocialServices(flags);
  platform.InitLoginManager();
  BindSocialButtons();
  // The callback is held by the platform, not by this scene, so it captures a Ref and checks it
  // instead of relying on `this`.
  platform.SetOnLoginedSocialType([self = engine::Ref<MirelLoginScene>(this)](SOCIAL_LOGIN_TYPE type) {
    if (self) self->OnLoginedSocialType(type);
  });
  co_await engine::NextFrame();

  // 6. the development user id of the last run.
  if (HasFlag(flags, SOCIAL_SERVICE_FLAG::DEVELOP)) {
    // The development service is the one registered under NONE.
    if (auto develop = platform.GetSoicalService(SOCIAL_LOGIN_TYPE::NONE); develop && IDInputField) {
      IDInputField->SetText(develop->UserID());
    }
  }
  MirelHelper::isCompletedLoadLoginScene = true;
  co_await engine::NextFrame();

  // 7. the launcher scene goes.
  StartRoutine([this]() { return DestroyOldScene(); });
  // The clean-up started above waits 2.0 seconds before it touches the launcher, so the title
  // below comes up after 0.6 seconds while the launcher is still there.
  co_await engine::Seconds(0.6);

  // 8. title, then automatic login or the buttons.
  PlatformFace::PlayIfPresent("event:/se2d/ui/ui_logo");
  SetShown(LoginTitle, true);
  if (!LoginTitleNations.empty()) {
    // Entry 1 is the Korean title and entry 0 the other one. With a single entry and Korean
    // selected, no nation title is shown.
    const std::size_t index = korean ? 1 : 0;
    if (index < LoginTitleNations.size()) SetShown(LoginTitleNations[index], true);
  }
  // Comes last because it relies on the services, login manager and buttons set up in step 5.
  OnStartCheckSocialLoginOrStartReady();
}

// Connects only if there is no connection yet, then waits without a time limit until IsConnect
// turns true.
engine::Routine MirelLoginScene::_TryConnectToGatewayServer() {
  if (!MirelNetwork::IsConnect) MirelNetwork::Connect();
  const std::function<bool()> waitOver = [] { return MirelNetwork::IsConnect; };
  co_await engine::Until(waitOver);
}

void MirelLoginScene::TryConnectToGatewayServer() {
  StartRoutine([this]() { return _TryConnectToGatewayServer(); });
}

// The lookup is by name and misses objects that are switched off, which is why DestroyOldScene
// remembers the launcher in _switchedOffLauncher.
engine::SceneObject* MirelLoginScene::FindOldLauncher() {
  engine::SceneObject* launcher = engine::SceneObject::Find("MirelLauncher");
  return launcher ? launcher : engine::SceneObject::Find("MirelLauncher2");
}

// True once the launcher object is gone and neither launcher scene is loaded. An object that has
// left while its scene is still unloading does not count.
bool MirelLoginScene::LauncherHandedOver() {
  return FindOldLauncher() == nullptr && !engine::SceneManager::IsLoaded("Launcher") &&
         !engine::SceneManager::IsLoaded("Launcher2");
}

std::shared_ptr<engine::AsyncOperation> MirelLoginScene::UnloadOldScene(engine::SceneObject& launcher) {
  // The launcher's own scene: "Launcher", or the second launcher's.
  engine::Scene* scene = launcher.scene();
  // Decided before Destroy, while the launcher can still be asked for its scene. A launcher that
  // sits in some other scene is destroyed alone: that scene stays loaded and the result is null.
  const bool launcherScene = scene && (scene->name() == "Launcher" || scene->name() == "Launcher2");
  engine::Object::Destroy(&launcher);
  return launcherScene ? engine::SceneManager::UnloadSceneAsync(scene) : nullptr;
}

engine::Routine MirelLoginScene::DestroyOldScene() {
  co_await engine::Seconds(2.0);
  engine::SceneObject* launcher = FindOldLauncher();
  if (!launcher) co_return;
  // A Ref rather than a plain pointer, because the launcher may be destroyed by someone else
  // during the frame waited below.
  engine::Ref<engine::SceneObject> old = launcher;
  old->SetActive(false);
  // Switched off, it is no longer found by name: the scene's end takes it
  // along from here if this routine ends with it.
  _switchedOffLauncher = old;
  co_await engine::NextFrame();
  // This routine has the launcher in hand again, so OnDestroy no longer needs to take it.
  _switchedOffLauncher = nullptr;
  if (!old) co_return;
  std::shared_ptr<engine::AsyncOperation> unload = UnloadOldScene(*old.Get());
  if (!unload) co_return;
  // The wait's predicate holds a plain pointer; the frame's `unload` keeps
  // the operation alive.
  engine::AsyncOperation* operation = unload.get();
  const std::function<bool()> waitOver = [operation] { return operation->isDone(); };
  co_await engine::Until(waitOver);
}

// Polled every frame; the called method does its costlier work only when the tunnel opens or
// closes.
void MirelLoginScene::Update() { UpdateAgentStausLabel(MirelHelper::AgentStatus); }

void MirelLoginScene::OnApplicationQuit() { MirelHelper::isApplicationQuit = true; }

void MirelLoginScene::OnDestroy() {
  // Left before its clean-up came due: the launcher goes with the login
  // scene, so that its canvas does not stay over the later screens.
  engine::SceneObject* launcher = FindOldLauncher();
  if (!launcher) launcher = _switchedOffLauncher.Get();
  if (launcher) UnloadOldScene(*launcher);
  std::vector<engine::CanvasScaler*> scalers;
  for (auto& s : _canvasScaler) {
    // Scalers destroyed in the meantime read as null and are left out.
    if (s) scalers.push_back(s);
  }
  MirelCanvasScalerControl::getDefault()->Pop(scalers);
  UIFrameworkFace::Get().Reset();
  // Cleared only if it still points here, so that a login scene registered later is not
  // unregistered by the end of this one.
  if (MirelHelper::LoginScene.Get() == this) MirelHelper::LoginScene = nullptr;
  MirelNetwork::RemoveMethod(this);
  // Drops the callback set in step 5 of StartUp.
  PlatformFace::Get().SetOnLoginedSocialType(nullptr);
  if (PlatformFace* audio = PlatformFace::AudioManager()) audio->StopBGMLayer(PlatformFace::MainBGM);
}

// ------------------------------------------------------ views and state

bool MirelLoginScene::IsStartReady() const {
  // Asks for activeInHierarchy, so a panel that is switched on below a hidden parent does not
  // count as ready.
  return uiLoginStartReady && uiLoginStartReady->sceneObject()->activeInHierarchy();
}

void MirelLoginScene::Hide() { sceneObject()->SetActive(false); }

void MirelLoginScene::ShowConnecting() {
  loginSceneState_ = LoginSceneState::CONNECTING;
  SetShown(ConnectingPopup, true);
}

// Touches the view alone; loginSceneState_ keeps the value that ShowConnecting gave it.
void MirelLoginScene::HideConnecting() { SetShown(ConnectingPopup, false); }

// Can be called at any time: routines that are not running are skipped, and the cleared handles
// make a second call harmless.
void MirelLoginScene::StopLoginProcess() {
  if (_TimeOutCheckRoutine) StopRoutine(_TimeOutCheckRoutine);
  if (_ManageLoginProcessRoutine) StopRoutine(_ManageLoginProcessRoutine);
  _TimeOutCheckRoutine = {};
  _ManageLoginProcessRoutine = {};
  _IsPlayLoginProcess = false;
  _IsCheckTimeOut = false;
  // The main scene may run a reconnect of its own after a resume, and that has to end with the
  // login process.
  if (auto* main = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get())) main->StopResumeReconnect();
}

void MirelLoginScene::OnShowStartMenu() {
  SetShown(LoginUI, true);
  SetShown(socialLoginMenu, false);
  SetShown(loginTextInput, false);
  if (!uiLoginStartReady) return;
  uiLoginStartReady->sceneObject()->SetActive(true);
  // Without a current service the panel is told NONE.
  uiLoginStartReady->SetSocialLoginedType(_curSocialService ? _curSocialService->SocialLoginType()
                                                            : SOCIAL_LOGIN_TYPE::NONE);
}

// Entries are null for buttons that are not assigned, so callers check each one.
std::array<UISocialLoginButton*, 8> MirelLoginScene::SocialButtons() const {
  return {loginPCSteamButton.Get(), loginGameCenterButton.Get(), loginPlayGamesButton.Get(),
          loginPCGoogleButton.Get(), loginFacebookButton.Get(), loginGoogleButton.Get(),
          loginAppleButton.Get(), loginGuestButton.Get()};
}

// Rebuilds the sign-in view from nothing: the optional logout comes first, then the other views
// and all buttons go off, and finally the buttons whose service is registered come back on.
void MirelLoginScene::ShowSocialLoginButtons(bool isSocialLogout, bool isHideConnecting) {
  PlatformFace& platform = PlatformFace::Get();
  if (isSocialLogout) platform.Logout(true);
  if (isHideConnecting) HideConnecting();
  loginSceneState_ = LoginSceneState::WAIT_TOUCH_LOGINBUTTON;
  RefreshLogindedMark();
  InputCameraFace::Get().Stop();

  SetShown(TouchText, false);
  if (uiLoginStartReady) uiLoginStartReady->sceneObject()->SetActive(false);
  SetShown(loginTextInput, false);
  // Switched off first so that a button from an earlier showing does not stay when its service is
  // gone.
  for (UISocialLoginButton* b : SocialButtons()) {
    if (b) b->sceneObject()->SetActive(false);
  }
  SetShown(LoginUI, true);
  SetShown(socialLoginMenu, true);

  auto show = [](UISocialLoginButton* b) {
    if (b) b->sceneObject()->SetActive(true);
  };
  if (platform.HasSocialService(SOCIAL_LOGIN_TYPE::NONE)) SetShown(loginTextInput, true);
  // Facebook needs its service and the isFacebookButton switch as well.
  if (platform.HasSocialService(SOCIAL_LOGIN_TYPE::FACEBOOK) && MirelHelper::isFacebookButton) show(loginFacebookButton);
  if (platform.HasSocialService(SOCIAL_LOGIN_TYPE::PLAYGAMES) && loginPlayGamesButton) {
    show(loginPlayGamesButton);
    loginPlayGamesButton->SetTitleText("GAME START");
  }
  if (platform.HasSocialService(SOCIAL_LOGIN_TYPE::GAMECENTER)) show(loginGameCenterButton);
  if (platform.HasSocialService(SOCIAL_LOGIN_TYPE::GOOGLE) && loginGoogleButton) {
    show(loginGoogleButton);
    loginGoogleButton->SetActiveTitleText(false);
  }
  if (platform.HasSocialService(SOCIAL_LOGIN_TYPE::APPLE)) show(loginAppleButton);
  // The guest button is held back only when both keys are stored. With "LoginedSocial" alone it
  // still appears.
  if (platform.HasSocialService(SOCIAL_LOGIN_TYPE::GUEST) && loginGuestButton &&
      !(engine::Prefs::Instance().HasKey("LoginedSocial") && engine::Prefs::Instance().HasKey("LinkedSocial"))) {
    show(loginGuestButton);
    loginGuestButton->SetInteractable(true);
  }

  if (socialGroup) {
    bool anyChild = false;
    engine::Transform* group = socialGroup->transform();
    // Looks at each child's own flag. The group may still be off from an earlier call, and
    // activeInHierarchy would then be false for every child and keep the group off for good.
    for (int i = 0; i < group->childCount(); ++i) anyChild = anyChild || group->GetChild(i)->sceneObject()->activeSelf();
    socialGroup->SetActive(anyChild);
  }
}

// Marks the buttons of the last successful type. Two buttons stand for GOOGLE, so both get the
// mark together.
void MirelLoginScene::RefreshLogindedMark() {
  const SOCIAL_LOGIN_TYPE last = PlatformFace::Get().LastSuccessLoginedSocialType();
  auto mark = [last](UISocialLoginButton* b, SOCIAL_LOGIN_TYPE type) {
    if (b) b->SetLoginedMark(last == type);
  };
  mark(loginPCSteamButton, SOCIAL_LOGIN_TYPE::STEAM);
  mark(loginGameCenterButton, SOCIAL_LOGIN_TYPE::GAMECENTER);
  mark(loginPlayGamesButton, SOCIAL_LOGIN_TYPE::PLAYGAMES);
  mark(loginPCGoogleButton, SOCIAL_LOGIN_TYPE::GOOGLE);
  mark(loginFacebookButton, SOCIAL_LOGIN_TYPE::FACEBOOK);
  mark(loginGoogleButton, SOCIAL_LOGIN_TYPE::GOOGLE);
  mark(loginAppleButton, SOCIAL_LOGIN_TYPE::APPLE);
  mark(loginGuestButton, SOCIAL_LOGIN_TYPE::GUEST);
}

void MirelLoginScene::SetTunnelOpend(bool isOpend) {
  if (loginButton) loginButton->SetInteractable(isOpend);
  for (UISocialLoginButton* b : SocialButtons()) {
    if (b) b->SetInteractable(isOpend);
  }
}

void MirelLoginScene::CancelAllWorkProcess() {
  // Stops every routine of this scene, not just the three whose handles are cleared below. The
  // handles would otherwise refer to routines that have ended.
  StopAllRoutines();
  _TimeOutCheckRoutine = {};
  _ManageLoginProcessRoutine = {};
  _StartButtonClickRoutine = {};
}

void MirelLoginScene::OnRestoreSocialButtonWaitMode(bool isSocialLogout) {
  if (isSocialLogout) PlatformFace::Get().Logout(true);
  // The logout has been dealt with above, so false is passed to keep it from running twice.
  ShowSocialLoginButtons(false, false);
}

void MirelLoginScene::QuitGame() {
  // Ends the time-out check and the login routine before the platform is asked to quit.
  StopLoginProcess();
  PlatformFace::Get().Quit();
}

void MirelLoginScene::QuitGameLater() {
  // Repeated calls during the one-second delay do not start a second quit.
  if (quitting_) return;
  quitting_ = true;
  StartRoutine([this]() -> engine::Routine {
    co_await engine::Seconds(1.0);
    QuitGame();
  });
}

const char* MirelLoginScene::AgentStatusText(int status) {
  static const char* const names[] = {"NONE",         "CONNECTING",     "RECONNECTING", "CONNECTED",
                                      "DISCONNECTED", "TUNNEL_OPENING", "TUNNEL_OPENED"};
  // Valid statuses run from 0 to 6, matching the seven names: 6 gives "TUNNEL_OPENED", while -1
  // and 7 give "NONE".
  if (status < 0 || status > 6) return "NONE";
  return names[status];
}

void MirelLoginScene::UpdateAgentStausLabel(int status) {
  // The label has to be assigned for the tunnel to be followed at all, since the buttons are
  // switched further down in this method.
  if (!AgentStatusLabel) return;
  AgentStatusLabel->SetText(AgentStatusText(status));
  // Reduces the status to 2 for an open tunnel and 1 for anything else. Going from 1 (CONNECTING)
  // to 3 (CONNECTED) keeps the value 1 and returns on the next line; reaching 6 makes it 2 and
  // enables the buttons.
  const int tunnel = status == kMirelLoginSceneTunnelOpened ? 2 : 1;
  if (tunnel == _IsOpenedTunnel) return;
  const bool opened = tunnel == 2;
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  if (opened && ui.IsPopup(kMaintenanceGuid)) {
    // The maintenance exit push is over once the tunnel opens again.
    MirelHelper::ExitReason = 0;
    MirelHelper::ExitFlag = false;
    ui.Hide(kMaintenanceGuid);
  }
  SetTunnelOpend(opened);
  // Stored last, so the next frame with the same status stops at the comparison above.
  _IsOpenedTunnel = tunnel;
}

// ------------------------------------------------------- message boxes

engine::SceneObject* MirelLoginScene::LoginCanvas() const {
  engine::Transform* child = sceneObject()->transform()->Find("LoginCanvas");
  if (!child) return nullptr;
  // Searches inactive objects too, so the canvas is found while it is hidden. Null is returned if
  // the child or its canvas is missing, and the boxes then carry a null canvas.
  auto* canvas = child->sceneObject()->GetComponentInChildren<engine::Canvas>(true);
  return canvas ? canvas->sceneObject() : nullptr;
}

void MirelLoginScene::ShowPopup(const std::string& text, const std::string& /*title*/, bool retry,
                                std::function<void()> onPositiveAction, std::function<void()> onRetryAction) {
  UIFrameworkFace::MessageBox box;
  box.text = text;
  box.canvas = LoginCanvas();
  box.onConfirm = onPositiveAction;
  // Closing the box counts as confirming it, so the caller's action runs either way.
  box.onClose = onPositiveAction;
  if (retry) {
    box.cancelText = StringsFace::Text("popUp_btn_retry");
    // An empty function stands in for a missing retry action, so the retry button always has
    // something to call.
    box.onCancel = onRetryAction ? std::move(onRetryAction) : std::function<void()>([] {});
  }
  UIFrameworkFace::Get().Show(std::move(box));
}

void MirelLoginScene::ShowTimePopup(const std::string& text, const std::string& /*title*/, const std::string& time,
                                    std::function<void()> onPositiveAction, std::function<void()> /*onTimeoutAction*/) {
  UIFrameworkFace::MessageBox box;
  box.text = text;
  box.canvas = LoginCanvas();
  box.onConfirm = onPositiveAction;
  box.onClose = onPositiveAction;
  // An empty time or "0" means that no end is known, and timeoutMs keeps its default.
  if (!time.empty() && time != "0") {
    // An end already past shows no countdown.
    const double ms = MirelUtil::ParseDateTimeToTimeSpan(time).TotalSeconds() * 1000.0;
    // An end 90 seconds ahead gives 90000; one that passed 5 seconds ago would give -5000 and
    // becomes 0.
    box.timeoutMs = ms > 0 ? static_cast<std::int64_t>(ms) : 0;
  }
  UIFrameworkFace::Get().Show(std::move(box));
}

void MirelLoginScene::ShowPopup2(const std::string& text, const std::string& /*title*/, const std::string& positiveName,
                                 const std::string& negativeName, std::function<void()> onPositiveAction,
                                 std::function<void()> onNegativeAction) {
  UIFrameworkFace::MessageBox box;
  box.text = text;
  box.canvas = LoginCanvas();
  box.confirmText = positiveName;
  box.onConfirm = std::move(onPositiveAction);
  box.cancelText = negativeName;
  box.onCancel = onNegativeAction ? std::move(onNegativeAction) : std::function<void()>([] {});
  // No close action is set either, so the answer is left to the two named buttons.
  box.backgroundClickClose = false;
  UIFrameworkFace::Get().Show(std::move(box));
}

// ------------------------------------------------- pause and messages

void MirelLoginScene::OnApplicationPause(bool pause) {
  if (pause) {
    isGoToBackground_ = true;
    // Signed in but not yet past the start panel: the login is not kept.
    if (MirelMainSceneContext::IsLoginMode() && IsStartReady() &&
        MirelMainSceneContext::Default().IsNullLoginResPacket()) {
      // Logs the service out and returns to the sign-in buttons, so the player signs in again
      // after coming back.
      ShowSocialLoginButtons(true, true);
    }
    return;
  }
  // A resume that no pause came before has nothing to restore.
  if (!isGoToBackground_) return;
  if (!MirelNetwork::IsConnect) MirelNetwork::Connect();
  // A login in progress is left alone; ReInit is meant for a service that has already signed in.
  if (_IsPlayLoginProcess) return;
  auto attached = PlatformFace::Get().AttachedSocialService();
  if (attached && attached->IsLogined()) attached->ReInit();
}

const char* MirelLoginScene::TopMessageKeyOf(SOCIAL_LOGIN_TYPE type) {
  switch (type) {
    case SOCIAL_LOGIN_TYPE::FACEBOOK: return "logged_in_Facebook";
    case SOCIAL_LOGIN_TYPE::PLAYGAMES: return "logged_in_Google_Play";
    case SOCIAL_LOGIN_TYPE::GAMECENTER: return "logged_in_GameCenter";
    case SOCIAL_LOGIN_TYPE::GOOGLE: return "logged_in_Google";
    case SOCIAL_LOGIN_TYPE::APPLE: return "logged_in_Apple";
    case SOCIAL_LOGIN_TYPE::STEAM: return "logged_in_Steam";
    // NONE and GUEST, among others, have no key, and the caller then shows no message.
    default: return nullptr;
  }
}

void MirelLoginScene::OnLoginedSocialType(SOCIAL_LOGIN_TYPE socialType) {
  // Called by the platform through the callback set in StartUp.
  if (const char* key = TopMessageKeyOf(socialType)) HudFace::Get().OpenTopMessageByKey(key);
}
