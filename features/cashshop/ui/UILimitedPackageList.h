#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

namespace UI::Purchaser::LimitedPackage {

class UILimitedPackageListItem;

// The products of the shown limited package, one row each, from the cash
// shop manager's last product list; a refresh keeps the scroll position.
// Main thread only.
class UILimitedPackageList : public engine::Behaviour {
 public:
  static UILimitedPackageList* Build(engine::Transform* parent);

  void Refresh();
  int Count() const { return static_cast<int>(_products.size()); }
  // The shown row of a product, or none.
  UILimitedPackageListItem* RowOf(int uid) const;

  engine::Ref<engine::ScrollRect> scrollArea;
  engine::Ref<UILimitedPackageListItem> _uiViewPackageListItem;

  UILimitedPackageList();
  ~UILimitedPackageList() override;

 protected:
  void Awake() override;

 private:
  void UpdateRow(int index, UILimitedPackageListItem* row);

  std::vector<MirelCashShopManager::CashShopItem> _products;
  std::unique_ptr<UICommonScrollView<UILimitedPackageListItem>> _list;
};

}  // namespace UI::Purchaser::LimitedPackage
