#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/items/inventory/InventorySubTabType.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "services/EquipmentMode.h"
#include "services/InvenType.h"
#include "services/InventoryControlType.h"
#include "ui/widgets/itemmodel/FilteredItemList.h"
#include "ui/widgets/itemmodel/ItemQueryList.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ToggleGroup;
}  // namespace engine
namespace KVNF {
class sc_management_item_change_res;
class sc_management_item_list_res;
}  // namespace KVNF
namespace KVNFCopyClass {
class InvenItem;
}
class InventorySortOptionControl;
class MirelItemChangeControl;
class MirelItemQueryManager;
class UICatagoryTab;
class UICommonInvenItemPanel;

// The storage list of the storage screen: six tabs over the common item
// grid, the capacity line with the slot purchase, and the sort menu. Shown,
// it subscribes the storage; disabled, it ends the subscription, returns to
// the first tab and stops hearing item change answers. Its items are models
// over the storage's item query (the live items, those the screen's filter
// keeps, those the tab keeps); the list follows the storage's pushes while
// it is open. An answer reporting a full storage shows a message and leaves
// the list as it is; an answer carrying the storage size redraws with it.
// Main thread only.
class UIItemStorageControl : public engine::Behaviour {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using ItemList = std::vector<Item>;
  static constexpr int kCharStorage = 3;  // the character storage's slot steps
  static constexpr int kResultOverSlot = 5;

  engine::Ref<UICatagoryTab> acInventoryTabGroup;
  engine::Ref<UICommonInvenItemPanel> uiCommonInvenItemPanel;
  engine::Ref<engine::SceneObject> acWeightLimtBar;
  engine::Ref<engine::RichTextLabel> acTitleText;
  engine::Ref<engine::Button> acFilterDropDown;
  engine::Ref<engine::RichTextLabel> acFilterDropDownText;
  engine::Ref<InventorySortOptionControl> _inventorySortOptionControl;
  engine::Ref<engine::Button> acPlusButton;
  InventoryControlType invenControlType = InventoryControlType::StorageLeft;
  std::vector<ItemChangeStruct> itemChangeList;
  std::vector<std::string> inventoryTabNames{"all", "weapon", "armor", "accessory", "consume", "material"};
  std::vector<InventorySubTabType> inventorySubTabTypes{InventorySubTabType::ALL, InventorySubTabType::WEAPON,
                                                        InventorySubTabType::ARMOR, InventorySubTabType::ACCESSORY,
                                                        InventorySubTabType::CONSUME, InventorySubTabType::MATERIAL};
  std::function<void()> _onShowEvent;
  std::function<void()> _onHideEvent;
  std::function<void(const KVNF::sc_management_item_list_res&)> _onReceivedItemListPacket;
  std::function<void(const KVNF::sc_management_item_change_res&)> _onResponseChangeItemList;
  std::function<void(std::int64_t itemId, int lockState)> _onItemLockCallback;
  std::function<ItemList(ItemList)> _onGetFilteredItemListFuction;

  UIItemStorageControl();
  ~UIItemStorageControl() override;

  // The control's parts under `root`, with a grid of its own.
  static UIItemStorageControl* BuildTemplate(engine::SceneObject& root);

  // The item model the list shows and the change requests it hears (none:
  // no list and no requests).
  void SetItemModel(MirelItemQueryManager* itemModel, MirelItemChangeControl* changeControl);

  void InitControl(engine::ToggleGroup* group);
  void Show();
  void Hide();
  bool IsOpened() const;
  void ReqSubscribe();
  void UpdateInventoryItemList(bool isChangeTab);
  void OnValueChangedInvenTab(int index);
  void OnClickedExtendButton();
  void OnResponseItemSotrageList(const KVNF::sc_management_item_list_res& msg);
  void OnResponseChangeItemList(const KVNF::sc_management_item_change_res& res);
  void ShowDisassembleResults(const KVNF::sc_management_item_change_res& res);
  void SetToolTipPosition(const engine::Vector3& position);
  void HideTooltip();
  void OnClickReorderingInventory();
  void ChangeInventoryEquipMode(EquipmentMode mode);
  std::string GetSecondTabName() const;
  void SendItemChangeToInven(std::int64_t itemId, std::int64_t count);
  static int ItemSortCompare(const KVNFCopyClass::InvenItem& lhs, const KVNFCopyClass::InvenItem& rhs);

  UICommonInvenItemPanel* Grid() const;
  int CurrentCategoryIndex() const { return _currentCategoryIndex; }
  int OpenSlotCount() const { return _openSlotCount; }
  int SlotMaxCount() const { return _slotMaxCount; }
  const ItemList* InvenItemList() const { return hasList_ ? &source_.Items() : nullptr; }
  // The drawn items, in the grid's order once the grid shows them.
  const ItemList& FilteringListItem() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitTabGroup();
  void UpdateCapacity();
  void LeaveChangeEvent();
  // The storage took a push (or the list another item model).
  void OnItemsChanged();
  ItemList FilterByTab(ItemList list) const;
  static int TypePriority(int filter);

  MirelItemQueryManager* itemModel_ = nullptr;
  MirelItemChangeControl* changeControl_ = nullptr;
  ItemQueryList source_{ItemQueryList::Access{}, Define::Inventory::kDepositoryInven};
  FilteredItemList screenFiltered_{source_};
  FilteredItemList tabFiltered_{screenFiltered_};
  bool hasList_ = false;
  // While the list is made: changes it raises itself are not pushes.
  bool listing_ = false;
  int _currentCategoryIndex = 0;
  int _openSlotCount = 30;
  int _slotMaxCount = 50;
  int changeHandle_ = 0;
  bool isInit = false;
  bool _isDestory = false;
};
