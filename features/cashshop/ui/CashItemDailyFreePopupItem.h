#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPageMissionItemReward.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// One free offer of the daily-free popup: its icon, its title, its rewards'
// icons (with their tooltips) in a horizontal list, and the
// action button that takes it (at once, or after a rewarded ad when the
// offer is an ad one and an ad can be played). Main thread only.
class CashItemDailyFreePopupItem : public engine::Behaviour {
 public:
  static CashItemDailyFreePopupItem* Build(engine::Transform* parent);

  void SetData(int index, bool isAd, const MirelCashShopManager::CashShopItem& cashShopItem,
               std::function<void(int)> onClickAction);
  int Index() const { return _index; }
  int Uid() const { return _uid; }

  engine::Ref<engine::RichTextLabel> titleLabel, actionCaption;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::ScrollRect> rewardScrollArea;
  engine::Ref<UICashShopPageMissionItemReward> rewardTemplate;
  UICashShopPageMissionItemReward::List* RewardList() const { return _scrollView.get(); }
  const std::vector<KVNFCopyClass::InvenItem>& Rewards() const { return _rewardList; }
  engine::Ref<engine::Button> actionButton;
  engine::Ref<engine::SceneObject> adMark;
  // Hidden when the entry is made; a template that shows it tells why the
  // offer's ad cannot be played.
  engine::Ref<engine::Button> disableAdButton;

  // Tells the player about the offer's ad (top message "dailyfree_ad_desc1").
  void OnClickDisableAdButton();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  // Drops the icon load still pending for the entry.
  void OnDestroy() override;

 private:
  void OnAdInfo(const KVNF::sc_ad_info_res& res);
  void RedrawRewards();
  void LoadIcon(const std::string& icon);
  void ReleaseIcon();

  bool _isInit = false;
  int _index = -1;
  int _uid = 0;
  bool _isAd = false;
  std::vector<KVNFCopyClass::InvenItem> _rewardList;
  std::unique_ptr<UICashShopPageMissionItemReward::List> _scrollView;
  std::function<void(int)> EventOnClickAction;
};
