#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class ExchangeItemInfo;
namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// Asks the player to confirm the purchase of one listing found by the
// exchange search: the item, the listing's price, the price of one piece
// and the exchange currency held; buy is enabled only when the player can
// pay. It answers its caller once (bought or not) and closes; the caller
// sends the purchase. A view of the popup layer, so that it opens over the
// exchange panel.
class UIExchangePurchasePopup : public Core::UI::BaseUIView<UIExchangePurchasePopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Exchange/UIExchangePurchasePopup";
  static constexpr const char* kBuilder = "UIExchangePurchasePopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIExchangePurchasePopup",
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIExchangePurchasePopup();
  ~UIExchangePurchasePopup() override;

  // The search's confirmation of a purchase in the popup: the answer is
  // false when the popup cannot open.
  static void Confirm(const ExchangeItemInfo& itemInfo, const KVNFCopyClass::InvenItem* invenItem,
                      std::function<void(bool)> onClose);

  void SetData(const ExchangeItemInfo& itemInfo, std::shared_ptr<KVNFCopyClass::InvenItem> invenItem,
               std::function<void(bool)> closeCallback);
  void Hide(bool isConfirm);
  // The back key cancels, so the search hears its answer as from the
  // cancel button.
  void OnEscape() override;
  bool IsShow() const;
  bool IsBuyEnabled() const;

  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _backgroundButton;
  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _descText;
  engine::Ref<engine::Text> _priceText;
  engine::Ref<engine::Text> _eachPriceText;
  engine::Ref<engine::Text> _holdingText;
  engine::Ref<engine::Text> _priceTitleText;
  engine::Ref<engine::Text> _eachPriceTitleText;
  engine::Ref<engine::Text> _holdingTitleText;
  // The exchange currency beside the price, the each price and the holdings.
  std::array<engine::Ref<engine::Image>, 3> _moneyIcons;
  // Where item tooltips opened from the popup appear.
  engine::Ref<engine::RectTransform> _tooltipAnchor;

 protected:
  void Awake() override { SetUp(); }
  void Start() override;

 private:
  void SetUp();
  engine::Routine MoveTooltipPosition();

  bool _isSetUp = false;
  bool _isClosed = false;
  std::int32_t USE_ITEM_KEY = 1;
  std::int64_t _itemPice = 0;
  std::int64_t _itemCount = 1;
  std::function<void(bool)> EventClose;
};
