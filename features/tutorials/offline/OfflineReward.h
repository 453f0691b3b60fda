#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class UICommonRewardPanel;

namespace KVNF {
class InvenItem;
class PCControlOfflineReward;
class sc_ad_info_res;
}  // namespace KVNF

namespace KVNFCopyClass {
class InvenItem;
}

namespace Shortcut::OfflineReward {

// The return popup of the offline reward (Shortcut.OfflineReward.OfflineReward):
// what the server gathered while the player was away, shown in the common
// reward panel as one of the game-entry presentations, with a button that
// takes it and one that plays a rewarded ad for a bonus (an ad-free pass
// shows its own line instead); the extra reward shows in the same panel
// with its own subtitle. Ad information that does not come in time leaves
// the offer out; the reward still shows. Set and AddItems any number of times, then
// Execute once. Main thread only.
class OfflineReward {
 public:
  struct Param {
    std::int32_t RewardType = 0;
    std::int64_t OfflineSec = 0;
    std::int64_t MaxSec = 0;
    std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> RewardItems;
  };

  static constexpr int kTypeOffline = 1, kTypeExtra = 2;
  static constexpr int kAdKey = 5;  // OFFLINE_REWARD
  static constexpr float kAdInfoTimeOutSeconds = 5.0f;
  static constexpr std::int64_t kAdMinOfflineSeconds = 180;

  OfflineReward();
  ~OfflineReward();

  OfflineReward& Set(const KVNF::PCControlOfflineReward& offline_reward);
  OfflineReward& AddItems(const std::vector<KVNF::InvenItem>& inven_items);
  void Execute();

  const Param& GetParam() const { return param_; }
  UICommonRewardPanel* RewardPanel() const { return _rewardPanel.Get(); }

 private:
  void ExecuteOffline();
  void ExecuteExtra();
  // The ad information, none when it did not come in time.
  void OnAdInfo(const KVNF::sc_ad_info_res* info);
  void ShowPanel(UICommonRewardPanel& panel, const std::string& subTitle, bool stopOnClose);
  static void StopPresentation();
  std::string AdButtonCaption() const;

  Param param_;
  engine::Ref<UICommonRewardPanel> _rewardPanel;
  std::string offlineTimeText_;
  std::string maxTimeText_;
  // Each execute is one run; the ad answer of an earlier run does nothing.
  int run_ = 0;
  bool adInfoSettled_ = false;
  // Answers that come back after this node has gone do nothing.
  std::shared_ptr<OfflineReward*> self_;
};

}  // namespace Shortcut::OfflineReward
