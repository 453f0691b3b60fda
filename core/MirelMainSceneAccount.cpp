// The account messages of MirelMainScene: the server's exit push, the exit
// request, account withdrawal and the coupon result.
#include <memory>
#include <string>

#include "core/ClientBuildVersion.h"
#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "services/PlatformFace.h"
#include "core/RemoteVersions.h"
#include "core/SceneLoader.h"
#include "core/UILoadingScreen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelPacketChannelEnter.h"
#include "net/session/MirelSessionSettings.h"
#include "net/session/MirelNetwork.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/UIFrameworkFace.h"
#include "util/CompositeFormat.h"
#include "services/StringsFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kMirelMainSceneAccountTag = "MirelMainScene";

// Both ways out of this popup, confirming and closing, end the app, so the player cannot dismiss
// it and play on. Callers fill in the remaining fields before showing it.
UIFrameworkFace::MessageBox AppClosingPopup(const std::string& text) {
  UIFrameworkFace::MessageBox popup;
  popup.text = text;
  popup.onConfirm = [] { MirelHelper::CloseApp(); };
  popup.onClose = [] { MirelHelper::CloseApp(); };
  return popup;
}

// The main scene's handlers are all on the field agent and never held back.
template <class Method>
MirelNetworkMethodEntry<MirelMainScene> FieldHandler(const char* name, Method method) {
  // The second value is the hibernate flag. False means the message is delivered without being
  // held back.
  return MirelNetworkMethodOf<MirelMainScene>(name, method, MirelNetworkMethod{AGENTTYPE::FIELD, false});
}

}  // namespace

// The table is a function-local static, built on the first call, so the returned reference stays
// valid for the rest of the program. A new handler has to be added here to be listed. Entries may
// take the record alone or, like On_sc_link_guest_res, the agent and context as well.
const MirelNetworkMethodTable<MirelMainScene>& MirelMainScene::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelMainScene> table = {
      FieldHandler("On_sc_login_res", &MirelMainScene::On_sc_login_res),
      FieldHandler("On_sc_login_select_pc_res", &MirelMainScene::On_sc_login_select_pc_res),
      FieldHandler("On_sc_exit_push", &MirelMainScene::On_sc_exit_push),
      FieldHandler("On_sc_account_withdraw_res", &MirelMainScene::On_sc_account_withdraw_res),
      FieldHandler("On_sc_account_withdraw_cancel_res", &MirelMainScene::On_sc_account_withdraw_cancel_res),
      FieldHandler("On_sc_pc_option_coupon_reward_res", &MirelMainScene::On_sc_pc_option_coupon_reward_res),
      FieldHandler("On_sc_login_idcheck_res", &MirelMainScene::On_sc_login_idcheck_res),
      FieldHandler("On_sc_login_delete_pc_res", &MirelMainScene::On_sc_login_delete_pc_res),
      FieldHandler("On_sc_check_duplicate_pc_name_res", &MirelMainScene::On_sc_check_duplicate_pc_name_res),
      FieldHandler("On_sc_link_guest_res", &MirelMainScene::On_sc_link_guest_res),
      FieldHandler("On_sc_return_to_select_pc_res", &MirelMainScene::On_sc_return_to_select_pc_res),
      FieldHandler("On_sc_channel_enter_res", &MirelMainScene::On_sc_channel_enter_res),
      FieldHandler("On_sc_ad_action_res", &MirelMainScene::On_sc_ad_action_res),
  };
  return table;
}

// Sends the reason unchanged and does nothing else: closing the app or leaving the scene is not
// done here.
void MirelMainScene::SendExitApp(int reasonCode) {
  engine::Log::Info(kMirelMainSceneAccountTag, "SendExitApp : {}", reasonCode);
  KVNF::cs_exit_req req;
  req.set_reason(reasonCode);
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, req);
}

// Clears whatever waiting state is on screen, records the push in MirelHelper, then lets
// ExitPushPopup choose the reaction. The recording must come first, because the popup callbacks
// read MirelHelper::ExitFlag rather than the push, which they do not keep.
void MirelMainScene::On_sc_exit_push(const KVNF::sc_exit_push& push) {
  engine::Log::Info(kMirelMainSceneAccountTag, "On_sc_exit_push: {}", push.reason());
  if (MirelHelper::LoginScene.Get()) HideLoginConnecting();
  UIFrameworkFace::Get().StopIndicator();
  HideReconnectScreen();
  MirelHelper::characterIdText.clear();
  MirelHelper::ExitReason = push.reason();
  MirelHelper::ExitFlag = push.exit();
  ExitPushPopup(push.reason(), push);
}

// Chooses the reaction by reason code. A code without a case, such as 8, shows nothing and leaves
// just the state recorded by On_sc_exit_push. The push itself is needed for the maintenance text
// and time alone.
void MirelMainScene::ExitPushPopup(int reason, const KVNF::sc_exit_push& push) {
  switch (reason) {
    case 1: {
      engine::Log::Info(kMirelMainSceneAccountTag, "On_sc_exit_push2: {}", MirelHelper::ExitReason);
      // The connection is dropped before the popup is shown, so it does not depend on the player
      // pressing a button.
      MirelNetwork::Disconnect();
      UIFrameworkFace::MessageBox popup;
      popup.text = StringsFace::Text("popUp_overlapLogIn");
      popup.closeButton = true;
      auto leave = [this] {
        // Read when the button is pressed, not when the popup is built, so a later push that
        // changes ExitFlag also changes what this button does.
        if (MirelHelper::ExitFlag) {
          MirelHelper::CloseApp();
        } else {
          GoToLoginAndSocialLogOut();
        }
      };
      popup.onConfirm = leave;
      popup.onClose = leave;
      UIFrameworkFace::Get().Show(std::move(popup));
      return;
    }
    case 2:
      MaintenancePopup(push);
      return;
    case 3: {
      UIFrameworkFace::MessageBox popup;
      popup.text = StringsFace::Text("popUp_gameversion");
      auto update = [this] {
        // CurrentVersion is dereferenced for the store address, so it has to be present. With the
        // flag set but no version record, the app closes instead.
        if (MirelHelper::ExitFlag && MirelHelper::CurrentVersion) {
          MirelHelper::OpenURL(MirelHelper::GetAppStoreURL(MirelHelper::CurrentVersion->market_url));
          // The server has ended this session: after the store hand-off the
          // client goes back to the login scene instead of idling on it.
          GoToLoginAndSocialLogOut();
        } else {
          MirelHelper::CloseApp();
        }
      };
      popup.onConfirm = update;
      popup.onClose = update;
      UIFrameworkFace::Get().Show(std::move(popup));
      return;
    }
    case 4:
      // Overwrites the 4 that On_sc_exit_push has just stored, so nothing reads it as an exit
      // reason later. Reasons 6 and 7 go to the login scene too but keep their code.
      MirelHelper::ExitReason = 0;
      GoToLoginAndSocialLogOut();
      return;
    case 5: {
      // Reason 5 does not look at ExitFlag: either button closes the app, even when the push
      // carried false.
      UIFrameworkFace::MessageBox popup = AppClosingPopup(StringsFace::Text("popUp_blockdesc"));
      popup.withBackground = false;
      popup.replaceSameGroup = true;
      UIFrameworkFace::Get().Show(std::move(popup));
      return;
    }
    case 6:
    case 7:
      GoToLoginAndSocialLogOut();
      return;
    case 10:
      // Reason 10 quits at once, without a popup and whatever ExitFlag says. Routines are stopped
      // and the quit flag is set before the platform is asked to quit.
      StopAllRoutines();
      MirelHelper::isApplicationQuit = true;
      PlatformFace::Get().Quit();
      return;
    case 666:
      // Without the flag, this reason has no effect beyond the recorded state.
      if (MirelHelper::ExitFlag) MirelHelper::CloseApp();
      return;
    default:
      return;
  }
}

// Shows the maintenance popup, either forced or with a timeout, depending on the end time in the
// push. An end 90 seconds ahead gives a timeout of 90000 ms; an end 60 seconds ago gives -60, so
// the popup is forced and its timeout stays at the default.
void MirelMainScene::MaintenancePopup(const KVNF::sc_exit_push& push) {
  const std::string text =
      StringsFace::Text(push.reason_str().empty() ? std::string("popUp_serverCheck") : push.reason_str());
  UIFrameworkFace::MessageBox popup = AppClosingPopup(text);
  popup.guid = "maintenance";
  // The field is taken as a point in time, in Unix seconds, not as a duration. It is converted as
  // UTC because it is compared with UtcNow on the next line.
  const DateTime end = MirelUtil::UnixTimestampToDateTime(static_cast<double>(push.remained_sec()), DateTime::Kind::Utc);
  const double remainingSeconds = (end - DateTime::UtcNow()).TotalSeconds();
  // An end exactly now counts as past.
  if (remainingSeconds <= 0) {
    popup.forceShow = true;
  } else {
    // Seconds become milliseconds and the cast drops the fraction: 1.2345 s gives 1234.
    popup.timeoutMs = static_cast<std::int64_t>(remainingSeconds * 1000.0);
  }
  UIFrameworkFace::Get().Show(std::move(popup));
}

// The callback is stored before the request goes out, so the answer finds it. A second call
// replaces the earlier callback. The indicator started here runs until On_sc_account_withdraw_res
// stops it.
void MirelMainScene::SendAccountWithdraw(std::function<void(int)> onResult) {
  _OnAccountWithdrawResult = std::move(onResult);
  UIFrameworkFace::Get().StartIndicator();
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, KVNF::cs_account_withdraw_req{});
}

// An answer that arrives with no callback set still stops the indicator.
void MirelMainScene::On_sc_account_withdraw_res(const KVNF::sc_account_withdraw_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  // Kept after the call: the option screen may withdraw again.
  if (_OnAccountWithdrawResult) _OnAccountWithdrawResult(res.result());
}

// Cancelling a withdrawal needs a new sign-in: this method finds the social service, signs out if
// needed and signs in again. The request itself is sent by OnSendCancelWithdrawAccount once the
// service has answered.
void MirelMainScene::SendCancelWithdrawAccount(int login_type) {
  engine::Log::Info(kMirelMainSceneAccountTag, "SendCancelWithdrawAccount - {}", login_type);
  std::shared_ptr<ISocialService> social = PlatformFace::Get().GetSoicalService(static_cast<SOCIAL_LOGIN_TYPE>(login_type));
  // A login type with no registered service ends here: no sign-in is started and nothing is sent.
  if (!social) {
    UIFrameworkFace::Get().StopIndicator();
    return;
  }
  if (social->IsLogined()) {
    engine::Log::Info(kMirelMainSceneAccountTag, "SendCancelWithdrawAccount_SocialService_IsLogined_TRUE");
    // Signing out first makes the following SocialLogin a new sign-in instead of one on top of the
    // existing session.
    social->Logout();
  } else {
    engine::Log::Info(kMirelMainSceneAccountTag, "SendCancelWithdrawAccount_SocialService_IsLogined_FALSE");
  }
  // The sign-in may answer much later, when the scene may be gone. The callback therefore holds a
  // Ref and checks it, rather than capturing this.
  engine::Ref<MirelMainScene> self(this);
  social->SocialLogin([self, login_type](const SocialLoginResult& result) {
    if (MirelMainScene* scene = self.Get()) scene->OnSendCancelWithdrawAccount(login_type, result.AccessToken, result.UserID);
  });
}

// Builds the same kind of login record as a sign-in, with device, version, language and region
// data, and sends it as the cancel request. The token and user id come from the sign-in just made.
void MirelMainScene::OnSendCancelWithdrawAccount(int login_type, const std::string& AccessToken,
                                                 const std::string& UserId) {
  // The developer sign-in carries a placeholder instead of a token and only
  // a development server accepts it: never sent without the developer option.
  constexpr int kDevelopLoginType = 0;
  if (login_type == kDevelopLoginType && !MirelHelper::AllowDeveloperOptions) {
    engine::Log::Error(kMirelMainSceneAccountTag, "SendCancelWithdrawAccount: the developer sign-in needs the developer option");
    UIFrameworkFace::Get().StopIndicator();
    return;
  }
  KVNF::cs_account_withdraw_cancel_req req;
  KVNF::LoginInfo& login = *req.mutable_login();
  const MirelDeviceInfo device = PlatformFace::Get().DeviceInfo();
  ConnectorFace& port = ConnectorFace::Get();
  login.set_login_type(login_type);
  login.set_system_language(device.system_language);
  login.set_device_id(device.device_id);
  login.set_device_type(device.device_type);
  login.set_device_name(device.device_name);
  login.set_device_memory(device.device_memory);
  login.set_device_cpu(device.device_cpu);
  login.set_device_gpu(device.device_gpu);
  login.set_os_name(device.os_name);
  // The record is null when there is no RemoteVersions instance or it has no entry for the base
  // version. The three version fields below are then sent as 0 and the request still goes out.
  const versions* record =
      RemoteVersions::Instance() ? RemoteVersions::Instance()->GetVerisonData(ClientBuildVersion::GetBaseVersion())
                                 : nullptr;
  login.set_version_resource(record ? record->version_resource : 0);
  login.set_version_binary(record ? record->client_version : 0);
  login.set_version_protocol(record ? record->version_protocol : 0);
  login.set_detected_language(port.LanguageName());
  for (const std::string& region : port.RegionName()) login.add_detected_region(region);
  login.set_version_app(VersionsApp);
  // Type 0 takes its key from the session settings and ignores AccessToken; other types send the
  // token they were given.
  login.set_session_key(login_type == kDevelopLoginType ? MirelSessionSettings::DevelopSessionKey() : AccessToken);
  login.set_login_id(UserId);
  login.set_market_login_type(ClientBuildVersion::GetMarketLoginType());
  // Started only once the request is certain to be sent. On_sc_account_withdraw_cancel_res stops
  // it.
  UIFrameworkFace::Get().StartIndicator();
  port.Send(AGENTTYPE::FIELD, req);
}

void MirelMainScene::On_sc_account_withdraw_cancel_res(const KVNF::sc_account_withdraw_cancel_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  UIFrameworkFace::MessageBox popup;
  // The failure text gets the result code as its first argument: "failed ({0})" with 42 becomes
  // "failed (42)". A text without a placeholder shows no code.
  popup.text = res.result() == 0 ? StringsFace::Text("unwithdraw_success")
                                 : CompositeFormat::Format(StringsFace::Text("unwithdraw_fail"), {res.result()});
  popup.confirmText = StringsFace::Text("popUp_btn_confirm");
  popup.withBackground = false;
  popup.replaceSameGroup = true;
  UIFrameworkFace::Get().Show(std::move(popup));
}

// The immediate form of MaintenancePopup, for results that report maintenance without an end time.
// It uses the same guid, and both buttons close the app.
void MirelMainScene::ShowServerCheckPopup() {
  UIFrameworkFace::MessageBox popup = AppClosingPopup(StringsFace::Text("popUp_serverCheck"));
  popup.guid = "maintenance";
  popup.forceShow = true;
  UIFrameworkFace::Get().Show(std::move(popup));
}

// Puts the result code directly behind the text, so code 17 ends the message with "17". The popup
// has no callbacks of its own. The lobby's selection progress is cleared only if a lobby exists.
void MirelMainScene::ShowLoginTimeoutPopup(int result) {
  UIFrameworkFace::MessageBox popup;
  popup.text = StringsFace::Text("UI_loginTimeout") + std::to_string(result);
  UIFrameworkFace::Get().Show(std::move(popup));
  if (MirelHelper::lobbyMain.Get()) ClearLobbySelectProgress();
}

// Runs the callback once the loading screen covers the scene. Without a loading screen it runs at
// once, before this method returns, and gets true so that the scene change still goes ahead.
void MirelMainScene::CoverWithLoadingScreen(std::function<void(bool)> then) {
  UILoadingScreen* screen = UILoadingScreen::Find();
  if (!screen) {
    engine::Log::Warning(kMirelMainSceneAccountTag, "no loading screen to cover the scene change");
    then(true);
    return;
  }
  screen->FadeOut(std::move(then), 0, 0);
}

void MirelMainScene::On_sc_login_select_pc_res(const KVNF::sc_login_select_pc_res& res) {
  engine::Log::Info(kMirelMainSceneAccountTag, "On_sc_login_select_pc_res - {}", res.result());
  UIFrameworkFace::Get().StopIndicator();
  constexpr int kServerMaintenance = 131075;
  // Has to come before the general check below, which would otherwise report maintenance as a
  // login timeout.
  if (res.result() == kServerMaintenance) {
    ShowServerCheckPopup();
    return;
  }
  if (res.result() != 0) {
    ShowLoginTimeoutPopup(res.result());
    return;
  }
  const int mode = SceneLoader::CurGameMode();
  // A successful answer is acted on only while a character is being picked or at login; in other
  // modes it is dropped.
  if (mode != MirelCommon::GameMode::SelectCharacter && mode != MirelCommon::GameMode::Login) return;
  // A copy: the record is gone by the time the screen is covered.
  auto loginResult = std::make_shared<KVNF::LoginResult>(res.login_result());
  engine::Ref<MirelMainScene> self(this);
  CoverWithLoadingScreen([self, loginResult](bool) {
    if (MirelMainScene* scene = self.Get()) scene->PrepareChannelEnter(*loginResult);
  });
}

// Enters the channel from a login result according to the current mode, then runs the callbacks
// waiting for the login answer. In a mode other than the three named here no channel is entered,
// but the callbacks still run.
void MirelMainScene::HandleResumeInfo(const KVNF::LoginResult& loginResult) {
  MirelEnterPacketContext::getDefault()->SetIsSendedInitSubscribe(false);
  const int mode = SceneLoader::CurGameMode();
  if (mode == MirelCommon::GameMode::Login || mode == MirelCommon::GameMode::SelectCharacter) {
    auto copy = std::make_shared<KVNF::LoginResult>(loginResult);
    engine::Ref<MirelMainScene> self(this);
    CoverWithLoadingScreen([self, copy](bool) {
      if (MirelMainScene* scene = self.Get()) scene->PrepareChannelEnter(*copy);
    });
  } else if (mode == MirelCommon::GameMode::Play) {
    // In play there is no scene to cover, so the result is used directly and needs no copy.
    PrepareChannelEnter(loginResult);
  }
  auto& callbacks = MirelHelper::OnPostLoginResPacketCallbacks;
  if (callbacks.empty()) return;
  engine::Log::Info(kMirelMainSceneAccountTag, "RUN MirelHelper.OnPostLoginResPacketCallbacks");
  // By index: a callback may add further ones, which run in this pass too.
  for (std::size_t i = 0; i < callbacks.size(); ++i) {
    // Copied out of the list, because a callback that adds another may make the vector reallocate
    // and leave a reference to the running one dangling.
    std::function<void()> callback = callbacks[i];
    if (callback) callback();
  }
  callbacks.clear();
}

// With the scene already loaded, the lobby gets the result directly. Otherwise the scene is loaded
// under the loading screen and the result waits in OnUILobbyMainStartEvent until the lobby starts.
void MirelMainScene::EnterSelectCharacter(const KVNF::LoginResult& loginResult) {
  if (SceneLoader::IsSceneLoaded(MirelCommon::GameMode::SelectCharacter)) {
    if (MirelHelper::lobbyMain.Get()) {
      GiveLobbyLoginResult(loginResult);
      ClearLobbySelectProgress();
    }
    if (UILoadingScreen* screen = UILoadingScreen::Find()) screen->FadeIn(nullptr);
    return;
  }
  auto copy = std::make_shared<KVNF::LoginResult>(loginResult);
  CoverWithLoadingScreen([copy](bool) {
    // Read before the load, so that UnLoad gets the mode being left and not the new one.
    const int previous = SceneLoader::CurGameMode();
    SceneLoader::Load(MirelCommon::GameMode::SelectCharacter);
    SceneLoader::UnLoad(previous);
    if (MirelHelper::LoginScene.Get()) HideLoginScene();
    OnUILobbyMainStartEvent = [copy] { GiveLobbyLoginResult(*copy); };
  });
}

void MirelMainScene::On_sc_login_idcheck_res(const KVNF::sc_login_idcheck_res& res) {
  // An existing id needs nothing here; otherwise the character scene is loaded in the background
  // and its instance kept in MirelHelper.
  if (res.exist()) return;
  SceneLoader::backend().LoadSceneAsync("MirelSelectCharacterScene", [](SceneInstance scene) {
    MirelHelper::mirelSelectCharacterSceneInstance = scene;
  });
}

void MirelMainScene::On_sc_link_guest_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_link_guest_res& res) {
  engine::Log::Info(kMirelMainSceneAccountTag, "On_sc_link_guest_res - {}", res.result());
  // The callback is not cleared afterwards, so it also receives later results.
  if (onLinkGuestResult) onLinkGuestResult(agent, context, res);
}

void MirelMainScene::On_sc_return_to_select_pc_res(const KVNF::sc_return_to_select_pc_res& res) {
  // Runs before the result is checked, so it happens for failed answers too.
  SettingLanguage();
  constexpr int kServerMaintenance = 131075;
  if (res.result() == kServerMaintenance) {
    ShowServerCheckPopup();
    return;
  }
  if (res.result() != 0) {
    ShowLoginTimeoutPopup(res.result());
    return;
  }
  auto loginResult = std::make_shared<KVNF::LoginResult>(res.login_result());
  CoverWithLoadingScreen([loginResult](bool covered) {
    if (!covered) return;
    HudFace::Get().CloseBottomMessage();
    HudFace::Get().ClearPopupNotifications();
    const int previous = SceneLoader::CurGameMode();
    // Unloading, the login result and the fade-in wait for the load to finish, so the loading
    // screen hides the change until the lobby has its data.
    SceneLoader::LoadAsync(MirelCommon::GameMode::SelectCharacter, [previous, loginResult] {
      SceneLoader::UnLoad(previous);
      GiveLobbyLoginResult(*loginResult);
      if (UILoadingScreen* screen = UILoadingScreen::Find()) screen->FadeIn(nullptr);
    });
  });
}

void MirelMainScene::On_sc_channel_enter_res(const KVNF::sc_channel_enter_res& res) {
  engine::Log::Info(kMirelMainSceneAccountTag, "On_sc_channel_enter_res - {} (seq {})", res.result(), res.seq());
  MirelPacketChannelEnter::getDefault()->ProcessPacket(res, MirelEnterPacketContext::getDefaultShared());
}

// Returns a text key, not a text. Codes 3 and 5 share one key, as do 4 and 7; unlisted codes,
// negative ones included, get the unknown error key.
const char* MirelMainScene::CouponResultTextKey(int result) {
  switch (result) {
    case 0:
      return "setting_coupon_button_success";
    case 1:
      return "setting_coupon_button_err_code";
    case 2:
      return "setting_coupon_button_err_expired";
    case 3:
    case 5:
      return "setting_coupon_button_err_already";
    case 4:
    case 7:
      return "setting_coupon_button_err_soldout";
    case 6:
      return "setting_coupon_button_err_dailylimit";
    default:
      return "setting_coupon_button_err_unknown";
  }
}

void MirelMainScene::On_sc_pc_option_coupon_reward_res(const KVNF::sc_pc_option_coupon_reward_res& res) {
  engine::Log::Info(kMirelMainSceneAccountTag, "sc_pc_option_coupon_reward_res - {}", res.result());
  // Success and failure take the same path: the popup is given the key and the code picks which
  // one.
  UIFrameworkFace::Get().OpenTextPopupWindow(CouponResultTextKey(res.result()));
}
