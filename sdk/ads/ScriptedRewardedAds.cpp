/*
 * Plays out a script of ad loads and showings through short-lived threads. Load and Show choose an
 * answer from `script` on the caller's thread, Deliver runs it on a new worker, and Flush joins
 * the workers. Delayed rewards wait in `due_` until Advance moves the clock far enough and hands
 * them to Deliver too. The counters, clock and lists have no lock, so calls into the object belong
 * on one thread.
 */
#include "sdk/ads/ScriptedRewardedAds.h"

#include <thread>
#include <utility>

namespace sdk::ads {

// Destroying a std::thread that is still joinable ends the program, so the workers are joined
// first.
ScriptedRewardedAds::~ScriptedRewardedAds() { Flush(); }

// Each call gets its own thread, so order holds only inside one call, not between two deliveries.
void ScriptedRewardedAds::Deliver(std::function<void()> call) {
  workers_.push_back(std::make_unique<std::thread>(std::move(call)));
}

void ScriptedRewardedAds::Flush() {
  for (std::unique_ptr<std::thread>& worker : workers_) {
    if (worker->joinable()) worker->join();
  }
  workers_.clear();
}

void ScriptedRewardedAds::Load(const std::string& adUnitId, LoadCallback callback) {
  lastAdUnitId_ = adUnitId;
  const std::size_t index = static_cast<std::size_t>(loads_++);
  LoadScript load;
  // The index is clamped to the last entry: with two entries, the third load has index 2 and takes
  // entry 1. With no entries the default LoadScript stands, which gives an ad.
  if (!script.loads.empty()) load = script.loads[std::min(index, script.loads.size() - 1)];
  if (!load.answers || !callback) return;
  if (load.errorCode) {
    Deliver([callback, code = *load.errorCode] { callback(nullptr, code); });
    return;
  }
  auto ad = std::make_shared<Ad>();
  Deliver([callback, ad] { callback(ad, std::nullopt); });
}

bool ScriptedRewardedAds::Show(const std::shared_ptr<Ad>& ad, std::function<void(int, const std::string&)> onReward) {
  if (!ad || !ad->CanShowAd()) return false;
  // Marked before anything is delivered, so an ad that fails to open is used up as well.
  ad->shown_ = true;
  ++shows_;
  const int amount = script.rewardAmount;
  const std::string type = script.rewardType;
  switch (script.outcome) {
    case Outcome::FailToOpen:
      Deliver([ad] { if (ad->onFailedToOpen) ad->onFailedToOpen("the ad could not be opened"); });
      break;
    case Outcome::RewardThenClose:
      // One closure holds all three events because separate deliveries could overlap.
      Deliver([ad, onReward, amount, type] {
        if (ad->onOpened) ad->onOpened();
        if (onReward) onReward(amount, type);
        if (ad->onClosed) ad->onClosed();
      });
      break;
    case Outcome::CloseThenReward:
      Deliver([ad] {
        if (ad->onOpened) ad->onOpened();
        if (ad->onClosed) ad->onClosed();
      });
      // Flush alone does not bring this reward; Advance must first reach its time.
      due_.push_back({now_ + script.rewardDelaySeconds, [onReward, amount, type] {
                        if (onReward) onReward(amount, type);
                      }});
      break;
    case Outcome::CloseOnly:
      Deliver([ad] {
        if (ad->onOpened) ad->onOpened();
        if (ad->onClosed) ad->onClosed();
      });
      break;
  }
  return true;
}

void ScriptedRewardedAds::Destroy(const std::shared_ptr<Ad>& ad) {
  if (ad) ad->destroyed_ = true;
}

void ScriptedRewardedAds::Advance(double seconds) {
  now_ += seconds;
  for (auto it = due_.begin(); it != due_.end();) {
    if (it->at > now_) {
      ++it;
      continue;
    }
    Deliver(std::move(it->call));
    it = due_.erase(it);
  }
}

}  // namespace sdk::ads
