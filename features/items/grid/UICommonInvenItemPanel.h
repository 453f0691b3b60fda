#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "services/ITutorialMoveScrollview.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/items/inventory/MultiSelectItemInformation.h"
#include "features/items/inventory/UICommonInvenItemPanelContext.h"
#include "services/EquipmentMode.h"
#include "services/InvenType.h"
#include "services/InventoryBagType.h"
#include "services/InventoryControlType.h"
#include "services/TooltipsFace.h"
#include "ui/widgets/itemmodel/SortedItemList.h"

class IInventoryItemControl;
class InventoryMultiSelectManager;
class InventoryTooltipManager;
class UIInvenItem;

namespace engine {
class RecyclingGridView;
class RecyclingListItem;
class SceneObject;
class ToggleGroup;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

// The item grid of the inventory and storage lists: the owner hands it the
// model of its filtered items, the open slot count and the slot maximum;
// the grid shows that model in its own order (a sorted model over the
// owner's, which follows the owner's pushes) as recycled item icons, marks
// locked slots, better or worse items than the equipped ones and
// purchasable servant stones, and turns touches into a single selection and
// double touches. What a touch means on the owner's screen is the click
// control's of the show type; tooltips go through the grid's tooltip
// service. Main thread only.
class UICommonInvenItemPanel : public engine::Behaviour, public ITutorialMoveScrollview {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using ItemList = std::vector<Item>;

  static constexpr const char* kCellTemplateName = "acUIInventoryListItemObj";
  // The tag a tutorial's scroll step names the grid by, to bring an item
  // into sight.
  static constexpr const char* kTutorialScrollTag = "d_inventory_item_scroll";

  engine::Ref<engine::RecyclingGridView> _itemListScrollView;

  UICommonInvenItemPanel();
  ~UICommonInvenItemPanel() override;

  // The grid's parts under `root`: a scroll area with a recycling grid of
  // item-icon cells.
  static UICommonInvenItemPanel* BuildTemplate(engine::SceneObject& root);

  // ---- set-up and data ----
  void InitControl(InventoryControlType controlType, engine::ToggleGroup* toggleGroup);
  void SetInvenType(Define::Inventory::InvenType invenType);
  void SetBagType(InventoryBagType bagType) { _context->BagType = bagType; }
  void SetCategoryIndex(int index) { _context->CurrentCategoryIndex = index; }
  void SetStorageUIType(const std::string& tabSecond) { _context->CurrentTabSecond = tabSecond; }
  void SetParentToggleGroup(engine::ToggleGroup* toggleGroup);
  void FindAllEquipItem(const ItemList& items);
  // The cells made for `filtered` in the grid's order; the grid shows that
  // model from now on (until another one is given).
  void MakeList(bool isChangeTab, ItemListModel& filtered, int open_slot_count, int slot_max_count,
                InventoryControlType show_type);
  // The items shown, in the grid's order (none before the first list).
  const ItemListModel* ShownItems() const { return order_.get(); }
  void RefreshScrollView();
  void MoveScrollTo(int item_index);
  void SetOnValueChangedInventoryItemListEvent(std::function<void()> callback);
  void SetCheckVisibleIconCallback(std::function<bool(const Item&)> predicate);
  // A listener of every handled item change answer; its handle (0 without
  // an item change control).
  int AddItemChangeEvent(std::function<void()> callback);
  void RemoveItemChangeEvent(int handle);

  // ---- tooltip settings (kept, and forwarded while the service exists) ----
  void SetToolTipPosition(const engine::Vector3& position);
  void SetOrbEquipCallback(std::function<void(int eventType, std::int64_t itemId)> callback);
  void SetDoDisassembleEvent(std::function<void()> callback);
  void SetLockDisassembleButton(bool value);
  void SetAttachItemCallback(std::function<bool(std::int64_t itemId)> predicate);
  void SetDeAttachItemCallback(std::function<void(std::int64_t itemId)> callback);
  void SetItemLockCallback(std::function<void(std::int64_t itemId, int lockState)> callback);

  // ---- multi-select for disassembly (the manager's rules) ----
  // Turning it on is refused (false) while the selected item cannot be
  // taken apart.
  bool SetMultipleSelectMode(bool value, int maxCount);
  void SelectAllTargetItems(const std::function<bool(const Item&)>& predicate);
  void Clear();
  bool IsMultiSelectMode() const;
  // The ticked items by id (empty without a manager).
  std::map<std::int64_t, MultiSelectItemInformation> MultiSelectedItems() const;
  int SelectedItemCount() const;
  InventoryMultiSelectManager* MultiSelectMgr() const { return _multiSelectMgr.get(); }

  UIInvenItem* GetShownUIInvenItemById(std::int64_t id) const;
  Item GetSelectedInvenItem() const;

  UICommonInvenItemPanelContext& Context() { return *_context; }
  EquipmentMode InventoryEquipMode() const;
  void SetInventoryEquipMode(EquipmentMode mode);
  InventoryTooltipManager* TooltipMgr() const { return _tooltipMgr.get(); }

  // ---- the icons' handlers ----
  void OnValueChangedInventoryItemList(UIInvenItem* icon, bool value);
  void OnDoubleClickInvenItem(UIInvenItem* icon, int index);
  void OnUpdateInventoryItemList(engine::RecyclingListItem* cell, int index);
  void ToggleAllOff();

  // The tutorial's scroll to an item key: 0 not yet, 1 scrolled, 2 not in
  // this list; the tutorial search finds the grid through this.
  int TutorialMoveToScrollView(int valueType, int value) override;

  // The equipped counterpart of an item in `list` (the context's equipped
  // items without one).
  Item GetEquippedItem(const Item& item, int equipped_type, const ItemList* list) const;
  // The purchasable-servant-stone dot of an item.
  bool IsReddot(const Item& item) const;
  void RefreshReddot(const Item& item) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The display order of the grid.
  static bool Before(const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b, bool slotOrder,
                     bool tutorialOrder);

 private:
  void BuildCells(int count, bool isChangeTab);
  const ItemList* ShownList() const { return order_ ? &order_->Items() : nullptr; }
  // The order follows the bag's sort setting and a running tutorial.
  void FollowOrderSettings();
  void UpdateCell(UIInvenItem& icon, int index);
  void SetItem(int index, UIInvenItem& icon, const Item& item);
  void CompareEquip(UIInvenItem& icon, const Item& item);
  void RebindShown();
  void PushTooltipSettings();
  void TellPotionSlots(bool value, UIInvenItem* icon) const;
  std::string ServantStoneNoticeKey(const Item& item) const;
  bool IsServantStoneDotItem(const Item& item) const;
  engine::SceneObject* MakeCell(engine::Transform* parent);
  void HandMultiSelectCallbacks();
  void OnMultiSelectModeChanged(bool on);

  std::unique_ptr<UICommonInvenItemPanelContext> _context;
  std::shared_ptr<InventoryTooltipManager> _tooltipMgr;
  std::unique_ptr<InventoryMultiSelectManager> _multiSelectMgr;
  engine::EventToken multiSelectModeToken_;
  std::shared_ptr<IInventoryItemControl> _itemControl;
  std::vector<engine::Ref<UIInvenItem>> _shownUIInvenItems;
  std::unique_ptr<SortedItemList> order_;
  bool slotOrder_ = false;
  bool tutorialOrder_ = false;
  GridTooltipSettings tooltipSettings_;
  int itemChangeHandle_ = 0;
};
