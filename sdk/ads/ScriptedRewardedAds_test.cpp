// The scripted ad network: its loads as scripted, one showing per ad, and
// its answers from worker threads.
#include "sdk/ads/ScriptedRewardedAds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using Ads = sdk::ads::ScriptedRewardedAds;

TEST(ScriptedRewardedAdsTest, LoadsFollowTheScriptAndTheLastEntryRepeats) {
  Ads ads;
  // Load 0 fails with code 3, load 1 gives an ad, and load 2 repeats entry 1.
  ads.script.loads = {{3, true}, {std::nullopt, true}};
  std::vector<std::optional<int>> errors;
  std::vector<bool> gotAd;
  std::mutex m;
  for (int i = 0; i < 3; ++i) {
    ads.Load("unit", [&](std::shared_ptr<Ads::Ad> ad, std::optional<int> error) {
      std::lock_guard<std::mutex> lock(m);
      errors.push_back(error);
      gotAd.push_back(ad != nullptr);
    });
    // Joining after each load fixes the order of the results; three workers at once could append
    // in any order.
    ads.Flush();
  }
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], 3);
  EXPECT_FALSE(gotAd[0]);
  EXPECT_TRUE(gotAd[1] && gotAd[2]);
  EXPECT_EQ(ads.LoadCount(), 3);
  // The load count is already 3, so the next index is clamped to 0, the only entry.
  ads.script.loads = {{std::nullopt, false}};
  bool answered = false;
  ads.Load("unit", [&](std::shared_ptr<Ads::Ad>, std::optional<int>) { answered = true; });
  ads.Flush();
  EXPECT_FALSE(answered);
}

TEST(ScriptedRewardedAdsTest, AnAdShowsOnceAndADelayedRewardComesOnAnotherThreadAfterItsTime) {
  Ads ads;
  ads.script.outcome = Ads::Outcome::CloseThenReward;
  ads.script.rewardDelaySeconds = 5;
  std::shared_ptr<Ads::Ad> ad;
  ads.Load("unit", [&](std::shared_ptr<Ads::Ad> a, std::optional<int>) { ad = std::move(a); });
  ads.Flush();
  ASSERT_TRUE(ad && ad->CanShowAd());
  std::atomic<bool> closed = false, rewarded = false;
  // A plain variable is enough: the join in Flush makes the worker's write visible before it is
  // read.
  std::thread::id rewardThread;
  ad->onClosed = [&] { closed = true; };
  EXPECT_TRUE(ads.Show(ad, [&](int, const std::string&) {
    rewardThread = std::this_thread::get_id();
    rewarded = true;
  }));
  EXPECT_FALSE(ads.Show(ad, nullptr)) << "an ad shows once";
  // The close has run after this, while the reward still sits in the due list.
  ads.Flush();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(rewarded);
  ads.Advance(4);
  ads.Flush();
  EXPECT_FALSE(rewarded);
  // The clock now stands at 4 + 1 = 5, and a reward due at exactly the current time is delivered.
  ads.Advance(1);
  ads.Flush();
  EXPECT_TRUE(rewarded);
  EXPECT_NE(rewardThread, std::this_thread::get_id());
}

}  // namespace
