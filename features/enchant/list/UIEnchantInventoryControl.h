#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/EquipmentMode.h"
#include "services/InventorySubTabType.h"

namespace engine {
class RectTransform;
class SceneObject;
class ToggleGroup;
}  // namespace engine
class UICatagoryTab;
class UIServantInventoryControl;

namespace KVNFCopyClass {
class InvenItem;
}

// The enchant window's item list: the items' inventory list set up for
// the enchant (the character inventory's items that the current tab's
// filter keeps, in the bag's sub-tabs, the items in an enchant slot
// checked), and beside it the equipment preset strip of what the player
// wears. The tab's visible-icon test greys the items it refuses. A touch
// on an icon opens its enchant tooltip, whose choice button asks the
// window to attach the item and whose cancel button takes it off again;
// the strip's slots' tooltips do the same for worn items. Two tabs above
// it choose between that list and the servants' list (the owned servants
// and the equipment the selected one wears); each tab opens the tooltips
// at its own frame.
class UIEnchantInventoryControl : public engine::Behaviour {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using ItemEvent = std::function<bool(const KVNFCopyClass::InvenItem& item)>;
  using VisibleIcon = std::function<bool(const KVNFCopyClass::InvenItem& item)>;
  using Filter = std::function<std::vector<Item>(std::vector<Item> items)>;

  static UIEnchantInventoryControl* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> listRoot;
  // The items' inventory list under listRoot (UIInventoryControl).
  engine::Ref<engine::SceneObject> _UIInventoryControl;
  // The equipment preset strip's place and the strip (UIEquipPresetPanel
  // of use type ENCHANT_USER, made at InitControl).
  engine::Ref<engine::SceneObject> presetRoot;
  engine::Ref<engine::SceneObject> _UIEquipItemPanel;
  static constexpr int kEnchantUserPreset = 5;
  // The inventory (0) and servants (1) tabs.
  engine::Ref<UICatagoryTab> SelectRaceToggles;
  // The servants' list's place and the list (made there on first use).
  engine::Ref<engine::SceneObject> servantListRoot;
  engine::Ref<UIServantInventoryControl> _UIServantInventoryControl;
  engine::Ref<engine::RectTransform> _inventoryTooltipPosition;
  engine::Ref<engine::RectTransform> _servantTooltipPosition;
  static constexpr int kInventoryTab = 0;
  static constexpr int kServantTab = 1;

  // The servants' list takes the attach callback too.
  void SetAttachItemCallbackEvent(ItemEvent onAttach);
  void SetDetachItemCallbackEvent(ItemEvent onDetach) { onDetach_ = std::move(onDetach); }
  // The current tab's test; none shows every listed item as usable.
  void SetVisibleIconCallback(VisibleIcon visible);
  void SetFilter(Filter filter);
  // The filter of a tab: 0 the enchant's, 1 the option succession's; other
  // tabs set their own.
  void ChangeFilter(int tabAttribute);
  // Once: the inventory list set up for the enchant (no disassemble,
  // exclude or sort button; its callbacks attach, take off and report lock
  // changes) with the bag's sub-tabs, none chosen at start; the tabs'
  // captions and their change handler; and the preset strip. The list and
  // the strip join the window's toggle group (when given).
  void InitControl(engine::ToggleGroup* group = nullptr);
  // Shows the list on the inventory tab.
  void Show();
  void Hide();
  bool IsShow() const { return shown_; }
  // The tabs' change: the servants' list or the item list with the preset
  // strip, and the tooltips' position of that tab.
  void OnValueChangedRace(int index);
  bool IsGridShown() const { return gridShown_; }
  UIServantInventoryControl* ServantInventoryControl();
  // The shared tooltips closed.
  void HideTooltip();
  // An item's lock changed: the shown list is drawn again (the servants'
  // equipment on the servants' tab), then the listener is told.
  void OnItemLockCallback(std::int64_t itemId, int lockState);
  // The items' inventory list (UIInventoryControl); none before it is made.
  engine::SceneObject* InventoryControl() const { return _UIInventoryControl.Get(); }
  // The list's equipment view, the normal one: nothing in the window
  // switches it or reads it.
  EquipmentMode EquipMode() const { return _equipmentMode; }
  // A button of a preset strip slot's tooltip: handed to the grid's tooltip
  // control; before the grid is set up, the choice attaches the worn item
  // and the cancel takes it off.
  void OnPresetTooltipEvent(int eventType, std::int64_t itemId);
  // The grid's tooltip control's event entry (UIItemTooltipEventType, item id).
  std::function<void(int eventType, std::int64_t itemId)> _ItemOnEventItemTooltip;
  // The same choice (or cancel) of the worn item of that id; false when
  // the strip is not made or the item is not worn.
  bool ChoosePresetItem(std::int64_t itemId, bool attach);
  std::function<void(std::int64_t itemId, int lockState)> _onItemLockCallback;
  // Lists the items again (after every change of an enchant slot or of the
  // bag); nothing before the set-up.
  void RefreshInventory();
  // What the bag's change redraws beside the list (the list follows the
  // bag itself): the preset strip, or the servant's equipment on its tab.
  void RefreshBesideInventory();
  // The sub-tabs of the bag the list offers.
  static const std::vector<InventorySubTabType>& InventorySubTabTypes();

  // Equipment nobody wears, and orbs.
  static std::vector<Item> FilterInEnchant(std::vector<Item> items);
  // Equipment nobody wears that can pass an option on.
  static std::vector<Item> FilterInSuccession(std::vector<Item> items);
  // Neither worn by a servant nor equipped, and equipment.
  static bool IsFreeEquipment(const KVNFCopyClass::InvenItem& item);
  static bool IsSuccessionAble(const KVNFCopyClass::InvenItem& item);

  void OnDestroy() override;

 protected:
  void Start() override;

 private:
  engine::Routine PlaceInventoryTooltipAtEndOfFrame();
  void SetTooltipPosition(engine::RectTransform* frame);
  void SetGridShown(bool shown);
  void ShowPreset();
  void BuildPreset(engine::ToggleGroup* group);
  void SetUpInventoryList(engine::ToggleGroup* group);
  void Relay(const KVNFCopyClass::InvenItem& item, bool attach);
  void Unwatch();

  ItemEvent onAttach_;
  ItemEvent onDetach_;
  VisibleIcon visibleIcon_;
  Filter filter_ = FilterInEnchant;
  EquipmentMode _equipmentMode = EquipmentMode::NORMAL;
  int changedHandle_ = 0;
  bool shown_ = false;
  bool gridShown_ = false;
  bool isInit_ = false;
};
