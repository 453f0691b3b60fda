#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "features/servants/ui/detail/ServantEquipment.h"
#include "services/ITutorialMoveScrollview.h"
#include "ui/framework/UIWindow.h"

class UICatagoryTab;

namespace engine {
class Button;
class RecyclingGridView;
class RecyclingListItem;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Shortcut::Popup {
class UIPopupOpen;
}

namespace Data::Servant {
class DataInformation;
}

// The equipment tab of the servant detail area: a grid of the gear in the
// character inventory that the servant may put on, by category tab. A
// selected item opens the twin tooltip beside the servant's item of the
// same kind; its equip button puts it on (after a question for gear that
// equipping binds). The grid follows the inventory while the tab shows.
class UIViewDetailItem : public UIWindow, public ITutorialMoveScrollview {
 public:
  static constexpr const char* kCellTemplate = "UIInvenItem";
  // The tag a tutorial's scroll step names the equipment grid by.
  static constexpr const char* kTutorialScrollTag = "d_servant_detail_item_scroll";
  // The tag tutorial steps find a grid item by (its item key as KEY_INT), as
  // they find the inventory's.
  static constexpr const char* kTutorialItemTag = "d_inventory_item";
  static constexpr std::array<const char*, ServantEquipment::kTabs> _inventoryTabNames{"all", "weapon", "armor",
                                                                                        "accessory"};
  static UIViewDetailItem* BuildTemplate(engine::SceneObject& root);

  // The category tabs (all, weapons, armour, accessories).
  engine::Ref<UICatagoryTab> _categoryTab;
  engine::Ref<engine::RecyclingGridView> _gridView;
  engine::Ref<engine::RectTransform> _tooltipPosition;

  void Set(const std::shared_ptr<Data::Servant::DataInformation>& servant);
  void Refresh();
  void OnSelectTab(int index);
  // A grid item turned on or off: the tooltip opens or closes.
  void OnSelectItem(int index, bool isOn);
  // The tooltip's event: Close turns the selection off; Equip equips.
  void OnTooltipEvent(int eventType, std::int64_t itemId);
  // Equip with the question first for gear that equipping binds.
  void Equip(std::int64_t itemId);
  // The question before binding gear, not yet opened.
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> EquipQuestion(std::int64_t itemId);
  // Moves the grid to the listed item of that key: 1 moved, 2 not listed,
  // 0 nothing to move (only value type 0, an item key, is known).
  int TutorialMoveToScrollView(int valueType, int value) override;

  const ServantEquipment::Items& ViewInvenItemList() const { return _viewInvenItemList; }
  int SelectTab() const { return _selectTab; }
  int CurrentSelectItemIndex() const { return _currentSelectItemIndex; }
  // The shown cell bound to the list index, or none.
  engine::SceneObject* CellOf(int index) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The grid's cell binding: a cell taken up for an index shows its item.
  void BindCell(engine::RecyclingListItem& cell, int index);
  void SetUpCell(int index, engine::SceneObject& cell);
  // Every grid toggle off; with `raise` the chosen item also hears it
  // (tooltip hidden, its double-tap button gone).
  void AllTogglesOff(bool raise);
  void SendEquip(std::int64_t itemId);

  std::shared_ptr<Data::Servant::DataInformation> _servant;
  ServantEquipment::Items _viewInvenItemList;
  ServantEquipment::Items _equipedItems;
  ServantEquipment::Item _equippedInvenItem;
  int _selectTab = 0;
  int _currentSelectItemIndex = -1;
  int _itemEventHandle = 0;
};
