#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/items/inventory/InventorySubTabType.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "services/InvenType.h"
#include "services/InventoryBagType.h"
#include "services/InventoryControlType.h"
#include "services/InventoryScreenMode.h"
#include "ui/widgets/itemmodel/FilteredItemList.h"
#include "ui/widgets/itemmodel/ItemQueryList.h"

namespace engine {
class Sprite;
}
namespace google::protobuf {
class Message;
}
namespace KVNF {
class sc_management_item_change_res;
}
namespace KVNFCopyClass {
class InvenItem;
}
class MirelItemQueryManager;

// The state behind one inventory list: the screen it serves, the bag and
// sub-tab shown, the open and drawn slots, the screen's callbacks, and a
// refresh guard that skips rebuilding when nothing changed. Its items are
// models over the bag's item query (the live items, those the screen's
// filter keeps, those the sub-tab keeps), in the item model's order; the
// item grid orders what it draws. Without the item model (a null manager)
// there is no list. Main thread only.
class InventoryControlContext {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using ItemList = std::vector<Item>;
  using InvenType = Define::Inventory::InvenType;
  static constexpr int kItemDismantleContents = 126;  // ContentsType.item_dismantle
  static constexpr int kCharacterInventoryStorage = 2;

  // Remembers the sub-tab, bag and change counter of the last rebuild.
  class UpdateCheker {
   public:
    InventorySubTabType _subTabType = InventorySubTabType::NONE;
    InventoryBagType _upperTabIndex = InventoryBagType::None;
    std::int64_t _itemRefreshCount = -1;
    bool Active = false;
  };

  explicit InventoryControlContext(MirelItemQueryManager* itemModel = nullptr);
  ~InventoryControlContext();
  InventoryControlContext(const InventoryControlContext&) = delete;
  InventoryControlContext& operator=(const InventoryControlContext&) = delete;

  InventoryControlType InvenControlType() const { return mode_->Type(); }
  const InventoryScreenMode& ScreenMode() const { return *mode_; }
  // The bag screen's mode switches the refresh guard on.
  void SetInvenControlType(InventoryControlType type);
  bool IsOpenContentDisassemble = true;
  const ItemList& InvenItemList() const { return source_.Items(); }
  // The drawn list, in the grid's order once a grid shows it; none before
  // the first rebuild.
  const ItemList* FilteringListItem() const;
  // The items the screen's filter and the sub-tab keep, for the grid; its
  // change is raised by each push of the bag's inventory.
  ItemListModel& FilteredItems() { return subTabFiltered_; }
  // The grid's ordered model over FilteredItems (none: the model's order).
  void SetShownItems(const ItemListModel* shown) { shownItems_ = shown; }
  std::vector<ItemChangeStruct> ItemChangeList;
  bool IsActiveDisassembleButton = true;
  bool IsActiveItemExcludeButton = true;
  bool IsActiveSortButton = true;
  int categoryIndex = 0;
  int OpenSlotCount() const { return openSlotCount_; }
  int SlotMaxCount() const { return slotMaxCount_; }
  int ShowItemCount() const { return filtering_ ? static_cast<int>(subTabFiltered_.Items().size()) : 0; }
  std::vector<InventorySubTabType> SubTabTypes;
  int HaveTotalItemCount = 0;
  InventoryBagType BagType = InventoryBagType::None;
  const UpdateCheker& UpdateChecker() const { return _updateChecker; }

  std::function<void()> OnShowEvent;
  std::function<void()> OnHideEvent;
  std::function<void(const KVNF::sc_management_item_change_res&)> OnResponseChangeItemList;
  std::function<bool(const Item&)> OnAttachItemCallbackEvent;
  std::function<void(const Item&)> OnDeAttachItemCallback;
  std::function<ItemList(ItemList)> OnGetFilteredItemListFuction;
  std::function<void(std::int64_t itemId, int lockState)> OnItemLockCallback;
  // The screen's handler of the item-list answers that reach the list
  // while it is shown (each answer of the item model, after its lists are
  // applied).
  std::function<void(const google::protobuf::Message&)> OnResponseItemList;
  bool IsInit() const { return isInit_; }

  MirelItemQueryManager* ItemModel() const { return itemModel_; }
  void SetItemModel(MirelItemQueryManager* itemModel);

  bool OnInitialize(InventoryControlType controlType);
  // From now until hidden the item model's list answers reach
  // OnResponseItemList; a show without a handler keeps the one the screen
  // set.
  void OnListShown(std::function<void(const google::protobuf::Message&)> onReceive);
  void OnListHidden();
  // Rebuilds the drawn list unless the guard finds nothing changed; false
  // without a screen filter or when skipped.
  bool CheckUpdateInvenItems();
  InventorySubTabType GetSubTabType() const;
  std::string GetSecondTabName() const;
  InvenType GetCurrentInvenType() const;
  bool HasBottomButtons() const;
  bool IsSortButtonView() const;
  bool IsCanDisassemble() const;
  std::string CapacityString();
  void SetDisassembleChangedItems(const KVNF::sc_management_item_change_res& res);
  // The changed items of an answer for its result popup: rows with no key
  // or a negative count are left out, and the list is bounded.
  static std::vector<ItemChangeStruct> ChangedItemsOf(const KVNF::sc_management_item_change_res& res);
  bool SelectAllDisassembleFilter(const KVNFCopyClass::InvenItem& item) const;
  static bool IsSuitableItem(const KVNFCopyClass::InvenItem& item);
  static bool IsCheckExcludeTradeableItem(const KVNFCopyClass::InvenItem& item);
  static bool IsCheckExcludeAppraisableItem(const KVNFCopyClass::InvenItem& item);
  static bool IsCheckExcludeCollectibleItem(const KVNFCopyClass::InvenItem& item);
  // The looks of a row of sub-tabs, in order.
  struct SubTabLooks {
    std::vector<std::string> names;
    std::vector<std::string> iconPaths;
    std::vector<bool> showNames;
    std::vector<engine::Sprite*> sprites;
  };
  // False when one of the types has no tab look.
  static bool TryGetSubInventoryTabs(const std::vector<InventorySubTabType>& subTabTypes, SubTabLooks& looks);
  static bool TryGetSubInventoryTab(InventorySubTabType subTabType, std::string& tabName, std::string& iconPath,
                                    bool& isShowTabName, engine::Sprite*& iconSprite);
  // The second-level tab name of a sub-tab; "" for the attribute sub-tabs,
  // NONE and values outside the table.
  static std::string GetSubTabTypeToTabName(InventorySubTabType subTabType);
  // The items of `list` the sub-tab shows: the attribute sub-tabs by
  // attribute, the others by the item types their tab name lists.
  static ItemList FilterBySubTab(const ItemList& list, InventorySubTabType subTab);
  // The inventory whose list a bag reads (None for an unknown bag).
  static InvenType ListInvenType(InventoryBagType bag);

 private:
  bool SkipByGuard(std::int64_t refreshCount);
  ItemList GetTabFilteredItemList(const ItemList& list) const;
  static ItemQueryList::Access AccessOf(MirelItemQueryManager* itemModel);
  void ListenItemListAnswers();
  void StopListeningItemListAnswers();

  MirelItemQueryManager* itemModel_;
  const InventoryScreenMode* mode_ = &InventoryScreenMode::Of(InventoryControlType::Default);
  ItemQueryList source_;
  FilteredItemList screenFiltered_;
  FilteredItemList subTabFiltered_;
  const ItemListModel* shownItems_ = nullptr;
  bool filtering_ = false;
  int openSlotCount_ = 30;
  int slotMaxCount_ = 50;
  UpdateCheker _updateChecker;
  bool isInit_ = false;
  bool shown_ = false;
  int itemListHandle_ = 0;
};
