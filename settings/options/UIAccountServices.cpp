/*
 * Handles the account tab's service buttons: copying the id, opening pages, logging out, redeeming
 * coupons and withdrawing the account. Build finds the parts by name and binds each click to a
 * method, which acts through the platform, sends a request or opens a popup; server answers come
 * back through the On_ methods. Popups and requests can outlast the window, so their callbacks
 * hold weak pointers and do nothing once the object is gone. Addresses pass IsWebAddress before
 * they reach the browser or the web view. OnShow has to run at each opening, as it re-arms the
 * logout and asks whether coupons are allowed.
 */
#include "settings/options/UIAccountServices.h"

#include <utility>

#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "data/rows/GameWebViewUrlData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/player_option.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/ISocialService.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "settings/options/OptionTemplateParts.h"
#include "settings/options/UIGameOptionHandlers.h"
#include "settings/options/UIWithdrawPopup.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ContextPopupTextField.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

using Parts = OptionTemplateParts;
using Color = PopupDataContext::BUTTON_COLOR;

constexpr const char* kUIAccountServicesTag = "UIGameOptionSettingPanel";
// The reason ConfirmLogout passes to SendExitApp after the platform logout.
constexpr int kExitReasonLogout = 4;

// The name of the login type as the logout question shows it.
const char* LoginTypeName(LoginType type) {
  // Without a default label a compiler can warn when an enumerator is added and not handled here.
  // The return after the switch covers a value outside the enumeration.
  switch (type) {
    case LoginType::NONE: return "NONE";
    case LoginType::FACEBOOK: return "FACEBOOK";
    case LoginType::GOOGLE: return "GOOGLE";
    case LoginType::GAMECENTER: return "GAMECENTER";
    case LoginType::GUEST: return "GUEST";
    case LoginType::QUARRO: return "QUARRO";
    case LoginType::SERVER_USED: return "SERVER_USED";
    case LoginType::QUARRO_PC: return "QUARRO_PC";
  }
  return "NONE";
}

void ShowNotice(const std::string& text) { UIGameOptionHandlers::ShowInfoPopup(text); }

}  // namespace

void UIAccountServices::BuildSource(engine::SceneObject& view) {
  struct Spec {
    const char* name;
    float x, y;
  };
  // Two rows, at y -60 and -150, with centres 250 apart and buttons 220 wide, which leaves a gap
  // of 30. The names are a contract with Build and SetCaptions: a button renamed here is no longer
  // found there.
  const Spec buttons[] = {{"NoticeButton", -375, -60},  {"CustomerButton", -125, -60}, {"TermsButton", 125, -60},
                          {"PrivacyPolicyButton", 375, -60}, {"LogoutButton", -375, -150}, {"CouponButton", -125, -150},
                          {"WithdrawButton", 125, -150}};
  for (const Spec& b : buttons) Parts::CaptionButton(view, b.name, {b.x, b.y}, {220, 60});
  engine::SceneObject* box = UiParts::Rect(view.transform(), "CouponBox", {640, 120}, {0, -260});
  box->AddComponent<engine::Image>();
  // The label lies inside the box without taking touches. OnClickedCouponBoxConfirm reads the
  // coupon code from its text.
  UiParts::WithoutTouches(UiParts::RichLabel(box->transform(), "CouponBox_InputField_Text", {600, 50}, {0, 25}));
  UiParts::Button(box->transform(), "CouponBox_ConfirmButton", {200, 50}, {150, -30});
  UiParts::Button(box->transform(), "CouponBox_CancelButton", {200, 50}, {-150, -30});
  // The box starts hidden, and both of its buttons hide it again.
  box->SetActive(false);
}

bool UIAccountServices::IsWebAddress(const std::string& url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) return true;
  }
  return false;
}

// The object must already be owned by a shared_ptr when this runs, because weak_from_this would
// otherwise give an empty pointer and the clicks would reach nothing.
void UIAccountServices::Build(engine::SceneObject* view, engine::SceneObject* window) {
  view_ = engine::Ref<engine::SceneObject>(view);
  window_ = engine::Ref<engine::SceneObject>(window);
  CouponButton = engine::Ref<engine::SceneObject>(Parts::FindObject(view, "CouponButton"));
  CouponBox = engine::Ref<engine::SceneObject>(Parts::FindObject(view, "CouponBox"));
  CouponBox_InputField_Text =
      engine::Ref<engine::RichTextLabel>(Parts::Find<engine::RichTextLabel>(view, "CouponBox_InputField_Text"));
  // SetCaptions and the binding below search under view_, so view_ has to be set before them.
  SetCaptions();
  // Hidden until the server's coupon status allows it; the request for that goes out in OnShow.
  Parts::SetShown(CouponButton, false);
  using Click = void (UIAccountServices::*)();
  // CopyButton is not among the buttons BuildSource makes, so the view has to bring it from
  // elsewhere.
  const std::pair<const char*, Click> clicks[] = {
      {"CopyButton", &UIAccountServices::OnClickedCopyButton},
      {"NoticeButton", &UIAccountServices::OnClickedNoticeButton},
      {"CustomerButton", &UIAccountServices::OnClickedCustomerButton},
      {"TermsButton", &UIAccountServices::OnClickedTermsButton},
      {"PrivacyPolicyButton", &UIAccountServices::OnClickedPrivacyPolicyButton},
      {"LogoutButton", &UIAccountServices::OnClickedLogoutButton},
      {"CouponButton", &UIAccountServices::OnClickedCouponButton},
      {"WithdrawButton", &UIAccountServices::OnClickedWithdrawButton},
      {"CouponBox_ConfirmButton", &UIAccountServices::OnClickedCouponBoxConfirm},
      {"CouponBox_CancelButton", &UIAccountServices::OnClickedCouponBoxCancel}};
  for (const auto& [name, click] : clicks) Parts::BindClick(view_.Get(), name, weak_from_this(), click);
}

void UIAccountServices::SetCaptions() {
  const std::pair<const char*, const char*> captions[] = {
      {"NoticeButton_Text", "comn_community"},        {"CustomerButton_Text", "comn_cs_center"},
      {"TermsButton_Text", "comn_terms_of_use"},      {"PrivacyPolicyButton_Text", "comn_privacy_policy"},
      {"LogoutButton_Text", "setting_socialLogOut"},  {"CouponButton_Text", "setting_coupon_button"},
      {"WithdrawButton_Text", "setting_account_gameExit"}};
  for (const auto& [name, key] : captions) {
    // A label that is not found is skipped, so a view lacking one button still gets its other
    // captions.
    if (auto* label = Parts::Find<engine::RichTextLabel>(view_.Get(), name)) label->SetText(StringsFace::Text(key));
  }
}

void UIAccountServices::OnShow() {
  // ConfirmLogout sets this guard and nothing else here clears it, so a logout can be confirmed
  // once per opening.
  isClickedLogoutButton = false;
  // The answer arrives later in On_sc_pc_option_coupon_status_check_res; until then the coupon
  // button keeps the state it had.
  MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_pc_option_coupon_status_check_req{});
}

void UIAccountServices::On_sc_pc_option_coupon_status_check_res(const KVNF::sc_pc_option_coupon_status_check_res& res) {
  engine::Log::Info(kUIAccountServicesTag, "sc_pc_option_coupon_status_check_res - allow:{}", res.allow());
  // The latest answer decides: a later one with allow false hides the button again.
  Parts::SetShown(CouponButton, res.allow());
}

void UIAccountServices::OnClickedCopyButton() {
  ActorsFace& actors = ActorsFace::Get();
  // Without a control actor there is no guid to copy, so the tap ends here with no popup and no
  // sound.
  if (!actors.HasControlActor()) return;
  const std::string guid = actors.Guid(actors.ControlActorId());
  if (!guid.empty()) PlatformFace::Get().SetClipboardText(guid);
  // The popup is directed to the canvas the view lies on; without a view it gets a null canvas.
  engine::Canvas* canvas = view_ ? view_->GetComponentInParent<engine::Canvas>(true) : nullptr;
  UIPopupManager::Show(PopupDataContext::Pop()
                           ->SetContents(StringsFace::Text("popUp_IDCopy"))
                           ->SetTargetCanvas(canvas)
                           ->EnableBackground(true)
                           ->SetPositiveAction([] {}, std::nullopt, std::nullopt, true, Color::BLUE));
  EngineEventExtensions::Play(UISoundType::ButtonClick);
}

// The address may come from the server or from a data row, so anything but http and https, such as
// a javascript: or file: address, stops here. The warning leaves the address itself out of the
// log.
void UIAccountServices::OpenInBrowser(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning(kUIAccountServicesTag, "not a web address: nothing opens");
    return;
  }
  PlatformFace::Get().OpenURL(url);
}

void UIAccountServices::OnClickedNoticeButton() {
  OpenInBrowser(GameWebViewUrlData::Find("web_notice").str());
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

// The tap only asks for the address; the page opens when On_sc_pc_option_cs_link_res receives it.
// The sound plays at once, whatever the answer will be.
void UIAccountServices::OnClickedCustomerButton() {
  MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_pc_option_cs_link_req{});
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

void UIAccountServices::On_sc_pc_option_cs_link_res(const KVNF::sc_pc_option_cs_link_res& res) {
  engine::Log::Info(kUIAccountServicesTag, "sc_pc_option_cs_link_res - {}", res.result());
  // The url is used only with result 0, and even then it still has to pass OpenInBrowser's check.
  if (res.result() == 0) OpenInBrowser(res.url());
}

// Differs from OpenInBrowser in showing the page in the platform's web view and naming the row's
// key in the warning. The sound plays in both branches, so a tap is heard even when no page opens.
void UIAccountServices::OpenPage(const char* key) {
  const std::string url = GameWebViewUrlData::Find(key).str();
  if (IsWebAddress(url)) {
    PlatformFace::Get().OpenWebviewPopup(url);
  } else {
    engine::Log::Warning(kUIAccountServicesTag, "{} has no web address", key);
  }
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

void UIAccountServices::OnClickedTermsButton() { OpenPage("web_terms_of_use"); }
void UIAccountServices::OnClickedPrivacyPolicyButton() { OpenPage("web_privacy_policy"); }

void UIAccountServices::OnClickedLogoutButton() {
  // The guard is set on confirming and not on tapping, so two quick taps can still stack two
  // questions. That is why ConfirmLogout checks it again.
  if (isClickedLogoutButton) return;
  std::weak_ptr<UIAccountServices> weak = weak_from_this();
  // The text has a slot for the login type: "Log out of {0}?" becomes "Log out of GOOGLE?" when
  // CurrentLoginType is GOOGLE.
  UIPopupManager::Show(
      PopupDataContext::Pop()
          ->SetContents(CompositeFormat::Format(StringsFace::Text("popUp_LogOutInfo"),
                                                {std::string(LoginTypeName(MirelHelper::CurrentLoginType))}))
          ->SetPositiveAction(
              [weak] {
                if (auto self = weak.lock()) self->ConfirmLogout();
              },
              std::nullopt, std::nullopt, true, Color::BLUE)
          ->SetNegativeAction([] {}, std::nullopt, std::nullopt, true, Color::RED)
          ->SetModal(true)
          ->SetHasCloseButton(true));
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

void UIAccountServices::ConfirmLogout() {
  if (isClickedLogoutButton) return;
  // Set before the service is looked at, so confirming as a guest also uses up the guard until the
  // next OnShow.
  isClickedLogoutButton = true;
  PlatformFace& platform = PlatformFace::Get();
  const std::shared_ptr<ISocialService> service = platform.AttachedSocialService();
  // With no attached service, or with a guest login, neither the platform logout nor the exit
  // takes place.
  if (!service || service->SocialLoginType() == SOCIAL_LOGIN_TYPE::GUEST) return;
  // The logout comes before the exit request, which ends the session with the logout reason.
  platform.Logout(true);
  ClientCoreFace::Get().SendExitApp(kExitReasonLogout);
}

void UIAccountServices::OnClickedCouponButton() {
  // The text callback below runs only when something is typed. Without this reset, confirming an
  // untouched field would send the code from the previous popup.
  couponText_.clear();
  using namespace UI::Common::PopupWindow;
  std::weak_ptr<UIAccountServices> weak = weak_from_this();
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("setting_coupon_button_desc");
  // Each change is stored for the confirm handler and handed back unaltered, so the field keeps
  // exactly what was typed.
  node->AddContens<ContextPopupTextField>()->SetByKey("setting_coupon_button", [weak](const std::string& typed) {
    if (auto self = weak.lock()) self->couponText_ = typed;
    return typed;
  });
  // Cancel is added before Confirm, which makes Confirm the second button; the tests reach it by
  // that index.
  node->AddButton(UIPopupButtonType::Cancel);
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([weak] {
    auto self = weak.lock();
    if (!self) return;
    KVNF::cs_pc_option_coupon_reward_req req;
    // Sent as typed, also when empty; judging the code is left to the server. The text is read at
    // the click, so it is the last one stored.
    req.set_coupon_id(self->couponText_);
    MirelNetwork::Send(AGENTTYPE::FIELD, req);
  });
  // Contents and buttons have to be added before this call, which opens the popup.
  node->Execute();
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

void UIAccountServices::OnClickedCouponBoxConfirm() {
  const std::string typed = CouponBox_InputField_Text ? CouponBox_InputField_Text->text() : std::string();
  // Unlike the popup, the inline box sends nothing for an empty text, and a missing label counts
  // as empty. The box closes in either case.
  if (!typed.empty()) {
    KVNF::cs_pc_option_coupon_reward_req req;
    req.set_coupon_id(typed);
    MirelNetwork::Send(AGENTTYPE::FIELD, req);
  }
  Parts::SetShown(CouponBox, false);
}

void UIAccountServices::OnClickedCouponBoxCancel() { Parts::SetShown(CouponBox, false); }

void UIAccountServices::OnClickedWithdrawButton() {
  std::weak_ptr<UIAccountServices> weak = weak_from_this();
  // The result may come after the window is gone, so the callback locks its weak pointer first.
  // The window's transform is passed as the parent for the popup.
  UIWithdrawPopup::ShowWithdrawPopup(
      [weak](int result) {
        if (auto self = weak.lock()) self->OnWithdrawPopupResult(result);
      },
      window_ ? window_->transform() : nullptr);
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

void UIAccountServices::OnWithdrawPopupResult(int result) {
  // Results run from 0 to 2; a value outside, such as -1 or 3, is ignored and leaves the popup
  // open.
  if (result < UIWithdrawPopup::kCancel || result > UIWithdrawPopup::kMismatch) return;
  // The word popup goes away before the confirmation or the notice appears, so the two do not
  // overlap. A cancel ends here.
  UIWithdrawPopup::HideWithdrawPopup();
  if (result == UIWithdrawPopup::kMatch) ShowWithdrawConfirm();
  if (result == UIWithdrawPopup::kMismatch) ShowNotice(StringsFace::Text("setting_account_exit_err_input"));
}

// The last question before the withdrawal: the request leaves only from the positive button, after
// the word has already matched.
void UIAccountServices::ShowWithdrawConfirm() {
  std::weak_ptr<UIAccountServices> weak = weak_from_this();
  auto send = [weak] {
    // The scene is looked up when the button is pressed, not when the popup opens, as it may have
    // changed in between. If the current scene is not a MirelMainScene, nothing is sent.
    auto* mainScene = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get());
    if (!mainScene) return;
    mainScene->SendAccountWithdraw([weak](int result) {
      if (auto self = weak.lock()) self->OnAccountWithdrawResult(result);
    });
  };
  UIPopupManager::Show(PopupDataContext::Pop()
                           ->SetContents(StringsFace::Text("setting_account_exit_err_msg"))
                           ->SetPositiveAction(send, std::nullopt, std::nullopt, true, Color::BLUE)
                           ->SetNegativeAction([] {}, std::nullopt, std::nullopt, true, Color::RED)
                           ->SetModal(true)
                           ->SetHasCloseButton(true));
}

void UIAccountServices::OnAccountWithdrawResult(int result) {
  // 0 is success and needs no popup from here; any other value shows the failure text.
  if (result == 0) return;
  UIPopupManager::Show(PopupDataContext::Pop()
                           ->SetContents(StringsFace::Text("setting_account_exit_fail"))
                           ->SetPositiveAction([] {}, std::nullopt, std::nullopt, true, Color::BLUE)
                           ->SetNegativeAction([] {}, std::nullopt, std::nullopt, true, Color::RED)
                           ->SetModal(true)
                           ->SetHasCloseButton(true));
}
