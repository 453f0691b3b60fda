#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sdk::ads {

// A rewarded-ad network with mediation, as a stand-in: a load for an ad
// unit id gives an ad or an error code as the script says (or never
// answers), a loaded ad can be shown once, and a shown ad plays out as
// scripted: the reward then the close, the close then the reward some
// seconds later, the close only, or a failure to open. Like the real
// network it answers on its own threads: every callback comes from a
// worker thread, so its user must move the work to the main thread.
// Advance moves the network's clock for delayed rewards.
class ScriptedRewardedAds {
 public:
  enum class Outcome { RewardThenClose, CloseThenReward, CloseOnly, FailToOpen };
  struct LoadScript {
    // No value: the load never answers.
    std::optional<int> errorCode;  // an error instead of an ad
    bool answers = true;
  };
  struct Script {
    std::vector<LoadScript> loads;  // one per load, in order; the last repeats
    Outcome outcome = Outcome::RewardThenClose;
    double rewardDelaySeconds = 5.0;  // for CloseThenReward
    int rewardAmount = 1;
    std::string rewardType = "reward";
  };

  // One loaded ad and its events.
  class Ad {
   public:
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    // Reward earned (amount, type), and the full-screen events.
    std::function<void(int, const std::string&)> onReward;
    std::function<void()> onOpened, onClosed, onImpression, onClicked;
    std::function<void(const std::string&)> onFailedToOpen;
    std::function<void(const std::string&, int, std::int64_t)> onPaid;

   private:
    friend class ScriptedRewardedAds;
    bool shown_ = false;
    bool destroyed_ = false;
  };
  using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<int> errorCode)>;

  Script script;

  ScriptedRewardedAds() = default;
  ~ScriptedRewardedAds();
  ScriptedRewardedAds(const ScriptedRewardedAds&) = delete;
  ScriptedRewardedAds& operator=(const ScriptedRewardedAds&) = delete;

  void Load(const std::string& adUnitId, LoadCallback callback);
  // Shows the ad with its reward callback; false (nothing happens) for an
  // ad that cannot be shown.
  bool Show(const std::shared_ptr<Ad>& ad, std::function<void(int, const std::string&)> onReward);
  void Destroy(const std::shared_ptr<Ad>& ad);
  // Delivers the rewards due by then.
  void Advance(double seconds);
  // Waits until every callback delivered so far has run.
  void Flush();

  int LoadCount() const { return loads_; }
  const std::string& LastAdUnitId() const { return lastAdUnitId_; }
  int ShowCount() const { return shows_; }

 private:
  void Deliver(std::function<void()> call);

  int loads_ = 0;
  int shows_ = 0;
  std::string lastAdUnitId_;
  double now_ = 0;
  struct Due {
    double at;
    std::function<void()> call;
  };
  std::vector<Due> due_;
  std::vector<std::unique_ptr<std::thread>> workers_;
};

}  // namespace sdk::ads
