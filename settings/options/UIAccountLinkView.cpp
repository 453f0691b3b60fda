/*
 * Fills the id and version lines, decides which link controls show, and carries a link from the
 * press to the server's answer. Refresh asks for the link list, and the answer picks a button or a
 * badge for a service. A press runs StartLink, OnSignedIn, QueueLink and, after the next login
 * response, SendLink; On_sc_link_guest_res then shows the result. _IsClickedSocialLinkButton spans
 * that path and blocks a second press, and MirelHelper::IsNotShowReconnect is shared client state
 * that the view sets while it waits.
 */
#include "settings/options/UIAccountLinkView.h"

#include <algorithm>
#include <utility>

#include "core/ClientBuildVersion.h"
#include "core/MirelHelper.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/ISocialService.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "settings/options/OptionTemplateParts.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIViewState.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {

using Parts = OptionTemplateParts;
using Color = PopupDataContext::BUTTON_COLOR;

constexpr const char* kTag = "UIGameOptionSettingPanel";

void SetText(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The caption of a link button or badge: the text formatted with the
// service's name.
std::string ServiceCaption(const char* key, const char* service) {
  return CompositeFormat::Format(StringsFace::Text(key), {std::string(service)});
}

bool Holds(const KVNF::sc_pc_option_account_link_list_res& res, SOCIAL_LOGIN_TYPE type) {
  // The record carries the types as plain integers, so the enum value is cast before the search.
  return std::find(res.list().begin(), res.list().end(), static_cast<int>(type)) != res.list().end();
}

// The sign-in types whose account can be linked to another.
bool OffersLinks(SOCIAL_LOGIN_TYPE type) {
  // GOOGLE is not among them: a player signed in with Google gets the CannotObject notice from
  // Refresh instead of a link list.
  return type == SOCIAL_LOGIN_TYPE::FACEBOOK || type == SOCIAL_LOGIN_TYPE::PLAYGAMES ||
         type == SOCIAL_LOGIN_TYPE::GAMECENTER || type == SOCIAL_LOGIN_TYPE::STEAM;
}

// The text of a link answer.
std::string LinkResultText(int result) {
  switch (result) {
    case 0: return StringsFace::Text("popUp_socialLink");
    case 1: return StringsFace::Text("popUp_Authentication");
    case 2: return StringsFace::Text("sysmsg_account_link_error_category");
    case 3: return StringsFace::Text("msg_err");
    case 4: return StringsFace::Text("sysmsg_account_link_error_used");
    case 5: return StringsFace::Text("sysmsg_account_link_error_finish");
    // An unknown code is appended to the general error text, so 7 gives that text followed by " -
    // 7", while code 3 gives the text alone.
    default: return StringsFace::Text("msg_err") + " - " + std::to_string(result);
  }
}

}  // namespace

// The object names are a contract: Build and SetCaptions look the parts up by them, and a name
// that differs leaves its part without a reference, text or action.
void UIAccountLinkView::BuildSource(engine::SceneObject& view) {
  UiParts::WithoutTouches(UiParts::RichLabel(view.transform(), "MemberTitle", {160, 40}, {-400, 310}));
  UiParts::WithoutTouches(UiParts::RichLabel(view.transform(), "SocialMemberID", {280, 40}, {-170, 310}));
  Parts::CaptionButton(view, "CopyButton", {60, 310}, {140, 44});
  UiParts::WithoutTouches(UiParts::RichLabel(view.transform(), "GameVersion_Title", {360, 40}, {-300, 260}));
  UiParts::WithoutTouches(UiParts::RichLabel(view.transform(), "GameVersion", {200, 40}, {60, 260}));
  UiParts::WithoutTouches(UiParts::RichLabel(view.transform(), "AccountTitle_Text", {220, 60}, {-380, 30}));
  struct Control {
    const char* name;
    float x;
  };
  // A button and its badge share one place, since ShowLinks shows one of the two.
  const Control controls[] = {{"GoogleLoginButton", -140},  {"GoogleLoginConnect", -140}, {"FacebookLoginButton", 100},
                              {"FacebookConnect", 100},      {"AppleLoginButton", 340},    {"AppleLoginConnect", 340}};
  for (const Control& c : controls) {
    engine::SceneObject* control = UiParts::Button(view.transform(), c.name, {220, 60}, {c.x, 30})->sceneObject();
    const bool badge = std::string(c.name).find("Connect") != std::string::npos;
    // Cuts the service name at the first capital L or C: "GoogleLoginButton" gives "Google" and
    // "FacebookConnect" gives "Facebook". A service name that itself holds one of these capitals
    // would be cut short.
    const std::string service = std::string(c.name).substr(0, std::string(c.name).find_first_of("LC"));
    // The badge's label is named after the service, not after its control: under "FacebookConnect"
    // it is "FacebookLoginConnectedButton_Text", the name SetCaptions looks for.
    UiParts::WithoutTouches(UiParts::RichLabel(
        control->transform(), (service + (badge ? "LoginConnectedButton_Text" : "LoginButton_Text")).c_str(), {210, 50},
        {0, 0}));
    // Hidden until a link list tells which of the pair applies.
    control->SetActive(false);
  }
  engine::SceneObject* cannot = UiParts::Rect(view.transform(), "CannotObject", {680, 60}, {100, 30});
  UiParts::WithoutTouches(UiParts::RichLabel(cannot->transform(), "CannotLogin_Text", {660, 50}, {0, 0}));
  cannot->SetActive(false);
}

void UIAccountLinkView::Build(engine::SceneObject* view) {
  view_ = engine::Ref<engine::SceneObject>(view);
  MemberTitle = engine::Ref<engine::RichTextLabel>(Parts::Find<engine::RichTextLabel>(view, "MemberTitle"));
  SocialMemberID = engine::Ref<engine::RichTextLabel>(Parts::Find<engine::RichTextLabel>(view, "SocialMemberID"));
  CopyButtonText = engine::Ref<engine::RichTextLabel>(Parts::Find<engine::RichTextLabel>(view, "CopyButton_Text"));
  GameVersion_Title = engine::Ref<engine::RichTextLabel>(Parts::Find<engine::RichTextLabel>(view, "GameVersion_Title"));
  GameVersion = engine::Ref<engine::RichTextLabel>(Parts::Find<engine::RichTextLabel>(view, "GameVersion"));
  AccountTitle_Text = engine::Ref<engine::RichTextLabel>(Parts::Find<engine::RichTextLabel>(view, "AccountTitle_Text"));
  CannotLogin_Text = engine::Ref<engine::RichTextLabel>(Parts::Find<engine::RichTextLabel>(view, "CannotLogin_Text"));
  GoogleLoginButton = engine::Ref<engine::SceneObject>(Parts::FindObject(view, "GoogleLoginButton"));
  FacebookLoginButton = engine::Ref<engine::SceneObject>(Parts::FindObject(view, "FacebookLoginButton"));
  AppleLoginButton = engine::Ref<engine::SceneObject>(Parts::FindObject(view, "AppleLoginButton"));
  GoogleLoginConnect = engine::Ref<engine::SceneObject>(Parts::FindObject(view, "GoogleLoginConnect"));
  FacebookConnect = engine::Ref<engine::SceneObject>(Parts::FindObject(view, "FacebookConnect"));
  AppleLoginConnect = engine::Ref<engine::SceneObject>(Parts::FindObject(view, "AppleLoginConnect"));
  CannotObject = engine::Ref<engine::SceneObject>(Parts::FindObject(view, "CannotObject"));
  // Refresh writes the whole version into GameVersion_Title, so the separate label is switched
  // off.
  if (GameVersion) GameVersion->SetEnabled(false);
  SetCaptions();
  using Click = void (UIAccountLinkView::*)();
  const std::pair<const char*, Click> clicks[] = {
      {"GoogleLoginButton", &UIAccountLinkView::OnClickedGoogleSocialLinkButton},
      {"FacebookLoginButton", &UIAccountLinkView::OnClickedFacebookSocialLinkButton},
      {"AppleLoginButton", &UIAccountLinkView::OnClickedAppleSocialLinkButton}};
  // The clicks hold the view weakly. The view must already be owned by a shared_ptr when Build
  // runs; otherwise weak_from_this is empty and the presses do nothing.
  for (const auto& [name, click] : clicks) Parts::BindClick(view_.Get(), name, weak_from_this(), click);
}

void UIAccountLinkView::SetCaptions() {
  SetText(MemberTitle, StringsFace::Text("setting_account_uid"));
  SetText(CopyButtonText, StringsFace::Text("comn_copy"));
  SetText(AccountTitle_Text, StringsFace::Text("guest_btn_GuestLoginLink"));
  SetText(CannotLogin_Text, StringsFace::Text("sysmsg_account_link_error_another_fail"));
  const std::pair<const char*, const char*> services[] = {{"Google", "Google"}, {"Facebook", "Facebook"}, {"Apple", "Apple"}};
  for (const auto& [prefix, service] : services) {
    const std::string base(prefix);
    if (auto* button = Parts::Find<engine::RichTextLabel>(view_.Get(), base + "LoginButton_Text"))
      button->SetText(ServiceCaption("setting_account_all_not_link", service));
    if (auto* badge = Parts::Find<engine::RichTextLabel>(view_.Get(), base + "LoginConnectedButton_Text"))
      badge->SetText(ServiceCaption("setting_account_all_link", service));
  }
}

// Each end of a link flow has to come back here with false or go through Close; a flag left set
// would block later presses and keep the reconnect screen away.
void UIAccountLinkView::SetIsClickedSocialLinkButton(bool value) {
  _IsClickedSocialLinkButton = value;
  MirelHelper::IsNotShowReconnect = value;
}

void UIAccountLinkView::HideLinkControls() {
  for (const auto* control : {&GoogleLoginButton, &FacebookLoginButton, &AppleLoginButton, &GoogleLoginConnect,
                              &FacebookConnect, &AppleLoginConnect, &CannotObject}) {
    Parts::SetShown(*control, false);
  }
}

void UIAccountLinkView::Refresh() {
  ActorsFace& actors = ActorsFace::Get();
  // Without a controlled actor the line shows the player's instance id with a # before it, such as
  // "#1234".
  SetText(SocialMemberID, actors.HasControlActor()
                              ? actors.Guid(actors.ControlActorId())
                              : "#" + std::to_string(ClientCoreFace::Get().PlayerInstanceId()));
  SetText(GameVersion_Title,
          CompositeFormat::Format(StringsFace::Text("setting_game_version"),
                                  {ClientBuildVersion::GetClientMainVersion(), std::string("."),
                                   std::to_string(ClientBuildVersion::GetPatchNumber())}));
  // Starts from nothing shown, so the early return below leaves no control from an earlier
  // refresh.
  HideLinkControls();
  const std::shared_ptr<ISocialService> service = PlatformFace::Get().LoginedSocialService();
  if (!service) {
    engine::Log::Info(kTag, "LoginedSocialService - NULL");
    return;
  }
  if (OffersLinks(service->SocialLoginType())) {
    RequestLinkList();
  } else {
    Parts::SetShown(CannotObject, true);
  }
}

void UIAccountLinkView::RequestLinkList() {
  UIFrameworkFace::Get().StartIndicator();
  // Remembered so that the answer, or Close before it comes, can tell that this view set the
  // shared flag.
  waitingLinkList_ = true;
  MirelHelper::IsNotShowReconnect = true;
  MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_pc_option_account_link_list_req{});
}

void UIAccountLinkView::On_sc_pc_option_account_link_list_res(const KVNF::sc_pc_option_account_link_list_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  engine::Log::Info(kTag, "On_sc_pc_option_account_link_list_res - {}", res.result());
  // The list has come: the reconnect screen is held back only while a
  // link flow runs.
  if (waitingLinkList_ && !_IsClickedSocialLinkButton) MirelHelper::IsNotShowReconnect = false;
  waitingLinkList_ = false;
  HideLinkControls();
  // During the prologue the controls stay hidden whatever the server answered.
  if (UI::Util::UIViewState::IsProloguePlaying()) return;
  if (res.result() != 0) {
    Parts::SetShown(CannotObject, true);
    return;
  }
  ShowLinks(res);
}

// Relies on the caller having hidden all the controls: when the Facebook button is switched off,
// its pair is not touched here. A list holding just Google gives the Google badge and, if enabled,
// the Facebook link button.
void UIAccountLinkView::ShowLinks(const KVNF::sc_pc_option_account_link_list_res& res) {
  const bool google = Holds(res, SOCIAL_LOGIN_TYPE::GOOGLE);
  Parts::SetShown(GoogleLoginButton, !google);
  Parts::SetShown(GoogleLoginConnect, google);
  if (MirelHelper::isFacebookButton) {
    const bool facebook = Holds(res, SOCIAL_LOGIN_TYPE::FACEBOOK);
    Parts::SetShown(FacebookLoginButton, !facebook);
    Parts::SetShown(FacebookConnect, facebook);
  }
}

void UIAccountLinkView::OnClickedAppleSocialLinkButton() {
  engine::Log::Info(kTag, "OnClickedAppleSocialLinkButton");
}

void UIAccountLinkView::StartLink(SOCIAL_LOGIN_TYPE type) {
  // One flow at a time, so _LinkSocialType cannot change while the flag is set.
  if (_IsClickedSocialLinkButton) return;
  SetIsClickedSocialLinkButton(true);
  _LinkSocialType = type;
  engine::Log::Info(kTag, "{}", type == SOCIAL_LOGIN_TYPE::GOOGLE ? "OnClickedGoogleSocialLinkButton"
                                                                  : "OnClickedFacebookSocialLinkButton");
  std::shared_ptr<ISocialService> service = PlatformFace::Get().GetSoicalService(type);
  if (!service) {
    // No popup will follow to end the flow, so the flag is taken back here; otherwise later
    // presses would be ignored.
    SetIsClickedSocialLinkButton(false);
    engine::Log::Error(kTag, "FOUND NOT SOCIAL SERVICE - {}", SocialLoginTypeName(type));
    return;
  }
  UIFrameworkFace::Get().StartIndicator(true, true, true, 30.0f);
  // An earlier session with the service is ended before the new sign-in begins.
  service->Logout();
  std::weak_ptr<UIAccountLinkView> weak = weak_from_this();
  // The sign-in may answer after the view is gone; the weak pointer then drops the answer instead
  // of reaching a dead object.
  service->SocialLogin([weak, type](const SocialLoginResult& result) {
    if (auto self = weak.lock()) self->OnSignedIn(type, result.Result, result.AccessToken, result.UserID);
  });
}

void UIAccountLinkView::OnSignedIn(SOCIAL_LOGIN_TYPE type, LOGIN_RESULT result, const std::string& accessToken,
                                   const std::string& userId) {
  UIFrameworkFace::Get().StopIndicator();
  // Being signed in already counts as success, because the link needs just the type, the token and
  // the user id.
  if (result == LOGIN_RESULT::LOGIN_OK || result == LOGIN_RESULT::LOGIN_ALREADY_OK) {
    QueueLink(type, accessToken, userId);
    return;
  }
  if (std::shared_ptr<ISocialService> service = PlatformFace::Get().GetSoicalService(type)) service->Logout();
  ShowSignInFailed(result);
}

void UIAccountLinkView::ShowSignInFailed(LOGIN_RESULT result) {
  std::weak_ptr<UIAccountLinkView> weak = weak_from_this();
  // Serves both the button and the close action, so the flow ends either way.
  auto retry = [weak] {
    if (auto self = weak.lock()) {
      // The flow ends first: EndLinkFlow clears the shared reconnect flag, and RequestLinkList
      // sets it again for the wait that follows.
      self->EndLinkFlow();
      self->RequestLinkList();
    }
  };
  // A cancelled sign-in has its own text; every other failure gets the general one.
  const char* key = result == LOGIN_RESULT::LOGIN_CANCELED ? "systemMsg_social_Login_cancel" : "UI_loginFail";
  UIPopupManager::Show(PopupDataContext::Pop()
                           ->SetContents(StringsFace::Text(key))
                           ->SetPositiveAction(retry, std::nullopt, std::nullopt, true, Color::BLUE)
                           ->SetCloseAction(retry)
                           ->SetModal(true)
                           ->SetHasCloseButton(true));
}

// Nothing is sent yet: the credentials wait in pending_ for the callback that runs after the next
// login response. A new sign-in replaces the earlier credentials and empties the callback list,
// leaving this one callback queued.
void UIAccountLinkView::QueueLink(SOCIAL_LOGIN_TYPE type, const std::string& accessToken, const std::string& userId) {
  pending_ = std::make_shared<PendingLink>(PendingLink{type, accessToken, userId});
  auto& callbacks = MirelHelper::OnPostLoginResPacketCallbacks;
  callbacks.clear();
  // The callback can outlive the view, so it holds the credentials weakly: once Close drops
  // pending_, it finds nothing and sends nothing.
  callbacks.push_back([pending = std::weak_ptr<PendingLink>(pending_)] { SendLink(pending); });
}

// Static because the callback needs the credentials alone and not the view. Emptying the shared
// record sets its type back to NONE, so a second run of the same callback stops at the first check
// and the link is sent once.
void UIAccountLinkView::SendLink(const std::weak_ptr<PendingLink>& pending) {
  const std::shared_ptr<PendingLink> link = pending.lock();
  if (!link || link->type == SOCIAL_LOGIN_TYPE::NONE) return;
  // The credentials leave memory with the request.
  PendingLink taken = std::move(*link);
  *link = PendingLink{};
  // Checked after the record was emptied, so the credentials of another service are dropped rather
  // than kept for a later try.
  if (taken.type != SOCIAL_LOGIN_TYPE::GOOGLE && taken.type != SOCIAL_LOGIN_TYPE::FACEBOOK) return;
  UIFrameworkFace::Get().StartIndicator();
  MirelNetworkFieldServer::SendLinkGuest(taken.type, taken.accessToken, taken.userId);
}

void UIAccountLinkView::On_sc_link_guest_res(AGENTTYPE, std::int64_t, const KVNF::sc_link_guest_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  // The service is found by the type StartLink stored; when there is none, the flow ends here
  // without a popup.
  std::shared_ptr<ISocialService> service = PlatformFace::Get().GetSoicalService(_LinkSocialType);
  if (!service) {
    SetIsClickedSocialLinkButton(false);
    engine::Log::Error(kTag, "FOUND NOT GOOGLE SOCIAL SERVICE - {}", SocialLoginTypeName(_LinkSocialType));
    return;
  }
  // After a refused link the player is signed in to the service but not linked, so that sign-in is
  // ended.
  if (res.result() != 0) service->Logout();
  ShowLinkResult(res.result());
}

void UIAccountLinkView::ShowLinkResult(int result) {
  std::weak_ptr<UIAccountLinkView> weak = weak_from_this();
  // Runs from the button and the close action alike, and does nothing when the view has gone while
  // the popup was open.
  auto done = [weak, result] {
    auto self = weak.lock();
    if (!self) return;
    if (result == 0) self->Refresh();
    self->EndLinkFlow();
  };
  UIPopupManager::Show(PopupDataContext::Pop()
                           ->SetContents(LinkResultText(result))
                           ->SetPositiveAction(done, std::nullopt, std::nullopt, true, Color::BLUE)
                           ->SetCloseAction(done)
                           ->SetModal(true)
                           ->EnableBackground(true));
}

void UIAccountLinkView::EndLinkFlow() { SetIsClickedSocialLinkButton(false); }

void UIAccountLinkView::Close() {
  // Tested before the two flags are cleared, because they tell whether this view set the shared
  // one; with neither set, the shared flag is left as it is.
  if (_IsClickedSocialLinkButton || waitingLinkList_) MirelHelper::IsNotShowReconnect = false;
  _IsClickedSocialLinkButton = false;
  waitingLinkList_ = false;
  pending_.reset();
}
