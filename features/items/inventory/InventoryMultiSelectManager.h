#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "features/items/inventory/MultiSelectItemInformation.h"
#include "net/session/model/DataObserverT.h"
#include "services/EquipmentMode.h"
#include "services/InventoryControlType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class UIInvenItem;

// The multi-select mode of an item grid for disassembly: whether it is on,
// the ticked items (how many of each stack) and the rules of a touch: an
// item the screen does not take, a fully worn one, one that cannot be
// taken apart or a locked one is refused with a message; a stack asks how
// many. A touch ticks the icon the shown-icon lookup finds (the inventory
// screen's by default; a grid hands over its own); select-all ticks every
// item a filter takes, whatever the touch maximum. Main thread only.
class InventoryMultiSelectManager {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using EquippedFinder = std::function<Item(const Item& item, int equippedType, const std::vector<Item>* equipped)>;
  using ShowTooltip = std::function<void(const Item& item, const Item& equippedItem, engine::Transform* parent,
                                         engine::SceneObject* target, engine::SceneObject* extra)>;
  using Result = std::function<void(std::optional<MultiSelectItemInformation>)>;
  // Finds the icon of an item id among the icons the inventory screen's
  // grid shows (none: the touch changes nothing).
  using ShownIconLookup = std::function<UIInvenItem*(std::int64_t itemId)>;

  static constexpr int kEnableDisassemble = 1;

  InventoryMultiSelectManager();

  engine::Event<bool> OnMultiSelectModeChanged;
  engine::Event<const MultiSelectItemInformation&> OnItemSelected;
  engine::Event<std::int64_t> OnItemDeselected;
  engine::Event<> OnAllItemsCleared;

  bool IsMultiSelectMode() const { return _isMultipleSelectMode.Value(); }
  const std::map<std::int64_t, MultiSelectItemInformation>& MultiSelectedItems() const { return _multiSelectedItems; }
  int SelectedItemCount() const { return static_cast<int>(_multiSelectedItems.size()); }
  int MaxSelectCount() const { return _multipleSelectCountMax; }

  void Initialize();
  void SetCallbacks(std::function<void()> onValueChangedInventoryItemList, std::function<void()> toggleAllOffAction,
                    EquippedFinder getEquippedItemFunc, ShowTooltip showTooltipAction,
                    std::function<void()> hideAllTooltipsAction, std::function<bool(const Item&)> checkVisibleItemIconFunc);
  void SetMultipleSelectMode(bool value, int maxCount);
  void Clear();
  bool HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem, InventoryControlType showType,
                           EquipmentMode equipMode, const std::vector<Item>* equippedList);
  void SelectAllTargetItems(const std::vector<Item>& list, const std::function<bool(const KVNFCopyClass::InvenItem&)>& filter);
  bool IsItemSelected(std::int64_t itemId) const { return _multiSelectedItems.count(itemId) > 0; }
  const MultiSelectItemInformation* GetSelectedItemInfo(std::int64_t itemId) const;
  std::vector<MultiSelectItemInformation> GetAllSelectedItems() const;
  bool CheckDisassemble(const Item& item) const;
  void Cleanup();

  void SetShownIconLookup(ShownIconLookup lookup) { shownIconLookup_ = std::move(lookup); }

 private:
  void DeselectItem(UIInvenItem& icon);
  void AddMultiDisassembleItem(const Item& item, Result result);
  void ShowStackSelectionPopup(const Item& item, std::int64_t available, Result result);
  void ApplyOffer(const Item& item, EquipmentMode equipMode, const std::vector<Item>* equippedList,
                  const std::optional<MultiSelectItemInformation>& entry);
  static MultiSelectItemInformation Entry(const KVNFCopyClass::InvenItem& item, std::int64_t count);
  static void Refuse(const char* messageKey);
  void ToggleAllOff() const;
  void ListChanged() const;

  DataObserver<bool> _isMultipleSelectMode;
  int _multipleSelectCountMax = 5;
  std::map<std::int64_t, MultiSelectItemInformation> _multiSelectedItems;
  std::function<void()> _onValueChangedInventoryItemList;
  std::function<void()> _toggleAllOffAction;
  EquippedFinder _getEquippedItemFunc;
  ShowTooltip _showTooltipAction;
  std::function<void()> _hideAllTooltipsAction;
  std::function<bool(const Item&)> _checkVisibleItemIconFunc;
  ShownIconLookup shownIconLookup_;
  // Offers still waiting for their stack popup: their answers are dropped
  // once the manager is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
