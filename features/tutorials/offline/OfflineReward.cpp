/*
 * Shows the offline reward in the common reward panel. Set and AddItems gather the parameters, and
 * Execute then takes one of two paths by reward type. The offline type queues a game-entry
 * presentation, asks for the ad information at its turn and opens the panel from the answer or the
 * time-out; the extra type opens the panel at once. Both end in ShowPanel. Callbacks reach the
 * node through a weak handle, so they may arrive after it has gone.
 */
#include "features/tutorials/offline/OfflineReward.h"

#include <utility>

#include "data/rows/GameSystemValueData.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CashShopFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

namespace Shortcut::OfflineReward {

namespace {

using UI::Common::PopupWindow::UIPopupButtonType;

std::string Text(std::string_view key) { return StringsFace::Get().Find2(key); }

std::shared_ptr<KVNFCopyClass::InvenItem> Copy(const KVNF::InvenItem& record) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyBySrc(record);
  return copy;
}

}  // namespace

OfflineReward::OfflineReward() : self_(std::make_shared<OfflineReward*>(this)) {}

// Callbacks hold a weak pointer to this slot. Nulling it also covers a callback that has locked
// the slot and so keeps it alive past the node.
OfflineReward::~OfflineReward() { *self_ = nullptr; }

// Replaces the items of an earlier Set, so AddItems has to come after Set for its items to be
// shown.
OfflineReward& OfflineReward::Set(const KVNF::PCControlOfflineReward& offline_reward) {
  param_.RewardType = offline_reward.reward_type();
  param_.OfflineSec = offline_reward.offline_sec();
  param_.MaxSec = offline_reward.max_sec();
  param_.RewardItems.clear();
  for (const KVNF::InvenItem& item : offline_reward.rewards()) param_.RewardItems.push_back(Copy(item));
  return *this;
}

OfflineReward& OfflineReward::AddItems(const std::vector<KVNF::InvenItem>& inven_items) {
  for (const KVNF::InvenItem& item : inven_items) param_.RewardItems.push_back(Copy(item));
  return *this;
}

// Starts afresh: the settled flag is cleared and a panel left from the last run is hidden before
// the new one opens. A reward type other than the two known ones shows nothing.
void OfflineReward::Execute() {
  adInfoSettled_ = false;
  if (UICommonRewardPanel* panel = _rewardPanel.Get()) panel->Hide();
  _rewardPanel = nullptr;
  if (param_.RewardType == kTypeOffline) {
    ExecuteOffline();
  } else if (param_.RewardType == kTypeExtra) {
    ExecuteExtra();
  }
}

void OfflineReward::StopPresentation() {
  MirelEventSequanceManager::Stop(EventSquanceType::SEQ_KEY_GAME_ENTERY_EVENT,
                                  EventSquanceType::SUB_KEY_GAME_ENTER_OFFLINE_REWARD);
}

// Fixes the two time texts now, then waits for the sequence manager to give the presentation its
// turn.
void OfflineReward::ExecuteOffline() {
  offlineTimeText_ = MirelUtil::GetTimeString(param_.OfflineSec);
  maxTimeText_ = MirelUtil::GetTimeString(param_.MaxSec);
  const int run = ++run_;
  std::weak_ptr<OfflineReward*> weak = self_;
  // Gives the node back while it lives and this run is still the latest. After a second Execute
  // run_ is 2, so an answer captured with run 1 gets null and is dropped.
  auto node = [weak, run]() -> OfflineReward* {
    std::shared_ptr<OfflineReward*> alive = weak.lock();
    return alive && *alive && (*alive)->run_ == run ? *alive : nullptr;
  };
  MirelEventSequanceManager::Play(
      EventSquanceType::SEQ_KEY_GAME_ENTERY_EVENT, EventSquanceType::SUB_KEY_GAME_ENTER_OFFLINE_REWARD, 0.0f,
      [node](EventSquanceParam) {
        // The ad information decides the offer; without it in time the
        // reward still shows, with no ad offer, and a late answer is dropped.
        CashShopFace::Get().SendAdInfo(
            kAdKey,
            [node](const KVNF::sc_ad_info_res& info) {
              // Answer and time-out both check the settled flag, so whichever comes first opens
              // the panel and the other does nothing.
              if (OfflineReward* self = node(); self && !self->adInfoSettled_) self->OnAdInfo(&info);
            },
            [node] {
              if (OfflineReward* self = node(); self && !self->adInfoSettled_) self->OnAdInfo(nullptr);
            });
      },
      nullptr, 0.0f);
}

// The table holds a fraction and the caption wants a percentage: 0.2 becomes 20.
std::string OfflineReward::AdButtonCaption() const {
  const float rate = GameSystemValueData::GetValueFloatByKeystring(NullableString("offline_reward_ad_bonus"));
  return CompositeFormat::Format(Text("offline_reward_ad_bonus_reward_button"), {rate * 100.0f});
}

// Opens the panel and chooses its lower part. An ad-free pass gets a line of text; otherwise there
// is a take button, joined by an ad button if the information came.
void OfflineReward::OnAdInfo(const KVNF::sc_ad_info_res* info) {
  adInfoSettled_ = true;
  UICommonRewardPanel* panel = UICommonRewardPanel::OpenAndGet();
  if (!panel) {
    // With no panel there is no button or close callback left to end the presentation, so it ends
    // here.
    StopPresentation();
    return;
  }
  _rewardPanel = panel;
  const bool adFree = info && info->ad_free_group_size() > 0;
  if (adFree) {
    // The text key is built from the first group: group 3 looks up "3_offline".
    panel->SetBottomText(Text(std::to_string(info->ad_free_group(0)) + "_offline"));
  } else {
    // Taking the reward ends the presentation and closes the panel.
    std::weak_ptr<OfflineReward*> weak = self_;
    panel->AddButton(UIPopupButtonType::Confirm)->SetTextByKey("comn_get_reward_button")->SetOnClick([weak] {
      // Needs no node, so the presentation ends even if the node has gone before the tap.
      StopPresentation();
      std::shared_ptr<OfflineReward*> node = weak.lock();
      if (!node || !*node) return;
      if (UICommonRewardPanel* open = (*node)->_rewardPanel.Get()) open->Hide();
    });
    // Copied into the button's condition, which then does not depend on the node's lifetime. The
    // limit itself is excluded: 180 seconds away gives no ad, 181 does.
    const std::int64_t offlineSec = param_.OfflineSec;
    if (info) {
      // The ad button leaves the panel open, so the reward can still be taken after the ad.
      panel->AddButton(UIPopupButtonType::Confirm)
          ->SetText(AdButtonCaption())
          ->SetOnInteractable(
              [offlineSec] { return offlineSec > kAdMinOfflineSeconds && CashShopFace::Get().IsHaveAdUnitID(); })
          ->SetParentClose(false)
          ->SetOnClick([] { CashShopFace::Get().ShowAds(kAdKey, 0, [](bool) {}); });
    }
    // Without a close button the player leaves through the take button, which ends the
    // presentation itself; hence stopOnClose is false on this path.
    panel->SetCloseButtonActive(false);
  }
  const std::string subTitle =
      offlineTimeText_ + CompositeFormat::Format(Text("offline_reward_display_time"), {maxTimeText_});
  ShowPanel(*panel, subTitle, adFree);
}

// Does not go through the sequence manager: the panel opens within Execute and has its close
// button.
void OfflineReward::ExecuteExtra() {
  UICommonRewardPanel* panel = UICommonRewardPanel::OpenAndGet();
  if (!panel) return;
  _rewardPanel = panel;
  panel->SetCloseButtonActive(true);
  ShowPanel(*panel, Text("offline_reward_display_extra"), true);
}

// The close callback forgets the panel, so RewardPanel() returns null afterwards, and ends the
// presentation if stopOnClose is set.
void OfflineReward::ShowPanel(UICommonRewardPanel& panel, const std::string& subTitle, bool stopOnClose) {
  std::weak_ptr<OfflineReward*> weak = self_;
  panel.Show(param_.RewardItems, Text("offline_reward"), subTitle, false, "", false, true, [weak, stopOnClose] {
    std::shared_ptr<OfflineReward*> node = weak.lock();
    if (node && *node) (*node)->_rewardPanel = nullptr;
    if (stopOnClose) StopPresentation();
  });
}

}  // namespace Shortcut::OfflineReward
