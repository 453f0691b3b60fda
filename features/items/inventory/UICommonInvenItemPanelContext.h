#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "services/EquipmentMode.h"
#include "services/InvenType.h"
#include "services/InventoryBagType.h"
#include "services/InventoryControlType.h"

namespace engine {
class ToggleGroup;
}
namespace KVNFCopyClass {
class InvenItem;
}
class InventoryTooltipManager;
class MirelItemChangeControl;
class MirelItemQueryManager;

// The state of one common item grid, which the grid's click control reads
// with every call: the selection, the open slots, the bag, category and
// sub-tab shown, the equipped items, the screen's callbacks, the
// equipment view and the multi-select flag, and the item model the grid's
// requests go to (none: no requests). Main thread only.
class UICommonInvenItemPanelContext {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using ItemList = std::vector<Item>;

  bool IsInit = false;
  int CurrentSelectItemIndex = -1;
  int OpenSlotCount = 0;
  int CurrentCategoryIndex = 0;
  InventoryBagType BagType = InventoryBagType::None;
  ItemList EquippedInvenItemList;
  engine::Ref<engine::ToggleGroup> UiItemListToggleGroup;
  std::function<void()> OnValueChangedInventoryItemList;
  std::function<void(int eventType, std::int64_t itemId)> OrbEquipCallback;
  std::function<bool(const Item&)> OnCheckVisibleItemIcon;
  std::string CurrentTabSecond;
  bool IsEnabled = false;
  int MakeCnt = 0;
  EquipmentMode EquipMode = EquipmentMode::NORMAL;
  bool IsMultiSelectMode = false;
  InventoryControlType ShowType = InventoryControlType::Default;
  Define::Inventory::InvenType InvenType = Define::Inventory::InvenType::None;
  MirelItemQueryManager* ItemModel = nullptr;
  MirelItemChangeControl* ChangeControl = nullptr;
  // The grid's tooltip service, for work that ends after the call (a use
  // request's answer); gone with the grid.
  std::weak_ptr<InventoryTooltipManager> TooltipService;

  void SetShowType(InventoryControlType controlType) { ShowType = controlType; }
  // A slot of the inventory bag that is not open yet.
  bool IsLock(int index) const { return BagType == InventoryBagType::Inventory && index >= OpenSlotCount; }
  // Bags other than the inventory have no slot limit.
  bool IsInfinityInven() const { return BagType != InventoryBagType::Inventory; }
  bool IsSortbySlot() const;
  void Reset();
};
