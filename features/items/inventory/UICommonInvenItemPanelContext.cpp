/*
 * Tells whether a grid is shown in slot order and clears its passing state, such as selection and
 * multi-select.
 */
#include "features/items/inventory/UICommonInvenItemPanelContext.h"

#include "features/items/model/MirelItemQueryManager.h"
#include "services/InventoryScreenMode.h"

bool UICommonInvenItemPanelContext::IsSortbySlot() const {
  if (!ItemModel) return false;
  return InventoryScreenMode::Of(ShowType).isBagScreen && ItemModel->GetSortType(static_cast<int>(BagType)) == 1 &&
         BagType == InventoryBagType::Inventory && CurrentCategoryIndex == 0;
}

// The bag, category, sub-tab, callbacks and item model are left as they are.
void UICommonInvenItemPanelContext::Reset() {
  CurrentSelectItemIndex = -1;
  EquippedInvenItemList.clear();
  IsMultiSelectMode = false;
  MakeCnt = 0;
  EquipMode = EquipmentMode::NORMAL;
}
