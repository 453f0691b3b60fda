#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/items/inventory/IInventoryItemControl.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The common behaviour of the item click controls: a selection opens the
// item's tooltip compared with the equipped item of its kind; an icon is
// dimmed when the shown sub-tab does not take its item; the equip and use
// checks by the local player's level, the equipment view and the weapon
// worn. The checks are conveniences; the server decides.
class BaseInventoryItemControl : public IInventoryItemControl {
 public:

  void HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                           InventoryTooltipManager* tooltipMgr) override;
  void HandleItemUnSelection(UIInvenItem* uiInvenItem) override;
  void HandleDoubleClick(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                         InventoryTooltipManager* tooltipMgr) override;
  void SetUIActive(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
  bool ShouldCompareEquipItem() const override { return true; }
  bool ShouldCheckFilter() const override { return true; }

  // The equipped item an item is compared with: by filter for weapons, by
  // item type for equipment; none otherwise or without a list.
  virtual Item GetEquippedItem(const Item& item, int equippedType, const std::vector<Item>* equippedList) const;
  // True: the icon is active on the shown sub-tab.
  virtual bool IsOnInactiveFilter(const Item& item, const UICommonInvenItemPanelContext& context) const;
  virtual bool IsEquipment(const std::string& tabSecond) const;
  virtual bool CheckEquipPassibleInvenItem(const Item& item, const UICommonInvenItemPanelContext& context) const;
  virtual bool CheckUsePassibleInvenItem(const Item& item) const;
  // Weapon or armour made for the other character class.
  virtual bool IsEquipableClass(const Item& item) const;

 protected:
  // The compared item for the grid's equipment view (look: 2, else 1).
  Item ComparedItem(const Item& item, const UICommonInvenItemPanelContext& context) const;
  // Opens the tooltip through the grid's service, when there is one and an
  // item.
  static bool OpenTooltip(InventoryTooltipManager* tooltipMgr, const Item& item, const Item& equippedItem,
                          engine::Transform* parent, bool isDisableButtons,
                          std::vector<engine::Ref<engine::SceneObject>> extraInsideObjects);
  static void RaiseListChanged(const UICommonInvenItemPanelContext& context);
  static void SetIconActive(UIInvenItem& uiItem, bool active);
  static int PlayerLevel();
  static int RequireLevel(const Item& item);
};
