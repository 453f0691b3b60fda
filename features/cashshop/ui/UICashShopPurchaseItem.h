#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/ui/UICashShopPurchaseItemReward.h"
#include "features/cashshop/ui/UICashShopPurchaseProductData.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class GameCashShopData;

// One product row of the cash shop purchase popup: icon, description, its
// reward and item lists, discount, and a price with a purchase button that
// can be pressed for a store product, or when the player holds the price.
// Main thread only.
class UICashShopPurchaseItem : public engine::Behaviour {
 public:
  // A row whose reward lists run `rewardDirection` (rows of icons scrolling
  // down unless told).
  static UICashShopPurchaseItem* Build(engine::Transform* parent,
                                       UICashShopPurchaseItemReward::Direction rewardDirection =
                                           UICashShopPurchaseItemReward::Direction::Vertical);

  void SetData(const UICashShopPurchaseProductData& data, std::function<void(int)> purchaseClickEvent,
               UICashShopPurchaseItemReward::ClickListener callback);
  int Uid() const { return productData.UID; }
  void OnClickPurchase();

  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::SceneObject> soldOut;
  engine::Ref<engine::RichTextLabel> soldOutCaption;
  engine::Ref<UICashShopPurchaseItemReward> rewardView;
  engine::Ref<UICashShopPurchaseItemReward> extraRewardView;
  engine::Ref<engine::RichTextLabel> titleLabel;
  engine::Ref<engine::RichTextLabel> descLabel;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::SceneObject> priceObject;
  engine::Ref<engine::RichTextLabel> priceLabel;
  engine::Ref<engine::Image> priceIcon;
  engine::Ref<engine::SceneObject> discountGroup;
  engine::Ref<engine::RichTextLabel> discountLabel;

 protected:
  // The icons it shows are given back with the row.
  void OnDestroy() override;

 private:
  void InitControl();
  void SetPrice();
  // Loads the sprite at `path` into `image` for this row (none hides it);
  // `request` counts the image's loads.
  void LoadIcon(engine::Image* image, const std::string& path, int UICashShopPurchaseItem::*request);

  UICashShopPurchaseProductData productData;
  std::function<void(int)> purchaseClickEvent;
  std::shared_ptr<GameCashShopData> cashshopData;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  int iconRequest_ = 0;
  int priceIconRequest_ = 0;
  bool isInit = false;
};
