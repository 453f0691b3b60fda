#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/ui/UICashShopPurchaseItemReward.h"
#include "features/cashshop/ui/UICashShopPurchaseProductData.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class UICashShopPurchaseItem;

// One pass card of the season pass purchase popup: the level rewards the
// pass opens and the items it gives at once, its price and its state (on
// sale, bought, or no longer on sale, dimmed). The card is the cash shop
// purchase row with the pass's texts. Main thread only.
class UISeasonPassPurchaseItem : public engine::Behaviour {
 public:
  using ProductData = UICashShopPurchaseProductData;
  static UISeasonPassPurchaseItem* Build(engine::Transform* parent);

  void SetData(const ProductData& product, std::function<void(int)> purchaseClick,
               UICashShopPurchaseItemReward::ClickListener rewardClick);
  int Uid() const { return product_.UID; }

  engine::Ref<UICashShopPurchaseItem> row;
  engine::Ref<engine::SceneObject> dimming;
  // The purchase button's own label, above its price.
  engine::Ref<engine::RichTextLabel> purchaseLabel;

 protected:
  void Awake() override { InitTexts(); }

 private:
  void InitTexts();

  ProductData product_;
  bool textsSet_ = false;
};
