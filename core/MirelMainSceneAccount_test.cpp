/*
 * Drives the account handlers of MirelMainScene directly with hand-made server records and checks
 * what comes out: popups, sent requests, quit counts and the state in MirelHelper. Popup buttons
 * are pressed by calling their callbacks, so each test can follow a push through to its final
 * effect. The fakes keep counting within a test, which is why some checks expect running totals,
 * and a test that triggers several popups clears the list before it asks for the only one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/session/testing/FakeSocialService.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingUIFramework.h"
#include "core/UIReconnect.h"
#include "core/testing/MainSceneAccountTest.h"
#include "core/testing/MainSceneTestBed.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/versions.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelSessionSettings.h"
#include "services/StringsFace.h"

namespace {

using core_test::MainSceneAccountTest;

// Reason 8 has no case in ExitPushPopup, so what is seen here is purely the part of
// On_sc_exit_push that runs for every reason.
TEST_F(MainSceneAccountTest, ExitPushRecordsReasonAndClearsTheSession) {
  MirelHelper::characterIdText = "Hero#1";
  reconnect_->Show();
  scene_->On_sc_exit_push(Push(8, false));
  EXPECT_EQ(MirelHelper::ExitReason, 8);
  EXPECT_FALSE(MirelHelper::ExitFlag);
  EXPECT_TRUE(MirelHelper::characterIdText.empty());
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 1);
  EXPECT_FALSE(reconnect_->IsShow());
  EXPECT_TRUE(services_.popups().empty());
  EXPECT_FALSE(scene_->isReturningToLogin());
  EXPECT_EQ(platform_.quitCount, 0);
}

// Reason 4 is expected to leave 0 behind, while 6 and 7 keep their own code.
TEST_F(MainSceneAccountTest, ExitReasonsThatReturnToLogin) {
  struct Case {
    int reason;
    int reasonAfter;
  };
  for (const Case& c : {Case{4, 0}, Case{6, 6}, Case{7, 7}}) {
    MirelHelper::ResetForTests();
    // A new scene for each case, so that isReturningToLogin cannot still be true from the case
    // before.
    auto* scene = engine::SceneObject::Create("Scene")->AddComponent<MirelMainScene>();
    scene->On_sc_exit_push(Push(c.reason));
    EXPECT_EQ(MirelHelper::ExitReason, c.reasonAfter) << c.reason;
    EXPECT_TRUE(scene->isReturningToLogin()) << c.reason;
    EXPECT_EQ(platform_.quitCount, 0) << c.reason;
  }
}

TEST_F(MainSceneAccountTest, LoggedInElsewhereDisconnectsThenLeavesByExitFlag) {
  scene_->On_sc_exit_push(Push(1, false));
  // Checked before a button is pressed: the disconnect comes from the push itself.
  EXPECT_EQ(services_.Disconnects(), 1);
  const auto& popup = OnlyPopup();
  // Texts come back here as "W!" plus the key, so this checks which key was chosen.
  EXPECT_EQ(popup.text, "W!popUp_overlapLogIn");
  EXPECT_TRUE(popup.closeButton);
  popup.onClose();
  EXPECT_TRUE(scene_->isReturningToLogin());
  EXPECT_EQ(platform_.quitCount, 0);

  // The second round uses the other flag and the other button, which shows that ExitFlag decides
  // the way out and that both buttons are wired.
  services_.popups().clear();
  scene_->On_sc_exit_push(Push(1, true));
  OnlyPopup().onConfirm();
  EXPECT_EQ(platform_.quitCount, 1);
  EXPECT_TRUE(MirelHelper::isApplicationQuit);
}

// An end time 60 seconds ago leaves -60 seconds, which takes the forced branch. No reason_str is
// set, so the fallback key is expected.
TEST_F(MainSceneAccountTest, MaintenanceInThePastShowsAtOnceOverOthers) {
  auto push = Push(2);
  push.set_remained_sec(NowUnix() - 60);
  scene_->On_sc_exit_push(push);
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.guid, "maintenance");
  EXPECT_EQ(popup.text, "W!popUp_serverCheck");
  EXPECT_TRUE(popup.forceShow);
  // The forced branch does not write the timeout, so it still has its default.
  EXPECT_EQ(popup.timeoutMs, 0);
  EXPECT_FALSE(popup.closeButton);
  popup.onClose();
  EXPECT_EQ(platform_.quitCount, 1);
}

TEST_F(MainSceneAccountTest, MaintenanceInTheFutureCountsDownWithTheServersText) {
  auto push = Push(2);
  push.set_remained_sec(NowUnix() + 90);
  push.set_reason_str("maint_text_key");
  scene_->On_sc_exit_push(push);
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.text, "W!maint_text_key");
  EXPECT_FALSE(popup.forceShow);
  // 90 seconds times 1000. The exact comparison relies on the time not moving between NowUnix and
  // the handler.
  EXPECT_EQ(popup.timeoutMs, 90'000);
  popup.onConfirm();
  EXPECT_EQ(platform_.quitCount, 1);
}

// Covers both sides of the condition for reason 3 with the flag set each time: first without a
// version record, then with one.
TEST_F(MainSceneAccountTest, OldClientVersionOpensTheStoreThenReturnsToLogin) {
  scene_->On_sc_exit_push(Push(3, true));
  OnlyPopup().onConfirm();  // no versions record: close instead
  EXPECT_EQ(platform_.quitCount, 1);
  EXPECT_TRUE(platform_.openedUrls.empty());

  MirelHelper::ResetForTests();
  services_.popups().clear();
  versions current;
  current.market_url = "https://store.example.com/mirel";
  MirelHelper::CurrentVersion = current;
  scene_->On_sc_exit_push(Push(3, true));
  OnlyPopup().onClose();
  // The count is still 1 from the first half, since ResetForTests resets MirelHelper and not the
  // fake platform. An unchanged value means that the second popup did not quit.
  EXPECT_EQ(platform_.quitCount, 1);
  EXPECT_EQ(platform_.openedUrls.size(), 1u);
  // The session is over: back to the login scene after the store link.
  EXPECT_TRUE(scene_->isReturningToLogin());
}

TEST_F(MainSceneAccountTest, BlockedAccountClosesTheApp) {
  // The flag is false on purpose: reason 5 must close the app without it.
  scene_->On_sc_exit_push(Push(5, false));
  const auto& popup = OnlyPopup();
  EXPECT_EQ(popup.text, "W!popUp_blockdesc");
  EXPECT_TRUE(popup.replaceSameGroup);
  popup.onConfirm();
  EXPECT_EQ(platform_.quitCount, 1);
}

// The quit count runs on through the three pushes: 0 after 666 without the flag, 1 with it, and 2
// after reason 10, which quits although its flag is false.
TEST_F(MainSceneAccountTest, QuitReasonsAndTheExitFlagOf666) {
  scene_->On_sc_exit_push(Push(666, false));
  EXPECT_EQ(platform_.quitCount, 0);
  scene_->On_sc_exit_push(Push(666, true));
  EXPECT_EQ(platform_.quitCount, 1);
  scene_->On_sc_exit_push(Push(10, false));
  EXPECT_EQ(platform_.quitCount, 2);
  EXPECT_TRUE(MirelHelper::isApplicationQuit);
  EXPECT_TRUE(services_.popups().empty());
}

TEST_F(MainSceneAccountTest, ExitRequestCarriesTheReason) {
  engine::testing::LogCapture log;
  scene_->SendExitApp(3);
  ASSERT_EQ(port_.SentOf<KVNF::cs_exit_req>().size(), 1u);
  EXPECT_EQ(port_.SentOf<KVNF::cs_exit_req>()[0]->reason(), 3);
  bool logged = false;
  for (const auto& line : log.lines()) logged |= line.text.find("SendExitApp : 3") != std::string::npos;
  EXPECT_TRUE(logged);
}

// One request is followed by two answers, 0 and 17. Both must reach the same callback, which shows
// that it is not dropped after its first use, and each answer stops the indicator.
TEST_F(MainSceneAccountTest, WithdrawalCallbackStaysForEveryAnswer) {
  std::vector<int> results;
  scene_->SendAccountWithdraw([&](int r) { results.push_back(r); });
  EXPECT_EQ(services_.ui.Count("StartIndicator"), 1);
  EXPECT_EQ(port_.SentOf<KVNF::cs_account_withdraw_req>().size(), 1u);
  KVNF::sc_account_withdraw_res res;
  res.set_result(0);
  scene_->On_sc_account_withdraw_res(res);
  res.set_result(17);
  scene_->On_sc_account_withdraw_res(res);
  EXPECT_EQ(results, (std::vector<int>{0, 17}));
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 2);
}

// No withdrawal was requested, so the stored callback is empty and must not be called.
TEST_F(MainSceneAccountTest, WithdrawalAnswerWithoutCallbackOnlyStopsTheIndicator) {
  scene_->On_sc_account_withdraw_res(KVNF::sc_account_withdraw_res{});
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 1);
}

// Lists each known code, including the pairs 3 and 5 and 4 and 7 that share a key, plus 8 and -1
// just outside the range for the default.
TEST_F(MainSceneAccountTest, CouponResultTexts) {
  const std::vector<std::pair<int, std::string>> table = {
      {0, "setting_coupon_button_success"},      {1, "setting_coupon_button_err_code"},
      {2, "setting_coupon_button_err_expired"},  {3, "setting_coupon_button_err_already"},
      {5, "setting_coupon_button_err_already"},  {4, "setting_coupon_button_err_soldout"},
      {7, "setting_coupon_button_err_soldout"},  {6, "setting_coupon_button_err_dailylimit"},
      {8, "setting_coupon_button_err_unknown"},  {-1, "setting_coupon_button_err_unknown"},
  };
  for (const auto& [result, key] : table) EXPECT_EQ(MirelMainScene::CouponResultTextKey(result), key) << result;
  KVNF::sc_pc_option_coupon_reward_res res;
  // Code 7 goes through the whole handler to show that the mapped key is what the popup window
  // receives.
  res.set_result(7);
  scene_->On_sc_pc_option_coupon_reward_res(res);
  EXPECT_EQ(services_.ui.Count("OpenTextPopupWindow(setting_coupon_button_err_soldout)"), 1);
}

// Follows a cancelled withdrawal from sign-out through the new sign-in to the request, and checks
// that neither the token nor the user id reaches the log.
TEST_F(MainSceneAccountTest, WithdrawCancelSignsInAgainAndSendsTheTokenUnlogged) {
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE, "user-777", "token-secret-123");
  google->logined = true;
  // Holding the answer back opens a gap between sign-in and request, so the test can see that
  // nothing is sent before the service has answered.
  google->answerAtOnce = false;
  engine::testing::LogCapture log;
  scene_->SendCancelWithdrawAccount(8);
  // The service was marked as signed in, so one logout must come before the one login.
  EXPECT_EQ(google->logouts, 1);
  EXPECT_EQ(google->logins, 1);
  ASSERT_TRUE(google->pending);
  EXPECT_TRUE(port_.SentOf<KVNF::cs_account_withdraw_cancel_req>().empty());
  google->AnswerPending();
  const auto sent = port_.SentOf<KVNF::cs_account_withdraw_cancel_req>();
  ASSERT_EQ(sent.size(), 1u);
  const KVNF::LoginInfo& login = sent[0]->login();
  EXPECT_EQ(login.login_type(), 8);
  EXPECT_EQ(login.session_key(), "token-secret-123");
  EXPECT_EQ(login.login_id(), "user-777");
  EXPECT_EQ(login.detected_language(), "English");
  EXPECT_EQ(login.detected_region_size(), 2);
  EXPECT_EQ(login.version_binary(), 0);  // no versions record
  // The indicator belongs to the request, not to the sign-in, so it is started exactly once.
  EXPECT_EQ(services_.ui.Count("StartIndicator"), 1);
  bool loggedSignedIn = false;
  for (const auto& line : log.lines()) {
    // Checked on each captured line, so a new log statement that prints either value on this path
    // fails the test.
    EXPECT_EQ(line.text.find("token-secret-123"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("user-777"), std::string::npos) << line.text;
    loggedSignedIn |= line.text.find("SendCancelWithdrawAccount_SocialService_IsLogined_TRUE") != std::string::npos;
  }
  EXPECT_TRUE(loggedSignedIn);
}

TEST_F(MainSceneAccountTest, WithdrawCancelWithoutServiceSendsNothing) {
  auto google = AddService(SOCIAL_LOGIN_TYPE::GOOGLE);
  // Only the service for another type is registered. Type 2 must find none, rather than falling
  // back to it.
  scene_->SendCancelWithdrawAccount(2);
  EXPECT_EQ(google->logins, 0);
  EXPECT_TRUE(port_.sent.empty());
}

// The sign-in itself is allowed to run; the developer option is checked only when its answer
// arrives, so nothing may have been sent by then.
TEST_F(MainSceneAccountTest, DeveloperWithdrawCancelNeedsTheDeveloperOptionAndUsesTheSetting) {
  auto develop = AddService(SOCIAL_LOGIN_TYPE::NONE, "dev-account", "");
  develop->answerAtOnce = false;
  scene_->SendCancelWithdrawAccount(0);
  ASSERT_TRUE(develop->pending);
  develop->AnswerPending();
  EXPECT_TRUE(port_.sent.empty());

  MirelHelper::AllowDeveloperOptions = true;
  // Called directly to skip the sign-in. The token is empty, so the session key in the request can
  // come only from the settings: first the default, then "x" once it is set.
  scene_->OnSendCancelWithdrawAccount(0, "", "dev-account");
  auto sent = port_.SentOf<KVNF::cs_account_withdraw_cancel_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->login().session_key(), MirelSessionSettings::kDefaultDevelopSessionKey);
  MirelSessionSettings::SetDevelopSessionKey("x");
  scene_->OnSendCancelWithdrawAccount(0, "", "dev-account");
  sent = port_.SentOf<KVNF::cs_account_withdraw_cancel_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]->login().session_key(), "x");
}

TEST_F(MainSceneAccountTest, WithdrawCancelResultPopups) {
  KVNF::sc_account_withdraw_cancel_res res;
  // The result was never set and reads as 0, which is the success case.
  scene_->On_sc_account_withdraw_cancel_res(res);
  res.set_result(42);
  scene_->On_sc_account_withdraw_cancel_res(res);
  ASSERT_EQ(services_.popups().size(), 2u);
  EXPECT_EQ(services_.popups()[0].text, "W!unwithdraw_success");
  // This text has no placeholder, so the code 42 cannot show up in it. The custom strings below
  // supply one.
  EXPECT_EQ(services_.popups()[1].text, "W!unwithdraw_fail");

  struct Texts final : StringsFace {
    std::string Find2(std::string_view key) override { return key == "unwithdraw_fail" ? "failed ({0})" : "?"; }
  } texts;
  FaceSlot<StringsFace>::Provide(&texts);
  scene_->On_sc_account_withdraw_cancel_res(res);
  // The object provided is a local, so the slot must let go of it before the test ends.
  FaceSlot<StringsFace>::Provide(nullptr);
  EXPECT_EQ(services_.popups().back().text, "failed (42)");
  EXPECT_EQ(services_.popups()[1].confirmText, "W!popUp_btn_confirm");
  EXPECT_TRUE(services_.popups()[1].replaceSameGroup);
  EXPECT_EQ(services_.ui.Count("StopIndicator"), 3);
}

TEST_F(MainSceneAccountTest, HandlersResolveOnTheFieldAgentAndReachTheScene) {
  const auto receivers = MirelNetwork::GetNetworkReceivers(scene_);
  // Equal sizes show that no entry of the table is lost when the receivers are collected for a
  // scene.
  ASSERT_EQ(receivers.size(), MirelMainScene::NetworkMethods().size());
  for (const auto& entry : MirelMainScene::NetworkMethods()) {
    EXPECT_EQ(entry.attribute.agentType, AGENTTYPE::FIELD) << entry.name;
    EXPECT_FALSE(entry.attribute.shouldHibernate) << entry.name;
  }
  // Reason 9 has no case, so the call changes only the recorded state, and ExitReason becoming 9
  // proves that the entry reached this scene.
  KVNF::sc_exit_push push = Push(9, false);
  for (const auto& entry : MirelMainScene::NetworkMethods()) {
    if (entry.name == "On_sc_exit_push") entry.invoke(*scene_, AGENTTYPE::FIELD, 0, push);
  }
  EXPECT_EQ(MirelHelper::ExitReason, 9);
}

TEST_F(MainSceneAccountTest, LinkGuestResultGoesToTheWaitingCallback) {
  KVNF::sc_link_guest_res res;
  res.set_result(3);
  // With no callback set, the result must be dropped without a call into an empty function.
  scene_->On_sc_link_guest_res(AGENTTYPE::FIELD, 12, res);  // nobody waiting
  // Starts at a value the record does not carry, so 3 can come only from the callback.
  int got = -1;
  std::int64_t context = 0;
  scene_->onLinkGuestResult = [&](AGENTTYPE, std::int64_t c, const KVNF::sc_link_guest_res& r) {
    got = r.result();
    context = c;
  };
  scene_->On_sc_link_guest_res(AGENTTYPE::FIELD, 12, res);
  EXPECT_EQ(got, 3);
  EXPECT_EQ(context, 12);
}

}  // namespace
