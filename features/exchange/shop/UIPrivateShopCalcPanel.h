#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "features/exchange/shop/UISellListItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"
#include "ui/widgets/display/UITheme.h"

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The Calculate tab of the own private shop: the sold items waiting in the
// calculation inventory with their gross price and the proceeds after the
// commission, the number of sales and the total proceeds; a row collects
// one sale, the collect-all button every one (action 4). The server then
// empties the inventory, whose change redraws the panel.
class UIPrivateShopCalcPanel : public UIWindow {
 public:
  static constexpr int kCollectAction = 4;
  using ItemPtr = UISellListItem::ItemPtr;

  static engine::SceneObject* Build(engine::Transform* parent);

  UIPrivateShopCalcPanel();
  ~UIPrivateShopCalcPanel() override;

  void SetCalcItems();
  void OnUpdateSellListItem(int index, UISellListItem* item);
  void SetSoldItemText(const std::vector<ItemPtr>* lstSoldItem);
  void OnClickCalcTotalActionBtn();

  double CommissionRate() const { return _commissionRate; }
  const std::vector<ItemPtr>& Items() const { return _lstPrivateCalculateShopItem; }
  UISellListItem* Row(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UISellListItem> _rowTemplate;
  // Item, quantity, sell price, price.
  UITheme::Titles _columnTitles;
  engine::Ref<engine::Text> _soldCountTitle;
  engine::Ref<engine::Text> _soldCountText;
  engine::Ref<engine::Text> _totalTitle;
  engine::Ref<engine::Text> _totalText;
  engine::Ref<engine::Button> _collectAllButton;

 protected:
  void Start() override;

 private:
  void InitControl();
  std::int64_t Commission(const ItemPtr& item) const;

  bool _isInit = false;
  double _commissionRate = 0.0;
  std::vector<ItemPtr> _lstPrivateCalculateShopItem;
  std::vector<std::int64_t> _collectIds;
  std::unique_ptr<UICommonScrollView<UISellListItem>> _scrollView;
};
