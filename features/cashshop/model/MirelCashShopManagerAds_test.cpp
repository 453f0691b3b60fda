// Rewarded ads through the manager and the ad service over the scripted ad
// network: what the server is told at each step and what the caller hears.
#include "features/cashshop/ads/GoogleRewardAdsService.h"
#include "features/cashshop/model/MirelCashShopManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/MirelHelper.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"

namespace {

using Ads = sdk::ads::ScriptedRewardedAds;

// Runs a real manager and ad service against a scripted ad network and a recording connector, so a
// test plays both the network and the server. A play starts with ShowAds, which sends action 1;
// Answer feeds the server's reply straight to the service, Settle delivers what the network has
// queued, and Wait moves the manager's clock. The tests then check the actions sent, the loads and
// shows counted by the network, and the outcomes collected in `heard`.
class RewardedAdsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The ad unit id and the playing flags are static and outlive a test, so TearDown resets them;
    // without an id no ad preloads.
    MirelHelper::AdMob_AdId = "unit-1";
    manager.SetAdsService(&service);
  }
  void TearDown() override {
    // The service is detached before the last flush and before the members are destroyed.
    manager.SetAdsService(nullptr);
    network.Flush();
    MirelHelper::AdMob_AdId.clear();
    MirelHelper::IsPlayingAds = MirelHelper::_IsGetReward = false;
    EngineTest::TearDown();
  }
  // The network's answers reach the main thread on the next frame.
  void Settle() {
    network.Flush();
    frames.Step();
  }
  // The actions sent so far, in order: 1 asks to play, 2 reports an earned reward, 3 cancels the
  // play.
  std::vector<int> Actions() const {
    std::vector<int> out;
    for (const auto* req : connector.SentOf<KVNF::cs_ad_action_req>()) out.push_back(req->action());
    return out;
  }
  void Answer(int action, int result) {
    KVNF::sc_ad_action_res res;
    res.set_action(action);
    res.set_result(result);
    service.On_sc_ad_action_res(AGENTTYPE::FIELD, 0, res);
  }
  // Rounds up to whole half-second ticks: 4.5 gives nine ticks and 19.5 gives thirty-nine. A half
  // is exact in a float, so no error builds up near a limit.
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.5f) manager.Tick(0.5f);
  }

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  Ads network;
  // The service is built on `network`, so it must be declared after it.
  GoogleRewardAdsService service{network};
  MirelCashShopManager manager;
  std::vector<bool> heard;
  std::function<void(bool)> hear = [this](bool r) { heard.push_back(r); };
};

TEST_F(RewardedAdsTest, APreloadedAdShowsAtOnceAndTheServersAnswerCompletesItOnce) {
  manager.PreloadAds(false);
  Settle();
  ASSERT_TRUE(manager.IsLoadedAds());
  EXPECT_EQ(network.LastAdUnitId(), "unit-1");
  manager.ShowAds(3, 1201, hear);
  EXPECT_EQ(Actions(), std::vector<int>{1});
  EXPECT_EQ(connector.SentOf<KVNF::cs_ad_action_req>()[0]->value(), 1201);
  Answer(1, 0);
  EXPECT_EQ(network.ShowCount(), 1);
  EXPECT_TRUE(MirelHelper::IsPlayingAds);
  Settle();  // reward, then close
  EXPECT_EQ(Actions(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(heard.empty()) << "nothing is granted before the server answers";
  Answer(2, 0);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_FALSE(MirelHelper::IsPlayingAds);
  EXPECT_EQ(manager.AdKey(), -1);
  EXPECT_EQ(network.LoadCount(), 2) << "the next ad is preloaded";
}

TEST_F(RewardedAdsTest, TheStartOfPlayPreloadsTheFirstAdTwoFramesOnSoItShowsAtOnce) {
  manager.SchedulePreloadAtStart();
  manager.Tick(0.0f);
  // The ticks carry zero time, so it is the count of frames that starts the load, not elapsed
  // seconds.
  EXPECT_EQ(network.LoadCount(), 0) << "not in the first frame";
  manager.Tick(0.0f);
  EXPECT_EQ(network.LoadCount(), 1);
  Settle();
  ASSERT_TRUE(manager.IsLoadedAds());
  manager.ShowAds(3, 5, hear);
  Answer(1, 0);
  EXPECT_EQ(network.ShowCount(), 1) << "no interactive load before the first ad";
  EXPECT_EQ(network.LoadCount(), 1);
}

TEST_F(RewardedAdsTest, WithoutALoadedAdThePlayAnswerLoadsAndAFailedLoadCancels) {
  network.script.loads = {{3, true}};
  manager.ShowAds(3, 7, hear);
  Answer(1, 0);
  EXPECT_EQ(network.LoadCount(), 1);
  Settle();
  EXPECT_EQ(Actions(), (std::vector<int>{1, 3}));
  EXPECT_EQ(hud.topTexts, std::vector<std::string>{"W!dailyfree_ad_desc1"});
  Answer(3, 0);
  EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(RewardedAdsTest, ThePlayAnswerAloneEndsTheAd) {
  manager.ShowAds(4, 0, hear);
  // Result 10 is heard as true and result 3 as false, both without an ad being shown.
  Answer(1, 10);  // completed elsewhere
  manager.ShowAds(4, 0, hear);
  Answer(1, 3);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(network.ShowCount(), 0);
}

TEST_F(RewardedAdsTest, AnAdClosedBeforeItsRewardWaitsForItThenCancels) {
  network.script.outcome = Ads::Outcome::CloseThenReward;
  manager.PreloadAds(false);
  Settle();
  manager.ShowAds(3, 9, hear);
  Answer(1, 0);
  Settle();  // closed, no reward yet
  EXPECT_EQ(Actions(), std::vector<int>{1});
  // Still inside the wait for a late reward, which ends between 19.5 and 20.5 seconds after the
  // close.
  Wait(4.5f);
  network.Advance(5);  // the late reward
  Settle();
  EXPECT_EQ(Actions(), (std::vector<int>{1, 2}));
  // Longer than that wait, so a timer left running after the reward would add a cancel here.
  Wait(30);
  EXPECT_EQ(Actions(), (std::vector<int>{1, 2})) << "one close result per play";

  network.script.outcome = Ads::Outcome::CloseOnly;
  // Completes the first play, which starts the preload that the second ShowAds relies on.
  Answer(2, 0);
  Settle();  // the next preload
  manager.ShowAds(3, 9, hear);
  Answer(1, 0);
  Settle();
  Wait(19.5f);
  EXPECT_EQ(Actions().back(), 1);
  Wait(1);
  EXPECT_EQ(Actions().back(), 3);
}

TEST_F(RewardedAdsTest, ALoadThatNeverAnswersIsGivenUpAndTheServersPlayCanceled) {
  engine::testing::LogCapture log;
  network.script.loads = {{std::nullopt, false}};
  manager.ShowAds(3, 5, hear);
  Answer(1, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "[AD][CheckTimeOut] LoadADs TIMEOUT Start"), 1);
  Wait(19.5f);
  EXPECT_TRUE(heard.empty());
  Wait(1);
  // The caller hears the failure when the load is given up; no answer to action 3 has been fed in.
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_EQ(Actions(), (std::vector<int>{1, 3}));
}

TEST_F(RewardedAdsTest, TheAdInfoTimeOutOnlyInformsAndALateAnswerStillArrives) {
  int timeOuts = 0, answers = 0;
  manager.SendAdInfo(5, [&](const KVNF::sc_ad_info_res&) { ++answers; }, [&] { ++timeOuts; });
  EXPECT_EQ(connector.SentOf<KVNF::cs_ad_info_req>().at(0)->key(), 5);
  Wait(4.5f);
  EXPECT_EQ(timeOuts, 0);
  // Brings the total to 5.5 seconds, past the 5-second limit; the ten seconds after it show that
  // the time-out does not repeat.
  Wait(1);
  Wait(10);
  EXPECT_EQ(timeOuts, 1);
  KVNF::sc_ad_info_res res;
  // An ad-free group in the answer is what turns the ad pass on.
  res.add_ad_free_group(2);
  manager.On_sc_ad_info_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(manager.isActiveAdPass());
}

TEST_F(RewardedAdsTest, WithoutAnAdUnitIdNothingPreloads) {
  MirelHelper::AdMob_AdId.clear();
  EXPECT_FALSE(manager.IsHaveAdUnitID());
  // Even a forced preload starts no load without an id.
  manager.PreloadAds(true);
  EXPECT_EQ(network.LoadCount(), 0);
}

// A caller that asks for the next ad from its outcome keeps that ad's key
// and uid: the manager is idle again before it hears the outcome.
TEST_F(RewardedAdsTest, AnAdAskedForFromTheOutcomeOfTheLastKeepsItsKey) {
  manager.PreloadAds(false);
  Settle();
  int again = 0;
  manager.ShowAds(3, 1201, [&](bool) {
    // The guard asks again only from the first outcome, so a repeated callback would show in
    // `again` and not start further ads.
    if (again++ == 0) manager.ShowAds(4, 0, hear);
  });
  Answer(1, 0);
  Settle();
  Answer(2, 0);
  EXPECT_EQ(again, 1);
  // Resetting the key after the callback instead of before it would leave -1 here and lose the
  // second request's key.
  EXPECT_EQ(manager.AdKey(), 4);
  const auto sent = connector.SentOf<KVNF::cs_ad_action_req>();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()->action(), 1);
  EXPECT_EQ(sent.back()->key(), 4);
  EXPECT_EQ(network.LoadCount(), 1) << "no preload while the next ad waits";
}

}  // namespace
