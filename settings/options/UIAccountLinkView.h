#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "services/SocialLoginTypes.h"

namespace KVNF {
class sc_link_guest_res;
class sc_pc_option_account_link_list_res;
}  // namespace KVNF
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine
enum class AGENTTYPE : int;

// The account view's member id, client version and account links: which
// link buttons and linked badges show follows the sign-in type and the
// server's list of linked accounts; a link signs in to Google or Facebook,
// then sends the link request once the game has logged in again on its
// next resume. The sign-in's token and user id live only in memory, for
// as long as the window exists, and are dropped as soon as the request is
// sent.
class UIAccountLinkView : public std::enable_shared_from_this<UIAccountLinkView> {
 public:
  // The parts of the view under `view`, named as Build finds them.
  static void BuildSource(engine::SceneObject& view);

  // Finds the parts, sets the captions and binds the buttons.
  void Build(engine::SceneObject* view);
  // The member id and version lines, then the link controls for the
  // sign-in type (the link list is asked of the server where links exist).
  void Refresh();
  void RequestLinkList();
  void On_sc_pc_option_account_link_list_res(const KVNF::sc_pc_option_account_link_list_res& res);
  void OnClickedGoogleSocialLinkButton() { StartLink(SOCIAL_LOGIN_TYPE::GOOGLE); }
  void OnClickedFacebookSocialLinkButton() { StartLink(SOCIAL_LOGIN_TYPE::FACEBOOK); }
  void OnClickedAppleSocialLinkButton();
  void On_sc_link_guest_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_link_guest_res& res);

  bool IsClickedSocialLinkButton() const { return _IsClickedSocialLinkButton; }
  // Also the client's flag that keeps the reconnect screen away.
  void SetIsClickedSocialLinkButton(bool value);
  SOCIAL_LOGIN_TYPE LinkSocialType() const { return _LinkSocialType; }
  // A sign-in's credentials wait for the link request.
  bool HasPendingLink() const { return pending_ && pending_->type != SOCIAL_LOGIN_TYPE::NONE; }
  // The window goes: the kept credentials with it, and the reconnect
  // screen is allowed again when this view held it back.
  void Close();

  engine::Ref<engine::RichTextLabel> MemberTitle, SocialMemberID, CopyButtonText, GameVersion_Title, GameVersion,
      AccountTitle_Text, CannotLogin_Text;
  engine::Ref<engine::SceneObject> GoogleLoginButton, FacebookLoginButton, AppleLoginButton, GoogleLoginConnect,
      FacebookConnect, AppleLoginConnect, CannotObject;

 private:
  // What a sign-in returned, until the link request takes it.
  struct PendingLink {
    SOCIAL_LOGIN_TYPE type = SOCIAL_LOGIN_TYPE::NONE;
    std::string accessToken;
    std::string userId;
  };

  void SetCaptions();
  void HideLinkControls();
  void ShowLinks(const KVNF::sc_pc_option_account_link_list_res& res);
  void StartLink(SOCIAL_LOGIN_TYPE type);
  void OnSignedIn(SOCIAL_LOGIN_TYPE type, LOGIN_RESULT result, const std::string& accessToken,
                  const std::string& userId);
  void ShowSignInFailed(LOGIN_RESULT result);
  void QueueLink(SOCIAL_LOGIN_TYPE type, const std::string& accessToken, const std::string& userId);
  static void SendLink(const std::weak_ptr<PendingLink>& pending);
  void ShowLinkResult(int result);
  void EndLinkFlow();

  engine::Ref<engine::SceneObject> view_;
  bool _IsClickedSocialLinkButton = false;
  // The link list was asked and its answer has not come.
  bool waitingLinkList_ = false;
  SOCIAL_LOGIN_TYPE _LinkSocialType = SOCIAL_LOGIN_TYPE::NONE;
  std::shared_ptr<PendingLink> pending_;
};
