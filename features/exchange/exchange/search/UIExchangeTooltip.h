#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "features/exchange/exchange/model/ExchangeItemInfo.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}

namespace UI::Exchange {

// The details of one single listing of the exchange search, with a buy
// button. Equipment and housing items show in the detailed item panel and,
// when the player wears a comparable item, a second panel with the worn
// item beside it; other items show in the single item tooltip. Buy is
// enabled only when the player holds the listing's price in the exchange
// currency. Closing, by buy or by a release of the pointer outside the
// panels, tells the caller whether the player chose to buy.
class UIExchangeTooltip : public Core::UI::BaseUIView<UIExchangeTooltip> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Exchange/UIExchangeTooltip";
  static constexpr const char* kBuilder = "UIExchangeTooltip";
  // The system value naming the exchange currency's item key.
  static constexpr int kCurrencySystemValue = 326;
  // The weapon filter: a weapon is compared with the worn item of its filter.
  static constexpr int kWeaponFilter = 9;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIExchangeTooltip",
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using CloseEvent = std::function<void(bool isBuy, const ExchangeItemInfo& info, const Item& item)>;

  static void BuildTemplate(engine::SceneObject& root);

  // Fills and shows; `onClose` runs once when this showing closes (without
  // an item the tooltip closes at once).
  UIExchangeTooltip* SetData(const ExchangeItemInfo& exchangeItemInfo, Item invenItem, CloseEvent onClose);
  UIExchangeTooltip* SetPosition(const engine::Vector3& position);
  // The close callback (once), then every open exchange tooltip closes.
  void Hide(bool isBuy);

  bool IsDetailForm() const { return _isDetailForm; }
  bool IsComparisonShown() const;
  bool IsBuyEnabled() const;
  const Item& EquippedItem() const { return _equippedItem; }

  engine::Ref<engine::SceneObject> _rootPanel;
  engine::Ref<engine::SceneObject> _secondRootPanel;
  engine::Ref<engine::SceneObject> _singleTooltip;
  engine::Ref<engine::SceneObject> _detailPanel;
  engine::Ref<engine::SceneObject> _equippedPanel;
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::RichTextLabel> _buyTitle;

 protected:
  void Update() override;

 private:
  void SetUp();
  void ShowDetailForm();
  void SetBuyState();
  // The worn item the listing's item is compared with; none without one.
  Item FindEquippedItem() const;
  // The primary pointer was released this frame, at `point`.
  static bool ReleasedThisFrame(engine::Vector2& point);
  static bool IsOutside(const engine::SceneObject* panel, engine::Vector2 point);

  bool _isSetUp = false;
  bool _isDetailForm = false;
  ExchangeItemInfo _exchangeItemInfo;
  Item _invenItem;
  Item _equippedItem;
  int USE_ITEM_KEY = 1;
  CloseEvent _onCloseEvent;
};

}  // namespace UI::Exchange
