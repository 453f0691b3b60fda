// The login answer road of MirelMainScene: the game login answer, the road
// after a successful login (split download, lobby or resume), and the
// lobby's character answers.
#include <cctype>
#include <memory>
#include <string>

#include "core/MirelDimensionManager.h"
#include "core/MirelDimensionSort.h"
#include "core/MirelHelper.h"
#include "core/MirelLoginSceneBase.h"
#include "core/MirelMainScene.h"
#include "core/MirelMainSceneContext.h"
#include "core/MirelPlayer.h"
#include "engine/core/Log.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/AssetsFace.h"
#include "services/CashShopFace.h"
#include "services/PlatformFace.h"
#include "services/SocialLoginTypes.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kMirelMainSceneLoginTag = "MirelMainScene";
constexpr int kWithdrawnAccount = 131094;
constexpr int kWithdrawPendingAccount = 131097;
constexpr int kBlockedAccount = 131096;
// How long a resume in login mode waits before entering the field. A newer login answer within
// this time cancels the entry.
constexpr float kResumeWaitSeconds = 2.0f;

// Tells the pending login request how it ended. The callback is taken out
// first, so that one it sets for a next login is kept.
void AnswerLoginRequest(bool success) {
  MirelNetworkFieldServer::_ON_SC_LOGIN_RESULT_CALLBACK.Answer(success);
}

// The sign-in types whose withdrawn accounts may be restored from the client.
bool OffersWithdrawalCancel(int loginType) {
  switch (static_cast<SOCIAL_LOGIN_TYPE>(loginType)) {
    case SOCIAL_LOGIN_TYPE::NONE:  // the developer sign-in
    case SOCIAL_LOGIN_TYPE::PLAYGAMES:
    case SOCIAL_LOGIN_TYPE::GAMECENTER:
    case SOCIAL_LOGIN_TYPE::GOOGLE:
    case SOCIAL_LOGIN_TYPE::APPLE:
    case SOCIAL_LOGIN_TYPE::STEAM:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Handles every game login answer. A failure goes to LoginFailed. A success outside login mode
// continues at once, a plain login in login mode stops at the start menu until
// OnDefferedLoginProcess picks up the stored answer, and a resume in login mode continues by
// itself after a short wait.
void MirelMainScene::On_sc_login_res(const KVNF::sc_login_res& res) {
  engine::Log::Info(kMirelMainSceneLoginTag, "On_sc_login_res - {}", res.result());
  // Has to come first: the IsResumeConnecting() checks below read the stored answer, and with the
  // old one still in place they would judge the previous login.
  Context().SetLoginResPacket(res);
  UIFrameworkFace::Get().StopIndicator();
  // A resume leaves the login scene's process running; the timer callback below stops it once the
  // road has gone on.
  if (!Context().IsResumeConnecting()) StopLoginProcess();
  // Cancels a wait started by an earlier answer. If a resume arrives at 0 s and another answer at
  // 1 s, the first must not enter the field at 2 s with outdated data.
  StopResumeReconnect();
  if (res.result() != 0) {
    HideReconnectScreen();
    LoginFailed(res);
    return;
  }
  // The request counts as answered here, before the lobby or the field is reached; what happens
  // later on the road doesn't change this result.
  AnswerLoginRequest(true);
  if (!MirelMainSceneContext::IsLoginMode()) {
    OnSuccessedLoginRes3(res);
    return;
  }
  if (!Context().IsResumeConnecting()) {
    // The player starts the road with the start button.
    ShowLoginStartMenu();
    return;
  }
  // res is only borrowed for this call, while the callback runs seconds later, so the answer is
  // copied. The Ref gives null if the scene has gone by then.
  auto copy = std::make_shared<KVNF::sc_login_res>(res);
  engine::Ref<MirelMainScene> self(this);
  MirelTimerEvent::Play(this, resumeReconnectGuid_, 0.0f, kResumeWaitSeconds, nullptr,
                        MirelTimerEvent::FinishEvent([self, copy] {
                          MirelMainScene* scene = self.Get();
                          if (!scene) return;
                          scene->OnSuccessedLoginRes3(*copy);
                          scene->StopLoginProcess();
                        }));
}

// Chooses the reaction by result code: withdrawn and blocked accounts get their own popups,
// whatever the game mode. Other failures depend on the mode: in login mode the player stays at the
// sign-in buttons, elsewhere the confirm leads back to login.
void MirelMainScene::LoginFailed(const KVNF::sc_login_res& res) {
  const int result = res.result();
  if (result == kWithdrawnAccount || result == kWithdrawPendingAccount) {
    WithdrawnAccountPopup(res);
    return;
  }
  if (result == kBlockedAccount) {
    BlockedAccountPopup(res);
    return;
  }
  engine::Log::Error(kMirelMainSceneLoginTag, "[QX] LoginError. err result : {}", result);
  if (MirelMainSceneContext::IsLoginMode()) {
    // The pending request is answered on confirm, not when the popup opens, and the sign-in
    // buttons return in the same step.
    ShowLoginFailPopup("FAILED CONNECT TO FIELD SERVER", [] {
      AnswerLoginRequest(false);
      ShowLoginButtons(true, false);
    });
    return;
  }
  // Outside login mode the request is answered at once, without waiting for the popup's confirm.
  AnswerLoginRequest(false);
  UIFrameworkFace::MessageBox popup;
  popup.text = StringsFace::Text("UI_loginDisconnect");
  popup.guid = disconnectPopupGuid_;
  popup.withBackground = false;
  popup.replaceSameGroup = true;
  popup.onConfirm = [this] { GoToLoginAndSocialLogOut(); };
  UIFrameworkFace::Get().Show(std::move(popup));
}

void MirelMainScene::WithdrawnAccountPopup(const KVNF::sc_login_res& res) {
  const int loginType = res.login_type();
  // The popup's confirm needs the service the account signed in with; without it there is nothing
  // to cancel the withdrawal through, so the road returns to login.
  if (!PlatformFace::Get().HasSocialService(static_cast<SOCIAL_LOGIN_TYPE>(loginType))) {
    engine::Log::Error(kMirelMainSceneLoginTag, "FOUND NOT LOGINED SOCIAL SERVICE");
    GoToLoginAndSocialLogOut();
    return;
  }
  if (!OffersWithdrawalCancel(loginType)) return;
  // Splits the remaining time for the text's four placeholders: 183845 seconds become 2 days, 3
  // hours, 4 minutes and 5 seconds. The order of the arguments below has to match the placeholders
  // {0} to {3}.
  const CountdownText::Span remained = CountdownText::Split(static_cast<double>(res.remained_sec()));
  UIFrameworkFace::MessageBox popup;
  popup.text = CompositeFormat::Format(StringsFace::Text("comn_FailMsg_gameexit"),
                                       {remained.days, remained.hours, remained.minutes, remained.seconds});
  popup.guid = disconnectPopupGuid_;
  popup.withBackground = false;
  popup.replaceSameGroup = true;
  popup.onConfirm = [this, loginType] {
    // The indicator covers the wait for the server; On_sc_login_res stops it when the next login
    // answer arrives.
    UIFrameworkFace::Get().StartIndicator();
    SendCancelWithdrawAccount(loginType);
  };
  popup.onCancel = [] { AnswerLoginRequest(false); };
  UIFrameworkFace::Get().Show(std::move(popup));
}

void MirelMainScene::BlockedAccountPopup(const KVNF::sc_login_res& res) {
  UIFrameworkFace::MessageBox popup;
  popup.text = StringsFace::Text("popUp_blockdesc");
  popup.withBackground = false;
  popup.replaceSameGroup = true;
  popup.onConfirm = [] {};
  // Without a reason string the popup keeps no cancel callback, so no contact page is offered.
  if (!res.reason_str().empty()) {
    // The customer-service page; OpenURL refuses anything but http(s).
    const std::string contact = res.reason_str();
    popup.cancelText = StringsFace::Text("popUP_btn_contact");
    popup.onCancel = [contact] { MirelHelper::OpenURL(contact); };
  }
  UIFrameworkFace::Get().Show(std::move(popup));
}

// The common road after a successful login, reached at once, after the resume wait or from the
// start button. It first stores player, start-up and dimension data, then checks the signed-in
// service, and then chooses between lobby and field, with the split download in front where it
// applies.
void MirelMainScene::OnSuccessedLoginRes3(const KVNF::sc_login_res& res) {
  const KVNF::LoginResult& loginResult = res.login_result();
  MirelPlayer::SetData(loginResult.has_userinfo() ? &loginResult.userinfo() : nullptr);
  // Without init data the earlier values stay. isTutorialDone must be set before the branches
  // below, because it decides whether the download popup is shown.
  if (res.has_init_data()) {
    MirelHelper::AdMob_AdId = res.init_data().admob_ad_id();
    MirelHelper::AdMob_AppId = res.init_data().admob_app_id();
    MirelHelper::isTutorialDone = res.init_data().tuto_done();
  }
  CashShopFace::Get().EnsureCashShopManager();
  SetRecommandDimensionData(res);
  // Checked before either destination is chosen, so neither lobby nor field is entered without a
  // signed-in service.
  if (!PlatformFace::Get().LoginedSocialService()) {
    engine::Log::Error(kMirelMainSceneLoginTag, "FOUND NOT LOGINED SOCIAL SERVICE");
    GoToLoginAndSocialLogOut();
    return;
  }
  if (!Context().IsResumeConnecting()) {
    if (MirelHelper::IsSplitDownloadMode()) {
      CheckSplitDownload(loginResult);
    } else {
      EnterSelectCharacter(loginResult);
    }
    return;
  }
  // A resume goes straight to the field when no split download applies or when the login scene,
  // over which the download would be shown, isn't loaded.
  if (!MirelHelper::IsSplitDownloadMode() || !MirelMainSceneContext::IsLoginSceneLoaded()) {
    HandleResumeInfo(loginResult);
    return;
  }
  StopBundleDownloadForCheck();
  // Until the tutorial is done the download popup is skipped, just as in CheckSplitDownload.
  if (!MirelHelper::isTutorialDone) {
    HandleResumeInfo(loginResult);
    return;
  }
  // The popup may close long after loginResult has gone, so the callback owns a copy and reaches
  // the scene through a Ref.
  auto copy = std::make_shared<KVNF::LoginResult>(loginResult);
  engine::Ref<MirelMainScene> self(this);
  ShowSplitDownload([self, copy] {
    if (MirelMainScene* scene = self.Get()) scene->HandleResumeInfo(*copy);
  });
}

void MirelMainScene::OnDefferedLoginProcess() {
  // A copy: the road may store a newer answer while it runs.
  const std::shared_ptr<const KVNF::sc_login_res> packet = Context().LoginResPacket();
  if (!packet) {
    engine::Log::Warning(kMirelMainSceneLoginTag, "OnDefferedLoginProcess: no login answer yet");
    return;
  }
  OnSuccessedLoginRes3(*packet);
}

// Puts the download popup in front of the next step. A completed download runs then; one that ends
// otherwise drops the step and returns to login, provided the scene still exists.
void MirelMainScene::ShowSplitDownload(std::function<void()> then) {
  engine::Ref<MirelMainScene> self(this);
  AssetsFace::Get().ShowDownloadPopup(false, [self, then = std::move(then)](bool completed) {
    // Closing the popups may drop this very callback: keep what runs next.
    const std::function<void()> next = then;
    AssetsFace::Get().CloseAllDownloadPopups();
    if (completed) {
      next();
    } else if (MirelMainScene* scene = self.Get()) {
      scene->GoToLoginAndSocialLogOut();
    }
  });
}

// Decides how the download and the way into the lobby fit together. With the login scene loaded
// and the tutorial done, the lobby waits for the popup. In the other cases the lobby opens right
// away, and without the login scene an unfinished download is restarted first.
void MirelMainScene::CheckSplitDownload(const KVNF::LoginResult& loginResult) {
  if (MirelMainSceneContext::IsLoginSceneLoaded()) {
    StopBundleDownloadForCheck();
    if (MirelHelper::isTutorialDone) {
      auto copy = std::make_shared<KVNF::LoginResult>(loginResult);
      engine::Ref<MirelMainScene> self(this);
      ShowSplitDownload([self, copy] {
        if (MirelMainScene* scene = self.Get()) scene->EnterSelectCharacter(*copy);
      });
      return;
    }
  } else if (!(AssetsFace::Get().CurDownloadState() == AssetsFace::DownloadState::All_Completed)) {
    if (AssetsFace::Get().IsDownloadPopupOpen()) AssetsFace::Get().CloseAllDownloadPopups();
    // The state is read again after the popups were closed, so a download that has become complete
    // in between isn't restarted.
    if (!(AssetsFace::Get().CurDownloadState() == AssetsFace::DownloadState::All_Completed)) AssetsFace::Get().RestartDownload();
  }
  EnterSelectCharacter(loginResult);
}

// Lower case makes the values uniform for the dimension sorting: "KR" and "Ko" are stored as "kr"
// and "ko". An answer without user info yields empty strings, since protobuf then returns the
// default record.
void MirelMainScene::SetRecommandDimensionData(const KVNF::sc_login_res& res) {
  const KVNF::User& user = res.login_result().userinfo();
  MirelDimensionSort::recommandDimensionData.country = StringHelpers::Lower(user.culture_country());
  MirelDimensionSort::recommandDimensionData.language = StringHelpers::Lower(user.culture_language());
}

// Does nothing unless login mode is on and the login scene is loaded, so the answer handler can
// call it without checking first.
void MirelMainScene::StopLoginProcess() {
  if (!MirelMainSceneContext::IsLoginMode() || !MirelMainSceneContext::IsLoginSceneLoaded()) return;
  HideLoginConnecting();
  StopLoginSceneProcess();
}

// Ends the wait without running its finish callback, so the copied answer isn't used.
// On_sc_login_res calls this for each answer, also when no wait is pending.
void MirelMainScene::StopResumeReconnect() { MirelTimerEvent::Stop(resumeReconnectGuid_, false); }

// Without a lobby the answer is dropped, since nobody is there to show it; the name check below
// works the same way.
void MirelMainScene::On_sc_login_delete_pc_res(const KVNF::sc_login_delete_pc_res& res) {
  if (MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get()) lobby->OnDeleteCharacter(res);
}

void MirelMainScene::On_sc_check_duplicate_pc_name_res(const KVNF::sc_check_duplicate_pc_name_res& res) {
  if (MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get()) lobby->OnCheckDuplicatePCNameResult(res);
}

// ------------------------------------------------------------ the login scene, the lobby, the downloads

void MirelMainScene::ShowLoginButtons(bool isSocialLogout, bool isHideConnecting) {
  if (MirelLoginSceneBase* scene = MirelLoginSceneBase::Loaded()) {
    scene->ShowSocialLoginButtons(isSocialLogout, isHideConnecting);
  }
}

void MirelMainScene::ShowLoginStartMenu() {
  if (MirelLoginSceneBase* scene = MirelLoginSceneBase::Loaded()) scene->OnShowStartMenu();
}

void MirelMainScene::StopLoginSceneProcess() {
  if (MirelLoginSceneBase* scene = MirelLoginSceneBase::Loaded()) scene->StopLoginProcess();
}

void MirelMainScene::HideLoginConnecting() {
  if (MirelLoginSceneBase* scene = MirelLoginSceneBase::Loaded()) scene->HideConnecting();
}

void MirelMainScene::HideLoginScene() {
  if (MirelLoginSceneBase* scene = MirelLoginSceneBase::Loaded()) scene->Hide();
}

// Prefers the login scene's own popup and falls back to the general message box when that scene
// isn't loaded. onConfirm is moved into exactly one of them, which is why the first branch
// returns.
void MirelMainScene::ShowLoginFailPopup(const std::string& text, std::function<void()> onConfirm) {
  if (MirelLoginSceneBase* scene = MirelLoginSceneBase::Loaded()) {
    scene->ShowPopup(text, "", false, std::move(onConfirm), nullptr);
    return;
  }
  UIFrameworkFace::MessageBox box;
  box.text = text;
  box.onConfirm = std::move(onConfirm);
  UIFrameworkFace::Get().Show(std::move(box));
}

// The result is handed over only if the lobby already exists. Nothing is queued here, so a caller
// has to wait for the lobby's start.
void MirelMainScene::GiveLobbyLoginResult(const KVNF::LoginResult& loginResult) {
  if (MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get()) {
    lobby->OnLoginResult(loginResult);
  } else {
    engine::Log::Warning(kMirelMainSceneLoginTag, "login result for the lobby, but there is no lobby");
  }
}

void MirelMainScene::ClearLobbySelectProgress() {
  if (MirelLobbyMain* lobby = MirelHelper::lobbyMain.Get()) lobby->isSelectPCProgress = false;
}

void MirelMainScene::ResetDimensions() {
  if (MirelDimensionManager* dimensions = MirelDimensionManager::Instance()) dimensions->Reset();
}

// Brings the download into the Check state before a popup is shown or the tutorial is looked at.
// Something is force-stopped only when the state isn't None, but the state is set in both cases.
void MirelMainScene::StopBundleDownloadForCheck() {
  AssetsFace& assets = AssetsFace::Get();
  if (assets.CurDownloadState() != AssetsFace::DownloadState::None) assets.ForceAllStop();
  assets.SetDownloadState(AssetsFace::DownloadState::Check);
}
