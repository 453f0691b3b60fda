#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MirelLoginSceneBase.h"
#include "services/ISocialService.h"
#include "services/SocialLoginTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/tween/TweenerAlphaUI.h"

namespace engine {
class AsyncOperation;
class Button;
class CanvasScaler;
class InputField;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

class UIConnectMessage;
class UILoginStartReady;
class UISocialLoginButton;
class UITeamSelectWnd;

// The controlling component of the login scene "MirelLoginScene": it
// connects to the gateway, gates the sign-in buttons on the field tunnel
// and runs the login process (maintenance check against a fresh versions
// file, tunnel wait, social sign-in under a time-out, game login). The
// main scene handles the login answer and calls OnShowStartMenu back; the
// start-ready panel then leads to the lobby, the team select or a change
// of account. Reached as MirelHelper::LoginScene while loaded. Main thread.
class MirelLoginScene : public MirelLoginSceneBase {
 public:
  static constexpr const char* kSceneName = "MirelLoginScene";
  static constexpr const char* kDevelopButtonLabel = "개발용 로그인";
  // The title logo fades in over this many seconds.
  static constexpr float kTitleFadeSeconds = 1.5f;
  static constexpr const char* kMaintenanceGuid = "maintenance";

  enum class LoginSceneState { NONE = 0, WAIT_TOUCH_LOGINBUTTON = 2, CONNECTING = 3 };

  // Waits of the login process (shortened by tests).
  static inline float TunnelOpenWaitSeconds = 10.0f;
  static inline float LoginTimeOutSeconds = 60.0f;

  // Registers the scene's builder: the template objects and this component.
  static void RegisterSceneBuilder();
  // Builds the template into the current scene and returns the component.
  static MirelLoginScene* BuildTemplate();
  // The loaded login scene, or none.
  static MirelLoginScene* Current();
  // The scene declares no handlers of its own (an empty table).
  static const MirelNetworkMethodTable<MirelLoginScene>& NetworkMethods();

  // ---- template references ----
  engine::Ref<engine::SceneObject> LoginUI;
  engine::Ref<engine::SceneObject> TouchText;
  engine::Ref<engine::SceneObject> loginTextInput;
  engine::Ref<engine::InputField> IDInputField;
  engine::Ref<engine::SceneObject> socialGroup;
  engine::Ref<engine::Button> loginButton;
  engine::Ref<engine::Text> loginButtonLabel;
  engine::Ref<UISocialLoginButton> loginPCSteamButton, loginGameCenterButton, loginPlayGamesButton,
      loginPCGoogleButton, loginFacebookButton, loginGoogleButton, loginAppleButton, loginGuestButton;
  engine::Ref<engine::Text> AgentStatusLabel;
  engine::Ref<engine::SceneObject> acClientInfoPanel;
  // The title logo's fade-in; its duration is set when the scene wakes.
  engine::Ref<TweenerAlphaUI> tweenAlpha;
  engine::Ref<engine::SceneObject> ConnectingPopup;
  engine::Ref<engine::SceneObject> LoginTitle;
  std::vector<engine::Ref<engine::SceneObject>> LoginTitleNations;
  engine::Ref<engine::SceneObject> Title_Kor, Title_Eng;
  engine::Ref<engine::SceneObject> socialLoginMenu;
  engine::Ref<UILoginStartReady> uiLoginStartReady;
  // The small message panel the scene carries (hidden until a message shows).
  engine::Ref<UIConnectMessage> uiConnectMessage;
  std::vector<engine::Ref<engine::SceneObject>> _hideObjects;
  // The dimension-selection cut scene's content: a fresh team-select
  // window is made in it each time the cut scene starts.
  engine::Ref<engine::SceneObject> _selectGuildContent;
  UITeamSelectWnd* TeamSelectWnd() const { return _teamSelectWnd; }
  engine::SceneObject* MainCamera() const { return _MainCamera; }
  void SetMainCamera(engine::SceneObject* camera) { _MainCamera = camera; }

  // ---- state ----
  LoginSceneState loginSceneState() const { return loginSceneState_; }
  int IsOpenedTunnel() const { return _IsOpenedTunnel; }
  bool IsPlayLoginProcess() const { return _IsPlayLoginProcess; }
  bool IsCheckTimeOut() const { return _IsCheckTimeOut; }
  bool isGoToBackground() const { return isGoToBackground_; }
  const std::shared_ptr<ISocialService>& curSocialService() const { return _curSocialService; }

  // ---- called by other parts ----
  // The start-ready panel is active in the hierarchy.
  bool IsStartReady() const override;
  UILoginStartReady* StartReadyUI() const { return uiLoginStartReady; }
  void Hide() override;
  void ShowSocialLoginButtons(bool isSocialLogout, bool isHideConnecting) override;
  void ShowConnecting();
  void HideConnecting() override;
  void StopLoginProcess() override;
  // After a successful game login in login mode: the start-ready panel.
  void OnShowStartMenu() override;
  void ShowPopup(const std::string& text, const std::string& title, bool retry, std::function<void()> onPositiveAction,
                 std::function<void()> onRetryAction) override;
  void ShowTimePopup(const std::string& text, const std::string& title, const std::string& time,
                     std::function<void()> onPositiveAction, std::function<void()> onTimeoutAction);
  void ShowPopup2(const std::string& text, const std::string& title, const std::string& positiveName,
                  const std::string& negativeName, std::function<void()> onPositiveAction,
                  std::function<void()> onNegativeAction);
  void TryConnectToGatewayServer();
  void SetTunnelOpend(bool isOpend);
  void CancelAllWorkProcess();
  void OnRestoreSocialButtonWaitMode(bool isSocialLogout);
  void QuitGame();
  void UpdateAgentStausLabel(int status);

  // ---- button handlers ----
  void OnClickedConnecting_CancelButton();
  void OnClickedLoginDevelopButton();
  // The development login with a typed user id (the headless app and the
  // integration tests type it here).
  void OnClickedLoginDevelopButton(const std::string& userId);
  void OnClickedLoginFacebookButton();
  void OnClickedLoginPlayGamesButton();
  void OnClickedLoginGameCenterButton();
  void OnClickedLoginGoogleButton();
  void OnClickedLoginAppleButton();
  void OnClickedLoginSteamButton();
  void OnClickedLoginGuestButton();
  void OnClickStartButton();
  void OnClickSelectSocialButton();
  void OnChangeServerBtn();
  void OnLoginedSocialType(SOCIAL_LOGIN_TYPE socialType);

  void OnApplicationPause(bool pause) override;

  // The user id with emoji surrogate pairs and replacement characters taken out.
  static std::string RemoveEmoji(const std::string& text);
  // The name AgentStatusLabel shows for an agent status.
  static const char* AgentStatusText(int status);
  static const char* TopMessageKeyOf(SOCIAL_LOGIN_TYPE type);
  // True once no launcher stands beside the login scene any more (switched
  // off after its hand-over and its scene unloaded, or there was none): its
  // canvas is gone.
  static bool LauncherHandedOver();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  engine::Routine StartUp();
  engine::Routine _TryConnectToGatewayServer();
  engine::Routine DestroyOldScene();
  static engine::SceneObject* FindOldLauncher();
  // Destroys the launcher's object and unloads its scene (when it is one of
  // the launchers' scenes); the unload under way, or none.
  static std::shared_ptr<engine::AsyncOperation> UnloadOldScene(engine::SceneObject& launcher);
  // The launcher's object in the frame between its switch-off and its end.
  engine::Ref<engine::SceneObject> _switchedOffLauncher;
  // The login process, step by step: the service, the maintenance check,
  // the field tunnel, the social sign-in, the game login. A step that ends
  // the process leaves *goOn false.
  engine::Routine ManageLoginProcess(SOCIAL_LOGIN_TYPE loginType);
  engine::Routine CheckMaintenance(bool* goOn);
  engine::Routine WaitFieldTunnel(bool* goOn);
  engine::Routine SocialSignIn(ISocialService* service, SOCIAL_LOGIN_TYPE loginType, bool* goOn);
  engine::Routine GameServerLogin(std::shared_ptr<ISocialService> service);
  // A popup button's action that records its answer.
  std::function<void()> PopupAnswer(int value);
  engine::Routine LoginTimeOutChecker();
  engine::Routine _OnStartButtonClick();
  engine::Routine ConnectingTunnel();
  engine::Routine WaitPopupAnswer();
  engine::Routine ShowTeamSelectWhenBuilt();
  void OnSelectGuildStarted();
  void OnSelectGuildStopped();
  void OnStartCheckSocialLoginOrStartReady();
  void RefreshLogindedMark();
  void BindSocialButtons();
  // A button's login: ignored while a process runs.
  void StartLoginByButton(const char* handlerName, SOCIAL_LOGIN_TYPE type, bool writeManualKey4);
  void StartLoginProcess(SOCIAL_LOGIN_TYPE type);
  void QuitGameLater();
  std::array<UISocialLoginButton*, 8> SocialButtons() const;
  engine::SceneObject* LoginCanvas() const;
  // Returns the process to the sign-in buttons at once (a failed sign-in).
  void ReturnToButtons();

  engine::SceneObject* _MainCamera = nullptr;
  engine::Ref<UITeamSelectWnd> _teamSelectWnd;
  LoginSceneState loginSceneState_ = LoginSceneState::NONE;
  int _IsOpenedTunnel = 0;
  bool _IsPlayLoginProcess = false;
  bool _IsCheckTimeOut = false;
  engine::RoutineHandle _TimeOutCheckRoutine;
  engine::RoutineHandle _ManageLoginProcessRoutine;
  engine::RoutineHandle _StartButtonClickRoutine;
  std::vector<engine::Ref<engine::CanvasScaler>> _canvasScaler;
  std::shared_ptr<ISocialService> _curSocialService;
  bool isGoToBackground_ = false;
  bool quitting_ = false;

  // The values of the running login process.
  SOCIAL_LOGIN_TYPE loginType_ = SOCIAL_LOGIN_TYPE::NONE;
  bool RefreshVersionsResult = false;
  bool IsCompletedRefreshVersion = false;
  LOGIN_RESULT SocialLoginResult_ = LOGIN_RESULT::LOGIN_FAILED;
  bool IsCompletedSocialLogin = false;
  int ShowPopupResult = 0;
  float WaitTime_TunnelOpen = 0.0f;
};
