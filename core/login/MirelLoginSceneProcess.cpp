// The login process of MirelLoginScene: the automatic login at start, the
// sign-in buttons, the process routine with its time-out, the start-ready
// panel's buttons and the connecting popup's cancel.
#include <memory>
#include <string>

#include "core/ClientBuildVersion.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/RemoteVersions.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "core/login/MirelLoginScene.h"
#include "core/login/UISocialLoginButton.h"
#include "core/login/UITeamSelectTemplate.h"
#include "core/login/UITeamSelectWnd.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/core/Utf8.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetwork.h"
#include "services/UIFrameworkFace.h"
#include "services/StringsFace.h"
#include "services/PlatformFace.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kMirelLoginSceneProcessTag = "MirelLoginScene";
constexpr int kMirelLoginSceneProcessTunnelOpened = 6;  // AGENTSTATUS.TUNNEL_OPENED
constexpr const char* kCutSceneSelectGuild = "story_00/select_guild";

// Gives null when the scene reference is empty or holds another type, so callers test the result
// before use.
MirelMainScene* MainScene() { return dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get()); }

}  // namespace

// Decodes the text one code point at a time and copies what it keeps, so a character of several
// bytes goes or stays as a whole. For example "ab" followed by U+1F600 gives "ab", while U+1F900
// lies above the range and is kept.
std::string MirelLoginScene::RemoveEmoji(const std::string& text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Next also moves pos past the character it read; the loop has no other step forward, so the
    // continue below still advances.
    const char32_t cp = engine::Utf8::Next(text, pos);
    // The pictographs whose UTF-16 form starts with D83C or D83D, and the
    // replacement character.
    if ((cp >= 0x1F000 && cp <= 0x1F7FF) || cp == 0xFFFD) continue;
    engine::Utf8::Append(out, cp);
  }
  return out;
}

// ------------------------------------------------------ automatic login

void MirelLoginScene::OnStartCheckSocialLoginOrStartReady() {
  // Goes on to a login process by itself just when the remembered type has a service that is idle
  // and already signed in. The other outcomes end at the sign-in buttons and leave the choice to
  // the player.
  PlatformFace& platform = PlatformFace::Get();
  engine::Log::Info(kMirelLoginSceneProcessTag, "OnStart");
  const SOCIAL_LOGIN_TYPE type = platform.LoginedSocialType();
  engine::Log::Info(kMirelLoginSceneProcessTag, "[Login][OnStartLogin] logined social Type : {}", SocialLoginTypeName(type));
  if (type == SOCIAL_LOGIN_TYPE::NONE) {
    engine::Log::Info(kMirelLoginSceneProcessTag, "[Login][OnStartLogin] loginedSocialType is SOCIAL_LOGIN_TYPE.DEVELOP");
    ShowSocialLoginButtons(false, false);
    return;
  }
  std::shared_ptr<ISocialService> service = platform.GetSoicalService(type);
  if (!service) {
    engine::Log::Info(kMirelLoginSceneProcessTag, "[Login][OnStartLogin] SocialService is null");
    ShowSocialLoginButtons(false, false);
    return;
  }
  // A service still busy signing in is not waited for here; the player gets the buttons instead.
  if (service->IsLogging()) {
    engine::Log::Info(kMirelLoginSceneProcessTag, "[Login][OnStartLogin] SocialService.IsLogging is true");
    ShowSocialLoginButtons(false, false);
    return;
  }
  if (!service->IsLogined()) {
    engine::Log::Info(kMirelLoginSceneProcessTag, "[Login][OnStartLogin] SocialService.IsLogined is false");
    ShowSocialLoginButtons(false, false);
    return;
  }
  engine::Log::Info(kMirelLoginSceneProcessTag, "[Login][OnStartLogin] SocialService.IsLogined is true");
  // A remembered Facebook session is of no use while its button is not offered, so it is signed
  // out first and the player picks another way in.
  if (type == SOCIAL_LOGIN_TYPE::FACEBOOK && !MirelHelper::isFacebookButton) {
    service->Logout();
    ShowSocialLoginButtons(false, false);
    return;
  }
  ShowConnecting();
  // The connecting popup is already up at this point, so it also shows when a process is running
  // and no second one is started.
  if (_IsPlayLoginProcess) return;
  _IsPlayLoginProcess = true;
  StartLoginProcess(type);
}

// ------------------------------------------------------------- buttons

void MirelLoginScene::BindSocialButtons() {
  // Buttons the scene does not have are skipped, so a layout may leave some of them out. The two
  // Google buttons share one handler.
  auto bind = [](UISocialLoginButton* button, std::function<void()> handler) {
    if (button) button->OnClickButtonEvent = std::move(handler);
  };
  bind(loginFacebookButton, [this] { OnClickedLoginFacebookButton(); });
  bind(loginPlayGamesButton, [this] { OnClickedLoginPlayGamesButton(); });
  bind(loginGameCenterButton, [this] { OnClickedLoginGameCenterButton(); });
  bind(loginGoogleButton, [this] { OnClickedLoginGoogleButton(); });
  bind(loginPCGoogleButton, [this] { OnClickedLoginGoogleButton(); });
  bind(loginAppleButton, [this] { OnClickedLoginAppleButton(); });
  bind(loginPCSteamButton, [this] { OnClickedLoginSteamButton(); });
  bind(loginGuestButton, [this] { OnClickedLoginGuestButton(); });
}

// Common entry of the sign-in buttons. The flag is raised before the start because the routine's
// first step runs, and can even end, inside StartLoginProcess.
void MirelLoginScene::StartLoginByButton(const char* handlerName, SOCIAL_LOGIN_TYPE type, bool writeManualKey4) {
  engine::Log::Info(kMirelLoginSceneProcessTag, "[Login] {}", handlerName);
  // A click during a running process is dropped whole: no key is written and the running routine
  // is left alone.
  if (_IsPlayLoginProcess) return;
  _IsPlayLoginProcess = true;
  // The flag can be down while an older handle is still stored; stopping that routine keeps two
  // processes from working on the same result fields.
  if (_ManageLoginProcessRoutine) StopRoutine(_ManageLoginProcessRoutine);
  if (writeManualKey4) PlatformFace::Get().WriteDefaultManualKey(4);
  StartLoginProcess(type);
}

// Shared by the automatic login and the buttons; both raise _IsPlayLoginProcess before they call
// it.
void MirelLoginScene::StartLoginProcess(SOCIAL_LOGIN_TYPE type) {
  loginType_ = type;
  engine::RoutineHandle handle = StartRoutine([this, type]() { return ManageLoginProcess(type); });
  // A process that ended in its first step leaves no routine behind.
  _ManageLoginProcessRoutine = handle.IsRunning() ? handle : engine::RoutineHandle{};
}

// NONE stands for the developer login: SocialSignIn then takes the user id from IDInputField
// instead of relying on the service alone.
void MirelLoginScene::OnClickedLoginDevelopButton() {
  StartLoginByButton("OnClickedLoginDevelopButton", SOCIAL_LOGIN_TYPE::NONE, true);
}

void MirelLoginScene::OnClickedLoginDevelopButton(const std::string& userId) {
  // SocialSignIn reads the field again on a retry, so the text is left alone while a process runs;
  // otherwise the id could change between two attempts.
  if (IDInputField && !_IsPlayLoginProcess) IDInputField->SetText(userId);
  OnClickedLoginDevelopButton();
}

void MirelLoginScene::OnClickedLoginFacebookButton() {
  StartLoginByButton("OnClickedLoginFacebookButton", SOCIAL_LOGIN_TYPE::FACEBOOK, true);
}
void MirelLoginScene::OnClickedLoginPlayGamesButton() {
  StartLoginByButton("OnClickedLoginPlayGamesButton", SOCIAL_LOGIN_TYPE::PLAYGAMES, true);
}
void MirelLoginScene::OnClickedLoginGameCenterButton() {
  StartLoginByButton("OnClickedLoginGameCenterButton", SOCIAL_LOGIN_TYPE::GAMECENTER, false);
}
void MirelLoginScene::OnClickedLoginGoogleButton() {
  StartLoginByButton("OnClickedLoginGoogleButton", SOCIAL_LOGIN_TYPE::GOOGLE, true);
}
void MirelLoginScene::OnClickedLoginAppleButton() {
  StartLoginByButton("OnClickedLoginAppleButton", SOCIAL_LOGIN_TYPE::APPLE, false);
}
void MirelLoginScene::OnClickedLoginSteamButton() {
  StartLoginByButton("OnClickedLoginSteamButton", SOCIAL_LOGIN_TYPE::STEAM, true);
}
void MirelLoginScene::OnClickedLoginGuestButton() {
  // There is no guest game login; the button does nothing.
  engine::Log::Info(kMirelLoginSceneProcessTag, "[Login] OnClickedLoginGuestButton");
}

// ------------------------------------------------------- login process

engine::Routine MirelLoginScene::WaitPopupAnswer() {
  // ShowPopupResult must be set back to 0 before the popup is shown, or the answer to an earlier
  // popup ends this wait at once.
  const std::function<bool()> waitOver = [this] { return ShowPopupResult != 0; };
  co_await engine::Until(waitOver);
}

// Common way back after a failed sign-in or a confirmed time-out: end the process, take the
// connecting popup away, offer the buttons.
void MirelLoginScene::ReturnToButtons() {
  StopLoginProcess();
  HideConnecting();
  ShowSocialLoginButtons(false, false);
}

// Makes a popup callback that stores its number for WaitPopupAnswer. In the retry popups the first
// callback gives 1, which means give up, and the second gives 2, which means try again. The weak
// reference drops an answer that comes after the scene is gone.
std::function<void()> MirelLoginScene::PopupAnswer(int value) {
  return [self = engine::Ref<MirelLoginScene>(this), value] {
    if (self) self->ShowPopupResult = value;
  };
}

// Runs the login as a chain of sub-routines. Each of the first three gets the address of goOn,
// clears it on entry and sets it on success alone, so an early co_return in a step ends the whole
// chain. The address stays valid because this frame is suspended, not gone, while a step runs.
engine::Routine MirelLoginScene::ManageLoginProcess(SOCIAL_LOGIN_TYPE loginType) {
  PlatformFace& platform = PlatformFace::Get();
  const engine::Ref<MirelLoginScene> self(this);

  // 1. the service of the type.
  engine::Log::Info(kMirelLoginSceneProcessTag, "CHECK SERVICE MODULE");
  std::shared_ptr<ISocialService> service = platform.GetSoicalService(loginType);
  // Kept beyond this routine: _OnStartButtonClick later takes the user id for the terms check from
  // it.
  _curSocialService = service;
  if (!service) {
    // The popup outlives this routine, which ends right after showing it, so its callback goes
    // through self and returns the player to the buttons by itself.
    ShowPopup(std::string("FOUND NOT ") + SocialLoginTypeName(loginType) + " MODULE", "", false,
              [self] {
                if (!self) return;
                self->HideConnecting();
                self->ShowSocialLoginButtons(false, false);
              },
              nullptr);
    StopLoginProcess();
    co_return;
  }

  // 2.
  PlatformFace::PlayIfPresent("event:/es2d/ui/start_game");
  ShowConnecting();
  // First point where the routine gives up control. A missing service has ended it before this,
  // which is the case StartLoginProcess meets as a handle that is no longer running.
  co_await engine::Frames(2);

  // 3. to 6.: each step either hands on to the next or ends the process.
  bool goOn = false;
  co_await CheckMaintenance(&goOn);
  if (!goOn) co_return;
  co_await WaitFieldTunnel(&goOn);
  if (!goOn) co_return;
  // SocialSignIn borrows a plain pointer; the shared pointer in this frame keeps the service alive
  // until that step is over.
  co_await SocialSignIn(service.get(), loginType, &goOn);
  if (!goOn) co_return;
  co_await GameServerLogin(service);
}

// Refreshes the version records until that succeeds or the player gives up, then judges this build
// by its record: none leads to the store and quits, maintenance above 0 shows the opening time and
// quits, and otherwise goOn is set.
engine::Routine MirelLoginScene::CheckMaintenance(bool* goOn) {
  *goOn = false;
  const engine::Ref<MirelLoginScene> self(this);
  for (;;) {
    engine::Log::Info(kMirelLoginSceneProcessTag, "CHECK MAINTENANCE");
    // The flags are cleared before the request goes out. Cleared after it, an answer given during
    // the call would be wiped and the wait below would not end.
    RefreshVersionsResult = false;
    IsCompletedRefreshVersion = false;
    ShowPopupResult = 0;
    RemoteVersions::MakeInstance()->RefreshVersions(false, 3, [self](bool ok) {
      if (!self) return;
      self->RefreshVersionsResult = ok;
      self->IsCompletedRefreshVersion = true;
    });
    const std::function<bool()> waitOver = [this] { return IsCompletedRefreshVersion; };
    co_await engine::Until(waitOver);
    if (!RefreshVersionsResult) {
      ShowPopup(StringsFace::Text("systemMsg_server_Login_Fail_retry"), "", true, PopupAnswer(1), PopupAnswer(2));
      co_await WaitPopupAnswer();
      // Answer 2 starts the loop again with fresh flags and a new request; the other answer falls
      // through to quitting.
      if (ShowPopupResult == 2) continue;
      QuitGameLater();
      co_return;
    }
    const versions* record = RemoteVersions::MakeInstance()->GetVerisonData(ClientBuildVersion::GetBaseVersion());
    if (!record) {
      // This build's version is no longer served: it must be updated.
      engine::Log::Info(kMirelLoginSceneProcessTag, "Client Must Download...!!");
      ShowPopup(StringsFace::Text("system_must_update"), "", false, PopupAnswer(1), nullptr);
      co_await WaitPopupAnswer();
      MirelHelper::OpenURL(MirelHelper::GetAppStoreURL(std::string()));
      QuitGameLater();
      co_return;
    }
    if (record->maintenance > 0) {
      // With the maintenance popup already open no second one is put up, and goOn stays false.
      if (UIFrameworkFace::Get().IsPopup(kMaintenanceGuid)) co_return;
      ShowTimePopup(StringsFace::Text("systemMsg_server_check_sorry"), "", record->open_time, PopupAnswer(1),
                    nullptr);
      co_await WaitPopupAnswer();
      QuitGameLater();
      co_return;
    }
    *goOn = true;
    co_return;
  }
}

// Polls _IsOpenedTunnel once a frame until it is 2. A tunnel that is already open passes without
// costing a frame. The waiting time is summed from frame times, and reaching TunnelOpenWaitSeconds
// asks the player whether to retry or quit.
engine::Routine MirelLoginScene::WaitFieldTunnel(bool* goOn) {
  *goOn = false;
  engine::Log::Info(kMirelLoginSceneProcessTag, "CHECK OPEN_TUNNEL");
  ShowPopupResult = 0;
  WaitTime_TunnelOpen = 0.0f;
  while (_IsOpenedTunnel != 2) {
    WaitTime_TunnelOpen += engine::Time::deltaTime();
    if (WaitTime_TunnelOpen >= TunnelOpenWaitSeconds) {
      ShowPopup(StringsFace::Text("systemMsg_server_Login_Fail_retry"), "", true, PopupAnswer(1), PopupAnswer(2));
      co_await WaitPopupAnswer();
      if (ShowPopupResult != 2) {
        QuitGameLater();
        co_return;
      }
      engine::Log::Info(kMirelLoginSceneProcessTag, "CHECK OPEN_TUNNEL");
      ShowPopupResult = 0;
      WaitTime_TunnelOpen = 0.0f;
      // Goes back to the loop's condition without waiting a frame, so a tunnel that opened while
      // the popup was up is noticed at once.
      continue;
    }
    co_await engine::NextFrame();
  }
  *goOn = true;
}

// Asks the service to sign in and waits for its callback. A failed result can be retried in this
// loop, a cancelled one ends the process after a notice, and other results set goOn.
engine::Routine MirelLoginScene::SocialSignIn(ISocialService* service, SOCIAL_LOGIN_TYPE loginType, bool* goOn) {
  *goOn = false;
  const engine::Ref<MirelLoginScene> self(this);
  for (;;) {
    engine::Log::Info(kMirelLoginSceneProcessTag, "CHECK SOCIAL_LOGIN");
    SocialLoginResult_ = LOGIN_RESULT::LOGIN_FAILED;
    IsCompletedSocialLogin = false;
    // The time-out starts afresh with each attempt, so a retry gets the full LoginTimeOutSeconds.
    // It is left running when this routine succeeds, and GameServerLogin ends it.
    if (_TimeOutCheckRoutine) StopRoutine(_TimeOutCheckRoutine);
    _TimeOutCheckRoutine = StartRoutine([this]() { return LoginTimeOutChecker(); });
    if (loginType == SOCIAL_LOGIN_TYPE::NONE) {
      // The id is trimmed, then stripped of emoji, and the cleaned text goes back into the field
      // so the player sees the id in use. For example "  bob" followed by U+1F600 becomes "bob".
      std::string userId(StringHelpers::Trim(IDInputField ? IDInputField->text() : std::string()));
      if (!userId.empty()) {
        userId = RemoveEmoji(userId);
        if (IDInputField) IDInputField->SetText(userId);
      }
      // Tested after the stripping, so an id made of emoji alone counts as empty and leads back to
      // the buttons.
      if (userId.empty()) {
        HideConnecting();
        StopLoginProcess();
        ShowSocialLoginButtons(false, false);
        co_return;
      }
      // Has to come before SocialLogin, which is the call that uses the service for this attempt.
      service->SetUserID(userId);
    }
    // The result is stored before the completed flag is raised, because the wait below reads the
    // result as soon as it sees the flag. The weak reference covers an answer that arrives after
    // the scene is gone.
    service->SocialLogin([self, loginType](const SocialLoginResult& result) {
      if (result.Success) engine::Log::Info(kMirelLoginSceneProcessTag, "[Login] SUCCESSED {} LOGIN", SocialLoginTypeName(loginType));
      if (!self) return;
      self->SocialLoginResult_ = result.Result;
      self->IsCompletedSocialLogin = true;
    });
    const std::function<bool()> waitOver = [this] { return IsCompletedSocialLogin; };
    co_await engine::Until(waitOver);
    if (SocialLoginResult_ == LOGIN_RESULT::LOGIN_FAILED) {
      ShowPopupResult = 0;
      ShowPopup(StringsFace::Text("systemMsg_server_Login_Fail_retry"), "", true, PopupAnswer(1), PopupAnswer(2));
      co_await WaitPopupAnswer();
      if (ShowPopupResult == 2) continue;
      // Back to the buttons at once rather than behind the connecting
      // popup until the time-out fires.
      ReturnToButtons();
      co_return;
    }
    if (SocialLoginResult_ == LOGIN_RESULT::LOGIN_CANCELED) {
      ShowPopupResult = 0;
      ShowPopup(StringsFace::Text("systemMsg_social_Login_cancel"), "", false, PopupAnswer(1), nullptr);
      co_await WaitPopupAnswer();
      HideConnecting();
      StopLoginProcess();
      co_return;
    }
    *goOn = true;
    co_return;
  }
}

// Waits until the agent reports an open tunnel, then hands the service over for the game login.
// The shared pointer is taken by value so the service lives through the wait.
engine::Routine MirelLoginScene::GameServerLogin(std::shared_ptr<ISocialService> service) {
  const engine::Ref<MirelLoginScene> self(this);
  // The same counter served WaitFieldTunnel; without the reset the time spent there would shorten
  // this wait.
  WaitTime_TunnelOpen = 0.0f;
  for (;;) {
    if (MirelHelper::AgentStatus == kMirelLoginSceneProcessTunnelOpened) {
      engine::Log::Info(kMirelLoginSceneProcessTag, "CHECK GAMESERVER_LOGIN");
      // The process counts as over before the request is sent: the buttons react again, and the
      // time-out is called off both by its flag and by stopping its routine, so it cannot cut into
      // the server's answer.
      _IsPlayLoginProcess = false;
      _IsCheckTimeOut = false;
      if (_TimeOutCheckRoutine) StopRoutine(_TimeOutCheckRoutine);
      _TimeOutCheckRoutine = {};
      PlatformFace::Get().LoginToGameServer(
          service,
          [self](bool ok) {
            // Success needs nothing here, since the main scene's answer handler goes on to the
            // start menu. A refusal brings the buttons back.
            if (ok || !self) return;
            self->StopLoginProcess();
            self->HideConnecting();
            self->ShowSocialLoginButtons(false, false);
          },
          false);
      co_return;
    }
    WaitTime_TunnelOpen += engine::Time::deltaTime();
    if (WaitTime_TunnelOpen >= TunnelOpenWaitSeconds) {
      HudFace::Get().OpenTopMessageByKey("party_system_err_01");
      HideConnecting();
      StopLoginProcess();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// Runs beside the login process and ends it from outside when LoginTimeOutSeconds have passed:
// sign out, drop the link, stop the process routine, then tell the player.
engine::Routine MirelLoginScene::LoginTimeOutChecker() {
  _IsCheckTimeOut = true;
  double counter = 0.0;
  double last = engine::Time::time();
  while (counter < LoginTimeOutSeconds) {
    co_await engine::Seconds(0.1);
    const double now = engine::Time::time();
    // Adds the time that really passed rather than 0.1 for each wait. Ten wake-ups that come 0.13
    // s apart count as 1.3 s, not 1.0 s, so slow frames do not stretch the time-out.
    counter += now - last;
    last = now;
  }
  // GameServerLogin lowers this flag when it takes over; a check that finishes after that must
  // leave the session alone.
  if (!_IsCheckTimeOut) co_return;
  PlatformFace& platform = PlatformFace::Get();
  if (platform.IsLogined()) platform.Logout(true);
  MirelNetwork::Disconnect();
  if (_ManageLoginProcessRoutine) StopRoutine(_ManageLoginProcessRoutine);
  _ManageLoginProcessRoutine = {};
  co_await engine::NextFrame();
  const engine::Ref<MirelLoginScene> self(this);
  ShowPopup("TIME OUT", "", false,
            [self] {
              if (self) self->ReturnToButtons();
            },
            nullptr);
}

// ------------------------------------------------- start-ready panel

void MirelLoginScene::OnClickStartButton() {
  // A new click replaces the routine of the previous one, so two of them do not both go on to the
  // lobby.
  if (_StartButtonClickRoutine) StopRoutine(_StartButtonClickRoutine);
  _StartButtonClickRoutine = StartRoutine([this]() { return _OnStartButtonClick(); });
}

engine::Routine MirelLoginScene::_OnStartButtonClick() {
  PlatformFace& platform = PlatformFace::Get();
  platform.WriteDefaultManualKey(3);
  ShowConnecting();
  const std::vector<std::string> regions = ConnectorFace::Get().RegionName();
  // The first region alone decides: {"KR", "US"} counts as Korea, while {"GB"} or an empty list
  // goes on one frame later without a question about the terms.
  if (regions.empty() || regions.front() != "KR") {
    platform.WriteDefaultManualKey(5);
    co_await engine::NextFrame();
    if (MirelMainScene* main = MainScene()) main->OnDefferedLoginProcess();
    co_return;
  }
  engine::Log::Info(kMirelLoginSceneProcessTag, "CHECK AGREE TERM");
  const std::string userId = _curSocialService ? _curSocialService->UserID() : std::string();
  if (platform.IsAgreedTermPopup(userId)) {
    if (MirelMainScene* main = MainScene()) main->OnDefferedLoginProcess();
    co_return;
  }
  // Shared because the popup's callbacks can outlive this routine, for instance when another click
  // stops it. 0 means no answer yet, 1 closed, 2 agreed.
  auto answer = std::make_shared<int>(0);
  platform.ShowTermPopup([answer] { *answer = 1; },
                         [answer] {
                           PlatformFace::Get().WriteDefaultManualKey(5);
                           *answer = 2;
                         });
  // The wait's predicate holds a plain pointer; the frame's `answer` keeps
  // the value alive.
  const int* answered = answer.get();
  const std::function<bool()> waitOver = [answered] { return *answered != 0; };
  co_await engine::Until(waitOver);
  // Closing the popup leaves the player at the start-ready panel with the connecting popup taken
  // away.
  if (*answer == 1) {
    HideConnecting();
    co_return;
  }
  co_await engine::NextFrame();
  if (MirelMainScene* main = MainScene()) main->OnDefferedLoginProcess();
}

void MirelLoginScene::OnClickSelectSocialButton() {
  // The scene changes nothing itself here; it asks the main scene to send the exit request with
  // reason 4.
  if (MirelMainScene* main = MainScene()) main->SendExitApp(4);
}

void MirelLoginScene::OnChangeServerBtn() {
  // The guild selection lives inside a cut scene: its start callback swaps the login objects for
  // the team window and its stop callback swaps them back.
  const engine::Ref<MirelLoginScene> self(this);
  InputCameraFace::Get().Play(
      kCutSceneSelectGuild, CutSceneMode::LOGIN,
      [self] {
        if (self) self->OnSelectGuildStarted();
      },
      [self] {
        if (self) self->OnSelectGuildStopped();
      });
}

void MirelLoginScene::OnSelectGuildStarted() {
  for (auto& o : _hideObjects) {
    if (o) o->SetActive(false);
  }
  // Without a content object no window is built; the objects hidden above come back when the cut
  // scene stops.
  if (!_selectGuildContent) return;
  _selectGuildContent->SetActive(true);
  // A window left from an earlier start is destroyed before its pointer is overwritten, or it
  // would stay in the scene with nothing referring to it.
  if (_teamSelectWnd) engine::Object::Destroy(_teamSelectWnd->sceneObject());
  _teamSelectWnd = UITeamSelectTemplate::Build(_selectGuildContent->transform());
  StartRoutine([this]() { return ShowTeamSelectWhenBuilt(); });
}

engine::Routine MirelLoginScene::ShowTeamSelectWhenBuilt() {
  // The window builds itself at its first frame and hides; it is shown
  // once built.
  const std::function<bool()> waitOver = [this] { return !_teamSelectWnd || _teamSelectWnd->IsBuilt(); };
  // The wait also ends when the window is gone, so the pointer is tested again below. The cut
  // scene is tested too, because it may have stopped in the meantime.
  co_await engine::Until(waitOver);
  co_await engine::NextFrame();
  if (_teamSelectWnd && InputCameraFace::Get().IsPlaying()) _teamSelectWnd->sceneObject()->SetActive(true);
}

void MirelLoginScene::OnSelectGuildStopped() {
  if (_teamSelectWnd) engine::Object::Destroy(_teamSelectWnd->sceneObject());
  // Clearing the pointer also releases a ShowTeamSelectWhenBuilt that is still waiting for this
  // window.
  _teamSelectWnd = nullptr;
  if (_selectGuildContent) _selectGuildContent->SetActive(false);
  for (auto& o : _hideObjects) {
    if (o) o->SetActive(true);
  }
}

// ------------------------------------------------- connecting popup

void MirelLoginScene::OnClickedConnecting_CancelButton() {
  // The process is stopped first, so its steps do not react to the sign-out and the lost link that
  // follow.
  StopLoginProcess();
  PlatformFace& platform = PlatformFace::Get();
  if (platform.IsLogined()) platform.Logout(true);
  MirelNetwork::Disconnect();
  HideConnecting();
  ShowSocialLoginButtons(false, false);
  StartRoutine([this]() { return ConnectingTunnel(); });
}

engine::Routine MirelLoginScene::ConnectingTunnel() {
  co_await engine::Seconds(0.75);
  // Something else may have connected during the 0.75 s pause; a second connect is not started
  // then.
  if (!MirelNetwork::IsConnect) MirelNetwork::Connect();
  const std::function<bool()> waitOver = [] { return MirelNetwork::IsConnect; };
  co_await engine::Until(waitOver);
}
