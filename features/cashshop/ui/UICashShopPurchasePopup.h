#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/cashshop/purchase/PurchaseResult.h"
#include "features/cashshop/ui/CashShopCountdown.h"
#include "features/cashshop/ui/UICashShopPurchaseProductData.h"
#include "net/connector/records/shop.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine
class UICashItemWarningPopup;
class UICashShopPurchaseItem;

// The popup in which the player buys products that a cash shop page shows
// only in summary: one row per product of the manager's list (or of the
// given uids), in uid order, each with its rewards, price and purchase
// button. A store product is bought at the store, anything else from the
// server for its currency, with a substitute currency or a link to the
// page that sells it when the player is short. The server's answer decides:
// a success is told and the page refreshed, a refusal closes the popup. It
// follows every new product list, closes when nothing in it can be bought
// any more, and counts down to the products' end. Main thread only.
class UICashShopPurchasePopup : public Core::UI::BaseUIView<UICashShopPurchasePopup> {
 public:
  using ProductData = UICashShopPurchaseProductData;
  using ProductStatus = ProductData::ProductStatus;
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UICashShopPurchasePopup";
  static constexpr const char* kBuilder = "UICashShopPurchasePopup";
  static constexpr int kStoreMessageLayer = 6001;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UICashShopPurchasePopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // An empty list keeps the uids the popup was given before (none: every
  // product of the manager's list).
  void SetData(const std::vector<int>& UIDs);
  void Hide();
  void OnChangeProductInfo();
  void OnClickPurchaseItem(int uid);
  void OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res);
  // The store's own outcome of a store purchase (before the server's).
  void OnStoreResult(const PurchaseResult& result);
  void OnClickSubstituteLinkPage(int page);

  const std::vector<ProductData>& Products() const { return productList; }
  // The shown row of a product, or none.
  UICashShopPurchaseItem* RowOf(int uid) const;
  bool IsClosed() const { return _closed; }

  engine::Ref<engine::Button> backgroundButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::RichTextLabel> titleLabel;
  engine::Ref<engine::SceneObject> timerObject;
  engine::Ref<engine::RichTextLabel> remainTimeLabel;
  engine::Ref<engine::ScrollRect> listArea;
  engine::Ref<UICashShopPurchaseItem> rowTemplate;
  engine::Ref<engine::Transform> tooltipAnchor;
  // The refund terms notice of the first store-priced product, attached to
  // the popup in the regions that show it; closed with the popup.
  engine::Ref<UICashItemWarningPopup> warningPopup;

  UICashShopPurchasePopup();
  ~UICashShopPurchasePopup() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitOnce();
  void MakeList();
  void RefreshList();
  void SetTooltipPosition();
  void StartCountdown(std::int64_t remaining);
  void StopCountdown();
  void BuyWithSubstitute(int uid, std::int64_t owned);
  void UpdateRow(int index, UICashShopPurchaseItem* row);

  std::vector<ProductData> productList;
  std::optional<std::vector<int>> productUIDList;
  CashShopCountdown countdown_;
  std::string timerHeaderStr;
  std::unique_ptr<UICommonScrollView<UICashShopPurchaseItem>> _list;
  engine::EventToken _productListToken{};
  bool _subscribed = false;
  bool isShowPurchaseResultMessage = false;
  bool isInit = false;
  bool _closed = false;
};
