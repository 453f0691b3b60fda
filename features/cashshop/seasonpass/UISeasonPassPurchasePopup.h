#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/purchase/PurchaseResult.h"
#include "features/cashshop/ui/CashShopCountdown.h"
#include "features/cashshop/ui/UICashShopPurchaseProductData.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class UICashItemWarningPopup;
class UISeasonPassPurchaseItem;

// Sells the pass of the season on show in the season pass screen: one card
// per pass product of the page (standard, first and second premium) in uid
// order, each with the level rewards it opens, the items it gives at once,
// its price and its state. A store product is bought at the store, any
// other for its in-game currency (with the substitute offers when the
// player is short). Only the server's answer says a purchase was granted;
// after it the popup tells the outcome and the screen asks for the season
// again. It follows every new product list and counts down to the season's
// end. Main thread only.
class UISeasonPassPurchasePopup : public KVUI::UITemplateBehaviour<UISeasonPassPurchasePopup> {
 public:
  using ProductData = UICashShopPurchaseProductData;
  using ProductStatus = ProductData::ProductStatus;
  enum class ProductType : std::int32_t {
    None = -1,
    SEASON_PASS_STANDARD = 8,
    SEASON_PASS_PREMIUM_1 = 9,
    SEASON_PASS_PREMIUM_2 = 10
  };
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UISeasonPassPurchasePopup";
  static constexpr const char* kBuilder = "UISeasonPassPurchasePopup";
  static constexpr int kCards = 3;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static UISeasonPassPurchasePopup* BuildTemplate(engine::SceneObject& root);
  static ProductType ConvertToProductType(int type);
  static ProductStatus ConvertToProductStatus(int status) { return ProductData::StatusOf(status); }

  // (Re)builds the cards from the open screen's season and the shop's
  // current product list; hides the popup when no season runs or the
  // premium pass is owned.
  void SetData();
  void OnClickPurchaseItem(int uid);
  // The store's outcome of a store purchase; the server's answer follows.
  void OnStoreResult(const PurchaseResult& result);
  void OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res);
  void OnChangeProductInfo();
  void Hide();
  // Runs once when the popup hides (the screen that opened it takes the
  // tooltips back).
  void SetOnHide(std::function<void()> onHide) { onHide_ = std::move(onHide); }

  const std::vector<ProductData>& Products() const { return productList_; }
  UISeasonPassPurchaseItem* Card(int index) const;
  bool IsClosed() const { return closed_; }

  engine::Ref<engine::SceneObject> root, timerObject;
  engine::Ref<engine::RichTextLabel> titleLabel, remainTimeLabel;
  engine::Ref<engine::Button> closeButton, backgroundButton;
  std::vector<engine::Ref<UISeasonPassPurchaseItem>> cards;
  engine::Ref<engine::Transform> tooltipAnchor;

  UISeasonPassPurchasePopup();
  ~UISeasonPassPurchasePopup() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  void StartCountdown(std::int64_t remaining);
  void StopCountdown();
  bool IsPremiumOwned() const;
  // Fills each card with its product; cards past the list stay hidden.
  void ShowCards();

  bool _isInit = false;
  bool started_ = false;
  bool closed_ = false;
  bool storeMessageShown_ = false;
  std::vector<ProductData> productList_;
  std::vector<KVNFCopyClass::InvenItem> standardRewards_;
  CashShopCountdown countdown_;
  engine::EventToken productToken_{};
  bool subscribed_ = false;
  std::string normalPassTitle_, premiumPassTitle_;
  // The refund notice opened for this popup, or none.
  engine::Ref<UICashItemWarningPopup> warningPopup_;
  std::function<void()> onHide_;
};
