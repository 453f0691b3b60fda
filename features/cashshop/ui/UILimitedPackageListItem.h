#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/purchase/PurchaseResult.h"
#include "net/connector/records/shop.pb.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class GameCashShopData;

namespace UI::Purchaser::LimitedPackage {

// One product of a limited package: its contents, discount, price and buy
// button, which can be pressed while the product is on sale and, for a
// currency price, while the player holds it. The server's answer tells the
// outcome and refreshes the package view. Main thread only.
class UILimitedPackageListItem : public engine::Behaviour {
 public:
  static constexpr int kStoreMessageLayer = 6001;
  static UILimitedPackageListItem* Build(engine::Transform* parent);

  void Set(const MirelCashShopManager::CashShopItem& item);
  void OnClickBuy();
  void OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res);
  // The store's own outcome of a store purchase (before the server's).
  void OnStoreResult(const PurchaseResult& result);
  static void MoveToPostBoxUI();
  const MirelCashShopManager::CashShopItem& Product() const { return _product; }
  // The content icons shown, in order.
  std::vector<engine::SceneObject*> Icons() const;

  engine::Ref<engine::RichTextLabel> titleLabel;
  engine::Ref<engine::Transform> iconHolder;
  engine::Ref<engine::Button> _buttonBuy;
  engine::Ref<engine::Image> currencyIcon;
  engine::Ref<engine::RichTextLabel> priceLabel;
  engine::Ref<engine::SceneObject> discountTag;
  engine::Ref<engine::RichTextLabel> discountLabel;
  engine::Ref<engine::RichTextLabel> limitLabel;

 protected:
  // The currency icon's sprite is given back.
  void OnDestroy() override;

 private:
  void InitControl();
  void SetContents();
  void SetPrice();
  // The currency icon shows `sprite` (a load of its own, or none); the one
  // it showed before is given back.
  void ShowCurrencySprite(engine::Sprite* sprite);

  MirelCashShopManager::CashShopItem _product;
  std::shared_ptr<GameCashShopData> _cashShopData;
  std::vector<engine::Ref<engine::SceneObject>> _itemIconPool;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool _isMessageView = false;
  bool _isInit = false;
};

}  // namespace UI::Purchaser::LimitedPackage
