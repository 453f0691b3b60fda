/*
 * Checks the account-link part of the option window by tapping its real buttons and feeding server
 * answers through the panel, while recording fakes stand in for platform, connector and UI
 * framework. The flow under test runs from opening the tab, which asks for the link list, through
 * a sign-in with a scripted social service, to a token kept until a post-login callback sends it.
 * MirelHelper's static flags and callback list are shared between the view and the tests, so the
 * fixture resets them on both sides of a test.
 */
#include "settings/options/UIAccountLinkView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "settings/options/UIGameOptionSettingPanel.h"
#include "settings/testing/OptionWindowTestBed.h"
#include "settings/testing/ScriptedSocialService.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIViewState.h"

namespace {

using settings_test::ScriptedSocialService;
using Type = SOCIAL_LOGIN_TYPE;

// Adds to the window test bed the texts these tests compare, a recording UI framework and helpers
// that bring the view to a known state. The helpers go through the panel, so its routing of taps
// and answers is tested along with the view.
class UIAccountLinkViewTest : public settings_test::OptionWindowTestBed {
 protected:
  void SetUp() override {
    OptionWindowTestBed::SetUp();
    // Short texts make the composed results readable: "Link {0}" becomes "Link Google", and
    // "Error" becomes "Error - 7" for a link result of 7.
    strings.texts["msg_err"] = "Error";
    strings.texts["popUp_socialLink"] = "Linked";
    strings.texts["systemMsg_social_Login_cancel"] = "Sign-in cancelled";
    strings.texts["setting_account_all_not_link"] = "Link {0}";
    strings.texts["setting_game_version"] = "Version {0}{1}{2}";
    // These are statics and outlive the window, so a value left by an earlier test would change
    // which buttons show or leave a callback to be run here.
    MirelHelper::IsNotShowReconnect = false;
    MirelHelper::isFacebookButton = false;
    MirelHelper::OnPostLoginResPacketCallbacks.clear();
  }
  void TearDown() override {
    MirelHelper::IsNotShowReconnect = false;
    MirelHelper::isFacebookButton = false;
    MirelHelper::OnPostLoginResPacketCallbacks.clear();
    // The prologue flag is static as well. One test turns it on, and left on it would keep
    // CannotObject hidden in later tests.
    UI::Util::UIViewState::SetIsProloguePlaying(false);
    OptionWindowTestBed::TearDown();
  }

  // A sign-in service the platform offers.
  std::shared_ptr<ScriptedSocialService> Offer(Type type) {
    // The map holds one service per type, so offering a type again replaces the earlier service.
    // The returned pointer is the one the view will use, which lets a test script its answers and
    // count its calls.
    auto service = std::make_shared<ScriptedSocialService>(type);
    platform.socialServices[type] = service;
    return service;
  }
  // Opens the window on the account tab.
  UIAccountLinkView& OpenAccount() {
    Panel* panel = Open();
    EXPECT_NE(panel, nullptr);
    TapTab(panel, Panel::kAccountTab);
    return panel->AccountLinks();
  }
  // The numbers in types are the login types already linked; a result other than 0 stands for a
  // failed query.
  static KVNF::sc_pc_option_account_link_list_res List(int result, std::vector<int> types) {
    KVNF::sc_pc_option_account_link_list_res res;
    res.set_result(result);
    for (int type : types) res.add_list(type);
    return res;
  }
  static KVNF::sc_link_guest_res LinkResult(int result) {
    KVNF::sc_link_guest_res res;
    res.set_result(result);
    return res;
  }
  // Counts the requests since the test began, not since the last opening, so callers compare it
  // with a count taken earlier.
  std::size_t ListRequests() const { return connector.SentOf<KVNF::cs_pc_option_account_link_list_req>().size(); }
  // A null reference counts as not shown. EXPECT_FALSE(Shown(x)) therefore also passes when the
  // part was never found, and only an EXPECT_TRUE proves that it exists.
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
  // A Play Games player whose list holds nothing: the Google button shows.
  UIAccountLinkView& OpenWithGoogleButton() {
    Offer(Type::PLAYGAMES);
    platform.loginedSocialType = Type::PLAYGAMES;
    UIAccountLinkView& view = OpenAccount();
    // Result 0 with no types means nothing is linked yet. Without this answer the buttons stay
    // hidden, as the sign-in type test shows.
    Panel::GetDefault()->On_sc_pc_option_account_link_list_res(AGENTTYPE::FIELD, 0, List(0, {}));
    return view;
  }

  // uiFace takes the address of ui, so ui has to be declared first: members are built in this
  // order and destroyed in reverse.
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
};

// Runs one opening per sign-in type, before any list answer. Google, Apple and no sign-in type
// show CannotObject and ask nothing; Play Games and Facebook ask for the list, but only when the
// platform offers their service.
TEST_F(UIAccountLinkViewTest, WhichControlsShowFollowsTheSignInType) {
  struct Case {
    const char* name;
    Type signedIn;
    bool offered;
    bool cannotLink;
    bool asksList;
  };
  const Case cases[] = {
      {"Google", Type::GOOGLE, true, true, false},        {"Apple", Type::APPLE, true, true, false},
      {"development", Type::NONE, true, true, false},     {"no service", Type::FACEBOOK, false, false, false},
      {"Play Games", Type::PLAYGAMES, true, false, true}, {"Facebook", Type::FACEBOOK, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The services of the previous case would otherwise remain and turn the "no service" row into
    // an offered one.
    platform.socialServices.clear();
    if (c.offered) Offer(c.signedIn);
    platform.loginedSocialType = c.signedIn;
    const std::size_t before = ListRequests();
    UIAccountLinkView& view = OpenAccount();
    EXPECT_EQ(Shown(view.CannotObject), c.cannotLink);
    // The three buttons stay hidden even where linking is possible, because they wait for the
    // list.
    EXPECT_FALSE(Shown(view.GoogleLoginButton));
    EXPECT_FALSE(Shown(view.FacebookLoginButton));
    EXPECT_FALSE(Shown(view.AppleLoginButton));
    EXPECT_EQ(ListRequests() - before, c.asksList ? 1u : 0u);
    EXPECT_EQ(ui.indicatorShown, c.asksList);
    Close();
    // No list answer arrives in this test to take the indicator down, so it is reset by hand. A
    // leftover true would fail the next case that asks nothing.
    ui.indicatorShown = false;
  }
}

// Without a control actor the id is the player number behind a hash sign, 4321 giving "#4321";
// with one it is the actor's guid.
TEST_F(UIAccountLinkViewTest, TheMemberIdIsTheActorsGuidOrThePlayersNumber) {
  core_.playerId = 4321;
  UIAccountLinkView& without = OpenAccount();
  EXPECT_EQ(without.SocialMemberID->text(), "#4321");
  // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
  // version number itself open.
  EXPECT_EQ(without.GameVersion_Title->text().rfind("Version ", 0), 0u);
  Close();
  actors.SetControlActor(7).guid = "guid-7";
  UIAccountLinkView& with = OpenAccount();
  EXPECT_EQ(with.SocialMemberID->text(), "guid-7");
}

// Feeds four list answers to the same open view, so each one also has to undo what the previous
// one showed.
TEST_F(UIAccountLinkViewTest, TheLinkListShowsButtonsForWhatIsNotLinkedAndBadgesForWhatIs) {
  Offer(Type::PLAYGAMES);
  platform.loginedSocialType = Type::PLAYGAMES;
  UIAccountLinkView& view = OpenAccount();
  EXPECT_TRUE(MirelHelper::IsNotShowReconnect);
  Panel* panel = Panel::GetDefault();
  // 8 is the number the link request carries for Google, so this list says that Google is linked:
  // the badge shows and the button does not.
  panel->On_sc_pc_option_account_link_list_res(AGENTTYPE::FIELD, 0, List(0, {8}));
  EXPECT_FALSE(ui.indicatorShown);
  EXPECT_FALSE(Shown(view.GoogleLoginButton));
  EXPECT_TRUE(Shown(view.GoogleLoginConnect));
  // Facebook shows neither button nor badge while isFacebookButton is false, although it is
  // missing from the list.
  EXPECT_FALSE(Shown(view.FacebookLoginButton));
  EXPECT_FALSE(Shown(view.FacebookConnect));
  EXPECT_FALSE(Shown(view.CannotObject));
  // The list has come and no link runs: the reconnect screen may show.
  EXPECT_FALSE(MirelHelper::IsNotShowReconnect);

  MirelHelper::isFacebookButton = true;
  panel->On_sc_pc_option_account_link_list_res(AGENTTYPE::FIELD, 0, List(0, {}));
  EXPECT_TRUE(Shown(view.GoogleLoginButton));
  EXPECT_TRUE(Shown(view.FacebookLoginButton));
  EXPECT_FALSE(Shown(view.FacebookConnect));
  EXPECT_EQ(view.GoogleLoginButton->GetComponentInChildren<engine::RichTextLabel>(true)->text(), "Link Google");

  // A non-zero result hides the buttons shown a moment ago and puts CannotObject in their place.
  panel->On_sc_pc_option_account_link_list_res(AGENTTYPE::FIELD, 0, List(3, {}));
  EXPECT_FALSE(Shown(view.GoogleLoginButton));
  EXPECT_TRUE(Shown(view.CannotObject));

  // The same failed answer during the prologue leaves CannotObject hidden.
  UI::Util::UIViewState::SetIsProloguePlaying(true);
  panel->On_sc_pc_option_account_link_list_res(AGENTTYPE::FIELD, 0, List(3, {}));
  EXPECT_FALSE(Shown(view.CannotObject));
}

// Follows a link from tap to refresh. The token is not sent when the sign-in succeeds but waits in
// a callback, which sends it once and drops it.
TEST_F(UIAccountLinkViewTest, ALinkSignsInOnceThenSendsTheTokenAfterTheNextLoginAndForgetsIt) {
  auto google = Offer(Type::GOOGLE);
  google->accessToken = "google-token";
  google->userId = "google-user";
  UIAccountLinkView& view = OpenWithGoogleButton();
  ASSERT_TRUE(Shown(view.GoogleLoginButton));
  Tap(view.GoogleLoginButton.Get());
  // The second tap comes while the first sign-in is still unanswered and must not start another,
  // hence one login and one logout below.
  Tap(view.GoogleLoginButton.Get());
  EXPECT_EQ(google->logins, 1);
  EXPECT_EQ(google->logouts, 1);  // signed out before signing in
  EXPECT_TRUE(view.IsClickedSocialLinkButton());
  EXPECT_TRUE(MirelHelper::IsNotShowReconnect);
  EXPECT_TRUE(ui.indicatorShown);

  google->Answer(LOGIN_RESULT::LOGIN_OK);
  EXPECT_FALSE(ui.indicatorShown);
  EXPECT_TRUE(view.HasPendingLink());
  EXPECT_TRUE(connector.SentOf<KVNF::cs_link_guest_req>().empty());
  ASSERT_EQ(MirelHelper::OnPostLoginResPacketCallbacks.size(), 1u);

  // The client core runs the list after the login answer of its resume.
  MirelHelper::OnPostLoginResPacketCallbacks.front()();
  // The three fields show where the request takes its data from: type number 8 for Google, the
  // service's access token as session key and its user id as login id.
  const auto sent = connector.SentOf<KVNF::cs_link_guest_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->linked().login_type(), 8);
  EXPECT_EQ(sent[0]->linked().session_key(), "google-token");
  EXPECT_EQ(sent[0]->linked().login_id(), "google-user");
  EXPECT_FALSE(view.HasPendingLink());
  MirelHelper::OnPostLoginResPacketCallbacks.front()();  // run again: nothing kept to send
  EXPECT_EQ(connector.SentOf<KVNF::cs_link_guest_req>().size(), 1u);
  EXPECT_TRUE(view.IsClickedSocialLinkButton());

  // Taken just before the link answer, so the single extra request at the end can only come from
  // what follows it.
  const std::size_t lists = ListRequests();
  Panel::GetDefault()->On_sc_link_guest_res(AGENTTYPE::FIELD, 0, LinkResult(0));
  PopupDataContext* popup = LastPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->mainContents, "Linked");
  EXPECT_TRUE(popup->isModal);
  EXPECT_TRUE(popup->Background);
  EXPECT_TRUE(google->logined);
  // The click guard lasts until the popup is confirmed; confirming releases it and asks for the
  // list again.
  popup->onPositiveAction();
  EXPECT_FALSE(view.IsClickedSocialLinkButton());
  EXPECT_EQ(ListRequests(), lists + 1);  // the view refreshed
}

// Two failing results run through the same path: 3 shows the plain error text, 7 has its number
// appended. Both sign the service out again and release the guard when the popup closes.
TEST_F(UIAccountLinkViewTest, AFailedLinkSignsOutAndNamesTheResult) {
  const std::pair<int, const char*> cases[] = {{3, "Error"}, {7, "Error - 7"}};
  for (const auto& [result, text] : cases) {
    SCOPED_TRACE(result);
    auto google = Offer(Type::GOOGLE);
    UIAccountLinkView& view = OpenWithGoogleButton();
    Tap(view.GoogleLoginButton.Get());
    google->Answer(LOGIN_RESULT::LOGIN_OK);
    // The answer is delivered without running the post-login callback, so this covers the handling
    // of the result alone and not the sending.
    Panel::GetDefault()->On_sc_link_guest_res(AGENTTYPE::FIELD, 0, LinkResult(result));
    EXPECT_FALSE(google->logined);
    ASSERT_NE(LastPopup(), nullptr);
    EXPECT_EQ(LastPopup()->mainContents, text);
    LastPopup()->onCloseAction();
    EXPECT_FALSE(view.IsClickedSocialLinkButton());
    EXPECT_FALSE(MirelHelper::IsNotShowReconnect);
    Close();
  }
}

TEST_F(UIAccountLinkViewTest, ACancelledSignInAsksTheListAgainAndEndsTheFlow) {
  auto google = Offer(Type::GOOGLE);
  UIAccountLinkView& view = OpenWithGoogleButton();
  Tap(view.GoogleLoginButton.Get());
  google->Answer(LOGIN_RESULT::LOGIN_CANCELED);
  // One logout comes before the sign-in and the second after the cancellation.
  EXPECT_EQ(google->logouts, 2);
  ASSERT_NE(LastPopup(), nullptr);
  EXPECT_EQ(LastPopup()->mainContents, "Sign-in cancelled");
  // With no token there is nothing to send after the next login, so no callback may be registered.
  EXPECT_TRUE(MirelHelper::OnPostLoginResPacketCallbacks.empty());
  const std::size_t lists = ListRequests();
  LastPopup()->onCloseAction();
  EXPECT_EQ(ListRequests(), lists + 1);
  EXPECT_FALSE(view.IsClickedSocialLinkButton());
}

// Only Play Games is offered here, so the Google tap finds no service. The guard, the reconnect
// flag and the indicator must all be released, since no answer will come to do it.
TEST_F(UIAccountLinkViewTest, WithoutTheServiceTheLinkEndsAtOnce) {
  UIAccountLinkView& view = OpenWithGoogleButton();
  Tap(view.GoogleLoginButton.Get());
  EXPECT_FALSE(view.IsClickedSocialLinkButton());
  EXPECT_FALSE(MirelHelper::IsNotShowReconnect);
  EXPECT_FALSE(ui.indicatorShown);
}

// A kept token must not outlive the window: the callback may still run after the close, but it has
// nothing to send.
TEST_F(UIAccountLinkViewTest, ClosingTheWindowDropsTheKeptTokenAndLetsTheReconnectScreenShow) {
  auto google = Offer(Type::GOOGLE);
  UIAccountLinkView& view = OpenWithGoogleButton();
  Tap(view.GoogleLoginButton.Get());
  google->Answer(LOGIN_RESULT::LOGIN_OK);
  ASSERT_EQ(MirelHelper::OnPostLoginResPacketCallbacks.size(), 1u);
  Close();
  EXPECT_FALSE(MirelHelper::IsNotShowReconnect);
  // front() needs a non-empty list, so the test relies on the callback still being registered
  // after Close.
  MirelHelper::OnPostLoginResPacketCallbacks.front()();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_link_guest_req>().empty());
}

}  // namespace
