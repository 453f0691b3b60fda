/*
 * Keeps one recycled row for each product of the shown package. Refresh copies the manager's
 * product list, then either builds the scroll list or gives the existing one the new count. The
 * scroll list asks for rows by index through UpdateRow, which reads the copy, so the copy is
 * replaced before the count is passed on.
 */
#include "features/cashshop/ui/UILimitedPackageList.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/UILimitedPackageListItem.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

namespace UI::Purchaser::LimitedPackage {

UILimitedPackageList* UILimitedPackageList::Build(engine::Transform* parent) {
  engine::ScrollRect* scroll = UiParts::ListArea(parent, "PackageList", {900, 360}, {0, -90}, UiParts::Flow::Down);
  auto* list = scroll->sceneObject()->AddComponent<UILimitedPackageList>();
  list->scrollArea = scroll;
  list->_uiViewPackageListItem = UILimitedPackageListItem::Build(scroll->content()->transform());
  // This row is only the pattern given to the scroll list; left active it would show as an extra,
  // empty product.
  list->_uiViewPackageListItem->sceneObject()->SetActive(false);
  return list;
}

UILimitedPackageList::UILimitedPackageList() = default;
UILimitedPackageList::~UILimitedPackageList() = default;

void UILimitedPackageList::Awake() {
  if (_uiViewPackageListItem) _uiViewPackageListItem->sceneObject()->SetActive(false);
}

void UILimitedPackageList::Refresh() {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  _products = manager ? manager->GetCashShopItemList() : std::vector<MirelCashShopManager::CashShopItem>{};
  // While a reference is missing nothing is built, and a later Refresh tries again.
  if (!_list && scrollArea && _uiViewPackageListItem) {
    _list = RecyclingRows::Vertical<UILimitedPackageListItem>(
        scrollArea.Get(), _uiViewPackageListItem->sceneObject(),
        [this](int index, UILimitedPackageListItem* row) { UpdateRow(index, row); },
        {.spacing = 8.0f,
         .clone = [](engine::Transform* parent) { return UILimitedPackageListItem::Build(parent)->sceneObject(); }});
    _list->MakeList(Count());
    return;
  }
  // The new count keeps the scroll position.
  if (_list) _list->MakeList(Count(), _list->FirstLine());
}

void UILimitedPackageList::UpdateRow(int index, UILimitedPackageListItem* row) {
  // The index is checked against the current copy: with 3 products, index 3 leaves the row as it
  // is.
  if (!row || index < 0 || index >= Count()) return;
  row->Set(_products[static_cast<std::size_t>(index)]);
}

UILimitedPackageListItem* UILimitedPackageList::RowOf(int uid) const {
  if (!_list) return nullptr;
  // An index may have no row, so a null is passed over.
  for (int i = 0; i < _list->GetItemTotalCount(); ++i) {
    UILimitedPackageListItem* row = _list->Get(i);
    if (row && row->Product().uid == uid) return row;
  }
  return nullptr;
}

}  // namespace UI::Purchaser::LimitedPackage
