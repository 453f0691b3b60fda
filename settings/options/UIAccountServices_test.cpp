/*
 * Tests the account tab's service buttons by tapping them in an open option window and reading
 * what the fakes recorded: packets sent, addresses opened, clipboard text and popups. Server
 * answers enter through the panel's handlers, so its forwarding to the services is covered too.
 * The web pages come from a small data table set up by the fixture, and one of its rows
 * deliberately holds an address that must not open. Language, login type and the withdrawal popup
 * are static state that the fixture puts back after a test.
 */
#include "settings/options/UIAccountServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "data/rows/GameWebViewUrlData.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "settings/options/OptionTemplateParts.h"
#include "settings/options/UIGameOptionSettingPanel.h"
#include "settings/options/UIWithdrawPopup.h"
#include "settings/testing/OptionWindowTestBed.h"
#include "settings/testing/ScriptedSocialService.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIViewTextField.h"
#include "ui/framework/testing/PopupWindowTemplates.h"

namespace {

using settings_test::ScriptedSocialService;
using UI::Common::PopupWindow::UIPopupWindow;

// Extends the window test bed with page rows, a fixed language and the popup templates that the
// coupon and withdrawal flows need.
class UIAccountServicesTest : public settings_test::OptionWindowTestBed {
 protected:
  void SetUp() override {
    OptionWindowTestBed::SetUp();
    strings.texts["popUp_IDCopy"] = "Copied";
    strings.texts["popUp_LogOutInfo"] = "Log out of {0}?";
    strings.texts["setting_account_exit_err_input"] = "Wrong word";
    strings.texts["setting_account_exit_fail"] = "Withdrawal failed";
    strings.texts["comn_cs_center"] = "Help";
    // The privacy row holds a javascript: address while the terms row holds a proper one. Both go
    // through the same code, so the difference in outcome comes from the address alone.
    texts.emplace("[]", std::initializer_list<ui_test::StringFixture::Table>{
                            {"GameWebViewUrlData",
                             R"json([{"key": "web_notice", "eng": "https://notice.example/"},
                                 {"key": "web_terms_of_use", "eng": "https://terms.example/"},
                                 {"key": "web_privacy_policy", "eng": "javascript:alert(1)"}])json"}});
    // The old function is saved before it is replaced, because TearDown has to put it back for the
    // tests that follow. ENG matches the "eng" column, the only one the rows fill.
    language_ = GameWebViewUrlData::CurrentLanguageType;
    GameWebViewUrlData::CurrentLanguageType = [] { return LanguageType::ENG; };
  }
  void TearDown() override {
    // The withdrawal popup is reached through static calls, so one left open by a failed test
    // would be found by the next.
    UIWithdrawPopup::HideWithdrawPopup();
    GameWebViewUrlData::CurrentLanguageType = language_;
    MirelHelper::CurrentLoginType = LoginType::NONE;
    OptionWindowTestBed::TearDown();
  }
  // The coupon popup and the withdrawal popup are built from templates, which have to be
  // registered before a tap can open them.
  void AddTemplates() override {
    ui_test::AddPopupWindowTemplates(*this);
    AddTemplate(UIWithdrawPopup::kTemplatePath, "UIWithdrawPopup", UIWithdrawPopup::BuildTemplate);
  }

  // Opens the window on the account tab.
  UIAccountServices& OpenAccount() {
    Panel* panel = Open();
    EXPECT_NE(panel, nullptr);
    TapTab(panel, Panel::kAccountTab);
    return panel->AccountServices();
  }
  void TapButton(const char* name) {
    engine::Button* button = OptionTemplateParts::Find<engine::Button>(Panel::GetDefault()->acSocialOptionView.Get(), name);
    // ASSERT_NE leaves only this helper: a missing button is reported with its name, but the
    // calling test goes on with its next line.
    ASSERT_NE(button, nullptr) << name;
    Tap(button);
  }
  static KVNF::sc_pc_option_cs_link_res CsLink(int result, std::string url) {
    KVNF::sc_pc_option_cs_link_res res;
    res.set_result(result);
    res.set_url(std::move(url));
    return res;
  }

  std::function<LanguageType()> language_;
};

// One status request goes out per opening, and the button follows each answer: hidden before the
// first, shown for true, hidden again for false.
TEST_F(UIAccountServicesTest, TheCouponButtonFollowsTheServerForTheWholeOpening) {
  UIAccountServices& services = OpenAccount();
  EXPECT_EQ(connector.SentOf<KVNF::cs_pc_option_coupon_status_check_req>().size(), 1u);
  EXPECT_FALSE(services.CouponButton->activeSelf());
  KVNF::sc_pc_option_coupon_status_check_res res;
  res.set_allow(true);
  Panel::GetDefault()->On_sc_pc_option_coupon_status_check_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(services.CouponButton->activeSelf());
  res.set_allow(false);
  Panel::GetDefault()->On_sc_pc_option_coupon_status_check_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_FALSE(services.CouponButton->activeSelf());
  // Checks on the way that Build filled the captions from the string table, "comn_cs_center"
  // giving "Help".
  EXPECT_EQ(OptionTemplateParts::Find<engine::RichTextLabel>(Panel::GetDefault()->acSocialOptionView.Get(),
                                                             "CustomerButton_Text")->text(),
            "Help");
}

TEST_F(UIAccountServicesTest, TheCouponPopupSendsWhatWasTypedEvenWhenEmpty) {
  UIAccountServices& services = OpenAccount();
  KVNF::sc_pc_option_coupon_status_check_res allow;
  allow.set_allow(true);
  Panel::GetDefault()->On_sc_pc_option_coupon_status_check_res(AGENTTYPE::FIELD, 0, allow);
  // The empty pass comes second on purpose: had the first code survived the reopening, it would be
  // sent again instead of an empty one.
  for (const std::string typed : {"SPRING-2027", ""}) {
    SCOPED_TRACE(typed);
    TapButton("CouponButton");
    // The window is looked up only after a frame has passed since the tap.
    frames.Step();
    UIPopupWindow* window = UIPopupWindow::Get();
    ASSERT_NE(window, nullptr);
    UI::Common::PopupWindow::UIViewTextField* field = nullptr;
    // The text field is picked by its type, so the test does not depend on its place among the
    // contents.
    for (auto& ref : window->Contents())
      if (auto* f = dynamic_cast<UI::Common::PopupWindow::UIViewTextField*>(ref.Get())) field = f;
    ASSERT_NE(field, nullptr);
    field->_inputField->SetText(typed);
    EXPECT_EQ(services.CouponText(), typed);
    ASSERT_EQ(window->Buttons().size(), 2u);
    // Cancel is added first and Confirm second, so index 1 is the confirming button.
    window->Buttons()[1]->_button->onClick.Invoke();  // confirm
    const auto sent = connector.SentOf<KVNF::cs_pc_option_coupon_reward_req>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()->coupon_id(), typed);
  }
  // Two passes, two requests: the empty text is sent as well.
  EXPECT_EQ(connector.SentOf<KVNF::cs_pc_option_coupon_reward_req>().size(), 2u);
  EXPECT_NE(std::find(platform.played.begin(), platform.played.end(), "event:/es2d/ui/UI_window_open"),
            platform.played.end());
}

// The inline box differs from the popup here: an empty text closes the box without a request.
TEST_F(UIAccountServicesTest, TheInlineCouponBoxSendsNothingForAnEmptyText) {
  UIAccountServices& services = OpenAccount();
  // Build leaves the box hidden, so it is shown by hand; otherwise the later check that confirming
  // hides it would pass for no reason.
  services.CouponBox->SetActive(true);
  services.OnClickedCouponBoxConfirm();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_pc_option_coupon_reward_req>().empty());
  EXPECT_FALSE(services.CouponBox->activeSelf());
  // The box is hidden by now, but the handler reads the label whatever its visibility, so a second
  // confirm can be tested without showing it again.
  services.CouponBox_InputField_Text->SetText("BOX-1");
  services.OnClickedCouponBoxConfirm();
  ASSERT_EQ(connector.SentOf<KVNF::cs_pc_option_coupon_reward_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_pc_option_coupon_reward_req>()[0]->coupon_id(), "BOX-1");
}

TEST_F(UIAccountServicesTest, TheCustomerServiceAddressOpensOnlyAsAWebAddress) {
  OpenAccount();
  TapButton("CustomerButton");
  EXPECT_EQ(connector.SentOf<KVNF::cs_pc_option_cs_link_req>().size(), 1u);
  struct Case {
    int result;
    const char* url;
    bool opens;
  };
  const Case cases[] = {{0, "https://cs.example/help?u=1", true}, {0, "http://cs.example/", true},
                        {1, "https://cs.example/", false},        {0, "javascript:alert(1)", false},
                        {0, "file:///etc/passwd", false},         {0, "", false},
                        {0, "https://", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Cleared for each case, so the comparison below sees only what this answer opened.
    platform.openedUrls.clear();
    Panel::GetDefault()->On_sc_pc_option_cs_link_res(AGENTTYPE::FIELD, 0, CsLink(c.result, c.url));
    EXPECT_EQ(platform.openedUrls, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
  }
}

// The notice opens in the browser, terms and privacy in the web view, so the two lists are checked
// separately.
TEST_F(UIAccountServicesTest, PagesOpenInTheBrowserOrTheWebViewFromTheirRows) {
  OpenAccount();
  TapButton("NoticeButton");
  EXPECT_EQ(platform.openedUrls, std::vector<std::string>{"https://notice.example/"});
  TapButton("TermsButton");
  EXPECT_EQ(platform.webviewPopupUrls, std::vector<std::string>{"https://terms.example/"});
  TapButton("PrivacyPolicyButton");  // not a web address: nothing opens
  // The count stays at 1 from the terms page, which shows that the privacy tap added nothing.
  EXPECT_EQ(platform.webviewPopupUrls.size(), 1u);
}

TEST_F(UIAccountServicesTest, TheIdCopyTakesTheActorsGuidOnlyWhenThereIsAnActor) {
  OpenAccount();
  TapButton("CopyButton");
  // Without an actor the clipboard stays empty and no popup claims a copy.
  EXPECT_EQ(platform.clipboardText, "");
  EXPECT_EQ(LastPopup(), nullptr);
  actors.SetControlActor(5).guid = "guid-5";
  TapButton("CopyButton");
  EXPECT_EQ(platform.clipboardText, "guid-5");
  ASSERT_NE(LastPopup(), nullptr);
  EXPECT_EQ(LastPopup()->mainContents, "Copied");
  EXPECT_TRUE(LastPopup()->Background);
}

// Two open questions are both confirmed, and the guard lets only the first one act. The second
// half repeats the logout as a guest, where neither the platform logout nor the exit may happen.
TEST_F(UIAccountServicesTest, ConfirmingLogoutTwiceActsOnceAndAGuestLogsNothingOut) {
  MirelHelper::CurrentLoginType = LoginType::GOOGLE;
  platform.attached = std::make_shared<ScriptedSocialService>(SOCIAL_LOGIN_TYPE::GOOGLE);
  UIAccountServices& services = OpenAccount();
  TapButton("LogoutButton");
  PopupDataContext* first = LastPopup();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->mainContents, "Log out of GOOGLE?");
  // The guard is not yet set, so the second tap opens a second question; this is how a double
  // confirmation can arise.
  TapButton("LogoutButton");
  ASSERT_EQ(UIPopupManager::PreLoad().size(), 2u);
  first->onPositiveAction();
  // The last popup in the list is the second question. Its callback reaches ConfirmLogout, which
  // returns at the guard.
  UIPopupManager::PreLoad().back()->onPositiveAction();
  EXPECT_TRUE(services.IsClickedLogoutButton());
  EXPECT_TRUE(platform.Has("Logout(true)"));
  EXPECT_EQ(platform.Count("Logout("), 1);
  EXPECT_EQ(core_.calls, std::vector<std::string>{"SendExitApp(4)"});
  Close();

  platform.attached = std::make_shared<ScriptedSocialService>(SOCIAL_LOGIN_TYPE::GUEST);
  OpenAccount();
  // The window was closed and opened again, and OnShow cleared the guard. Without that, the guest
  // case below would stop at the guard and prove nothing about guests.
  EXPECT_FALSE(Panel::GetDefault()->AccountServices().IsClickedLogoutButton());
  TapButton("LogoutButton");
  LastPopup()->onPositiveAction();
  // Both counts still hold the one call from the first half, so the guest's confirmation added
  // none.
  EXPECT_EQ(platform.Count("Logout("), 1);
  EXPECT_EQ(core_.Count("SendExitApp"), 1);
}

TEST_F(UIAccountServicesTest, AWrongWordShowsTheInputMessageAndSendsNothing) {
  OpenAccount();
  TapButton("WithdrawButton");
  UIWithdrawPopup* popup = nullptr;
  // The popup does not have to be there right after the tap, so up to ten frames are stepped until
  // it appears.
  for (int i = 0; i < 10 && !(popup = UIWithdrawPopup::Current()); ++i) frames.Step();
  ASSERT_NE(popup, nullptr);
  // The popup must hang under the option window itself, which is the window object handed to
  // Build.
  EXPECT_EQ(popup->sceneObject()->transform()->parent(), Panel::GetDefault()->transform());
  // Appending a letter to the expected word gives a mismatch whatever that word is.
  popup->CommentInputField->SetText(popup->InputWithdrawText() + "x");
  Tap(popup->OKButton.Get());
  EXPECT_EQ(UIWithdrawPopup::Current(), nullptr);
  ASSERT_NE(LastPopup(), nullptr);
  EXPECT_EQ(LastPopup()->mainContents, "Wrong word");
  EXPECT_TRUE(connector.SentOf<KVNF::cs_account_withdraw_req>().empty());

  // Success shows nothing, so the last popup is still the earlier notice; result 3 then adds the
  // failure popup.
  Panel::GetDefault()->AccountServices().OnAccountWithdrawResult(0);
  EXPECT_EQ(LastPopup()->mainContents, "Wrong word");
  Panel::GetDefault()->AccountServices().OnAccountWithdrawResult(3);
  EXPECT_EQ(LastPopup()->mainContents, "Withdrawal failed");
}

TEST_F(UIAccountServicesTest, OnlyHttpAndHttpsWithAHostAreWebAddresses) {
  const std::pair<const char*, bool> cases[] = {{"https://a.example", true}, {"http://a", true},  {"HTTPS://a", false},
                                                {"ftp://a", false},          {"intent://a", false}, {"http://", false}};
  for (const auto& [url, web] : cases) EXPECT_EQ(UIAccountServices::IsWebAddress(url), web) << url;
}

}  // namespace
