#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/MirelMainSceneContext.h"
#include "core/MirelSceneBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/session/MirelNetworkMethod.h"

namespace KVNF {
class LoginResult;
class sc_exit_push;
class sc_account_withdraw_res;
class sc_pc_option_coupon_reward_res;
class sc_account_withdraw_cancel_res;
class sc_login_select_pc_res;
class sc_link_guest_res;
class sc_login_idcheck_res;
class sc_channel_enter_res;
class sc_return_to_select_pc_res;
class sc_ad_action_res;
class sc_login_res;
class sc_login_delete_pc_res;
class sc_check_duplicate_pc_name_res;
}

// The behaviour of the persistent main scene: opens the static data at
// wake, runs the start-up (managers, handlers, UI, login scene) at its first
// frame, drives the shared clock and timers every frame, handles pause,
// resume and quit, owns the reconnect screen and the return to login.
// One instance per run, reachable as MirelHelper::mirelMainScene.
class UIReconnect;
class UIFadeInOut;
namespace engine {
class SceneObject;
}

class MirelMainScene : public MirelSceneBehaviour {
 public:
  static constexpr int MAX_PAUSE_TIME = 5;  // minutes
  // Limit on the wait for the push bridge at start-up; the run goes on
  // without it after that, since a bridge that never answers would hold
  // the client before its login screen for good.
  static inline double PushBridgeTimeoutSeconds = 10.0;
  // The app version sent in login records (set by the launcher).
  static inline int VersionsApp = 0;
  // Called by the lobby once it has started (and cleared by it then).
  static inline std::function<void()> OnUILobbyMainStartEvent;
  // The skill-tool mode of the effect and range tools: while it is on, the
  // field shows every area effect and effect whoever it is meant for. Off in
  // the client.
  static inline bool IsSkillToolMode = false;
  // Automatic portrait presentation: this client keeps the orientation it
  // has, so the switch changes nothing; screens call it on their way in.
  static void SetAutoPortraitMode(bool value) { (void)value; }

  static constexpr float _inchToCm = 2.54f;
  // Touch drag threshold in centimetres (turned into pixels at wake).
  static inline float _dragThresholdCM = 0.2f;
  // The render height that phones with taller screens are brought down to.
  static constexpr float kMaxRenderHeight = 720.0f;

  MirelMainScene();

  // The scene's own panels (set by the scene builder): the reconnect
  // screen, the black cover (switched off from the start) and the
  // touch-blocking cover.
  void SetReconnectPanel(UIReconnect* panel);
  UIReconnect* reconnectPanel() const;
  void SetBlackScreen(engine::SceneObject* cover);
  engine::SceneObject* UIBlackScreen() const { return _uiBlackScreen.Get(); }
  // The one screen fade of the run (cut scenes, channel entry), a child of
  // this scene so that it outlives every scene change.
  void SetUIFadeInOut(UIFadeInOut* fade);
  UIFadeInOut* uiFadeInOut() const;
  void SetBlockImage(engine::SceneObject* cover);
  void ActiveBlockImage(bool value);
  // The root of the scene's own canvases (the loading screen and the
  // message boxes); the photo capture switches it off for the captured
  // frame. UIMainSceneCanvasRoot is that root of the living main scene,
  // none without one.
  void SetUIMainSceneCanvasRoot(engine::SceneObject* root);
  static engine::SceneObject* UIMainSceneCanvasRoot();

  // The lowered render size of a phone screen taller than 720 pixels:
  // half the size when that is whole and at least 720 high, else two
  // thirds under the same test, else scaled to a height of 720. Nothing for
  // a screen of 720 or less.
  static std::optional<std::pair<float, float>> ReducedRenderSize(float width, float height);
  // The stored language choice applied to the localised texts.
  static void SettingLanguage();
  // Captures the screen at the end of the frame to
  // "Screenshot_<yyyyMMdd_Hmmss>.png" in the parent folder of RootPath,
  // then clears screenShotLock.
  engine::Routine TakeScreenShotCo(std::string RootPath);
  bool screenShotLock = false;

  const std::string& DisconnectPopup_guid() const { return disconnectPopupGuid_; }
  const std::string& ResumeReconnect_guid() const { return resumeReconnectGuid_; }
  bool startupFinished() const { return startupFinished_; }
  bool isReturningToLogin() const { return returningToLogin_; }

  void ShowReconnectScreen();
  void HideReconnectScreen();
  bool IsLoadingTimer();

  // Back to the login scene: closes the current mode's scene, signs out,
  // drops the gateway link, then reopens login. Ignored while the app
  // quits or closes and while a return is already under way.
  void GoToLoginAndSocialLogOut();
  // The popup of a lost link (or the sign-in buttons in login mode).
  void DisconnectedGame();

  // Puts the login result's state in place before a channel enter: the
  // player's identity, controlled actor, quests, skills, friends, death
  // shadows, guild, notices and store id; then opens the channel chat and
  // starts the entry. Missing parts of the result count as empty.
  void PrepareChannelEnter(const KVNF::LoginResult& loginResult);

  // The account and character messages this scene receives on the field
  // agent (never held back while the hub hibernates).
  static const MirelNetworkMethodTable<MirelMainScene>& NetworkMethods();

  // The login flow's state.
  static MirelMainSceneContext& Context() { return MirelMainSceneContext::Default(); }

  // The game login answer: success goes on at once outside login mode, after
  // 2 s when resuming in login mode, and at the start button otherwise;
  // failures show why (withdrawn, blocked, other) and tell the pending
  // login request.
  void On_sc_login_res(const KVNF::sc_login_res& res);
  // The road after a successful login: the player's identity and start-up
  // data, then the split download check and the lobby, or the resume into
  // the field.
  void OnSuccessedLoginRes3(const KVNF::sc_login_res& res);
  // The start button of the login scene: the road with the last answer.
  void OnDefferedLoginProcess();
  void CheckSplitDownload(const KVNF::LoginResult& loginResult);
  // The player's culture (lower-cased) for the recommended dimensions.
  static void SetRecommandDimensionData(const KVNF::sc_login_res& res);
  // In login mode with the login scene loaded: its connecting view hides
  // and its login process stops.
  void StopLoginProcess();
  // The 2-second resume wait stops without going on.
  void StopResumeReconnect();
  // Character deletion and name check answers go to the lobby.
  void On_sc_login_delete_pc_res(const KVNF::sc_login_delete_pc_res& res);
  void On_sc_check_duplicate_pc_name_res(const KVNF::sc_check_duplicate_pc_name_res& res);

  // The server-ordered exit: records the reason and exit flag for the
  // login scene and the field server, then closes the app, returns to the
  // login scene or shows why, by reason.
  void On_sc_exit_push(const KVNF::sc_exit_push& push);
  // Asks the server to end the session with the given reason.
  void SendExitApp(int reasonCode);
  // Account withdrawal: the callback gets the result of every answer.
  void SendAccountWithdraw(std::function<void(int)> onResult);
  void On_sc_account_withdraw_res(const KVNF::sc_account_withdraw_res& res);
  // Withdrawal cancel from the withdrawal popup: signs in again with the
  // social service of the sign-in type and sends the cancel with its token.
  void SendCancelWithdrawAccount(int login_type);
  void OnSendCancelWithdrawAccount(int login_type, const std::string& AccessToken, const std::string& UserId);
  void On_sc_account_withdraw_cancel_res(const KVNF::sc_account_withdraw_cancel_res& res);
  // The character select answer: maintenance closes the app, other
  // failures show the code, success covers the screen and enters the field.
  void On_sc_login_select_pc_res(const KVNF::sc_login_select_pc_res& res);
  // A login that resumes play: enters the field again (behind the loading
  // screen outside play), then runs and empties the post-login callbacks.
  void HandleResumeInfo(const KVNF::LoginResult& loginResult);
  // To the character select (lobby) with the login result: handed over at
  // once when the select scene is loaded, else after the scene change.
  void EnterSelectCharacter(const KVNF::LoginResult& loginResult);
  // A login id that does not exist yet opens the character select scene
  // on top (for a first character); the game mode stays.
  void On_sc_login_idcheck_res(const KVNF::sc_login_idcheck_res& res);
  // The guest link result, handed to `onLinkGuestResult` when set.
  using LinkGuestResult = std::function<void(AGENTTYPE, std::int64_t, const KVNF::sc_link_guest_res&)>;
  LinkGuestResult onLinkGuestResult;
  void On_sc_link_guest_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_link_guest_res& res);
  // Back from the field to the character select: the select scene loads,
  // the play scene goes, the lobby gets the login result.
  void On_sc_return_to_select_pc_res(const KVNF::sc_return_to_select_pc_res& res);
  // The channel enter answer goes to the shared entry road.
  void On_sc_channel_enter_res(const KVNF::sc_channel_enter_res& res);
  // Advert action answers need nothing here.
  void On_sc_ad_action_res(const KVNF::sc_ad_action_res&) {}
  // The coupon result as a text popup window.
  void On_sc_pc_option_coupon_reward_res(const KVNF::sc_pc_option_coupon_reward_res& res);
  static const char* CouponResultTextKey(int result);

  // The pause notice as the engine gives it; also callable by tests.
  void OnApplicationPause(bool pause) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  // The loaded login scene's parts; each does nothing without the scene.
  static void ShowLoginButtons(bool isSocialLogout, bool isHideConnecting);
  static void ShowLoginStartMenu();
  static void StopLoginSceneProcess();
  static void HideLoginConnecting();
  static void HideLoginScene();
  // The login scene's own failure box (no title, no retry); a message box
  // of the main scene while no login scene is loaded.
  static void ShowLoginFailPopup(const std::string& text, std::function<void()> onConfirm);
  // The account's characters to the lobby; its game start in progress ends.
  static void GiveLobbyLoginResult(const KVNF::LoginResult& loginResult);
  static void ClearLobbySelectProgress();
  static void ResetDimensions();
  // The split download stopped when it runs and set back to its check.
  static void StopBundleDownloadForCheck();

  engine::Routine StartUp();
  engine::Routine ReturnToLogin();
  engine::Routine RecheckVersion(bool pause);
  void DoApplicationPause(bool pause);
  void ApplyRenderSettings();
  void ReduceScreenResolution();
  void ApplyDragThreshold();
  bool ReconnectPanelShowing();
  static std::int64_t SystemNowSeconds();

  void ExitPushPopup(int reason, const KVNF::sc_exit_push& push);
  void MaintenancePopup(const KVNF::sc_exit_push& push);
  void LoginFailed(const KVNF::sc_login_res& res);
  void WithdrawnAccountPopup(const KVNF::sc_login_res& res);
  static void BlockedAccountPopup(const KVNF::sc_login_res& res);
  // The split-download popup's answer: on true `then`, else back to login.
  void ShowSplitDownload(std::function<void()> then);
  static void ShowServerCheckPopup();
  static void ShowLoginTimeoutPopup(int result);
  // Covers the screen with the loading screen, then runs `then`; at once
  // when there is no loading screen in the scenes.
  static void CoverWithLoadingScreen(std::function<void(bool)> then);

  engine::Ref<UIReconnect> _uiLoadingTimer;
  engine::Ref<UIFadeInOut> _uiFadeInOut;
  engine::Ref<engine::SceneObject> _uiBlackScreen;
  engine::Ref<engine::SceneObject> _uiBlockImage;
  engine::Ref<engine::SceneObject> _uiMainSceneCanvasRoot;
  std::function<void(int)> _OnAccountWithdrawResult;
  std::string disconnectPopupGuid_;
  std::string resumeReconnectGuid_;
  std::int64_t _SavePauseTime = 0;
  bool startupFinished_ = false;
  bool returningToLogin_ = false;
};
