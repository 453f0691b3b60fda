#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine
class UICashShopPageMissionItemReward;

// The product slot of a mission pack: the shared slot, whose purchase
// opens the purchase popup that fits the product, with the pack's discount
// mark and the total of its missions' rewards. Main thread only.
class UICashShopPageMissionPackItem : public UICashShopPageItem {
 public:
  static constexpr const char* kBuilder = "UICashShopPageMissionPackItem";
  static UICashShopPageMissionPackItem* BuildTemplate(engine::SceneObject& root);
  static UICashShopPageMissionPackItem* Build(engine::Transform* parent);

  void SetData(int index, const MirelCashShopManager::CashShopItem& item, std::function<void(int)> OnClickPurchaseEvent,
               std::function<void()> OnClickDetailInfoEvent) override;
  void InitControl() override;
  const std::vector<KVNFCopyClass::InvenItem>& CurTotalRewardList() const { return _curTotalRewardList; }
  UICommonScrollView<UICashShopPageMissionItemReward>* TotalRewardList() const { return _totalRewardScrollView.get(); }

  engine::Ref<engine::SceneObject> missionDiscountGroup, totalRewardGroup;
  engine::Ref<engine::RichTextLabel> missionDiscountLabel, totalRewardTitle;
  engine::Ref<engine::ScrollRect> totalRewardScrollArea;
  engine::Ref<UICashShopPageMissionItemReward> rewardTemplate;

 protected:
  void Start() override;

 private:
  void RedrawTotalReward();

  std::unique_ptr<UICommonScrollView<UICashShopPageMissionItemReward>> _totalRewardScrollView;
  std::vector<KVNFCopyClass::InvenItem> _curTotalRewardList;
  bool _isInitMission = false;
};
