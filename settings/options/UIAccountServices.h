#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace KVNF {
class sc_pc_option_coupon_status_check_res;
class sc_pc_option_cs_link_res;
}  // namespace KVNF
namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The account view's services: copying the member id, the community
// notice, customer-service, terms and privacy pages, logging out, coupons
// and the account withdrawal. Pages from the server or the static data
// open in the browser only as http or https addresses.
class UIAccountServices : public std::enable_shared_from_this<UIAccountServices> {
 public:
  // The buttons and the inline coupon box under `view`, named as Build
  // finds them.
  static void BuildSource(engine::SceneObject& view);
  // Whether the address may go to the browser: http or https, with a host.
  static bool IsWebAddress(const std::string& url);

  // Finds the parts, sets the captions and binds the buttons; `window` is
  // the option window's object (the withdrawal popup opens under it).
  void Build(engine::SceneObject* view, engine::SceneObject* window);
  // The window is shown: the logout guard clears and the coupon status is
  // asked.
  void OnShow();
  void On_sc_pc_option_coupon_status_check_res(const KVNF::sc_pc_option_coupon_status_check_res& res);
  void On_sc_pc_option_cs_link_res(const KVNF::sc_pc_option_cs_link_res& res);

  void OnClickedCopyButton();
  void OnClickedNoticeButton();
  void OnClickedCustomerButton();
  void OnClickedTermsButton();
  void OnClickedPrivacyPolicyButton();
  void OnClickedLogoutButton();
  void OnClickedCouponButton();
  void OnClickedWithdrawButton();
  void OnClickedCouponBoxConfirm();
  void OnClickedCouponBoxCancel();
  // The withdrawal popup's result: 0 cancel, 1 the word matches, 2 not.
  void OnWithdrawPopupResult(int result);
  // The server's answer to the withdrawal.
  void OnAccountWithdrawResult(int result);

  bool IsClickedLogoutButton() const { return isClickedLogoutButton; }
  // What was typed in the coupon popup.
  const std::string& CouponText() const { return couponText_; }

  engine::Ref<engine::SceneObject> CouponButton, CouponBox;
  engine::Ref<engine::RichTextLabel> CouponBox_InputField_Text;

 private:
  void SetCaptions();
  void ConfirmLogout();
  void ShowWithdrawConfirm();
  static void OpenInBrowser(const std::string& url);
  static void OpenPage(const char* key);

  engine::Ref<engine::SceneObject> view_;
  engine::Ref<engine::SceneObject> window_;
  bool isClickedLogoutButton = false;
  std::string couponText_;
};
