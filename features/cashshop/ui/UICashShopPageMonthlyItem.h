#pragma once

#include "engine/core/Ref.h"
#include "features/cashshop/ui/UICashShopPageItem.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class UICashShopPageMonthlyItemReward;

// The product slot of a monthly pack: the standard slot with its term and
// its two rewards, the one given at purchase (hidden once bought) and the
// daily one; its detail button opens the product's information inside the
// slot. A product short of either reward leaves that reward's widget
// hidden. Main thread only.
class UICashShopPageMonthlyItem : public UICashShopPageItem {
 public:
  static constexpr const char* kBuilder = "UICashShopPageMonthlyItem";
  static UICashShopPageMonthlyItem* Build(engine::Transform* parent);
  // The slot's parts on `root`, the cell a monthly loader page borrows.
  static UICashShopPageMonthlyItem* BuildTemplate(engine::SceneObject& root);

  void SetData(int index, const MirelCashShopManager::CashShopItem& item, std::function<void(int)> OnClickPurchaseEvent,
               std::function<void()> OnClickDetailInfoEvent) override;
  void OnClickDetailInfo();

  engine::Ref<engine::RichTextLabel> termLabel;
  engine::Ref<UICashShopPageMonthlyItemReward> directReward;
  engine::Ref<UICashShopPageMonthlyItemReward> dailyReward;
  engine::Ref<engine::SceneObject> detailContent;
};
