#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"

namespace engine {
class RectTransform;
class Transform;
}
namespace engine {
class SceneObject;
}
namespace KVNFCopyClass {
class InvenItem;
}
class GameItemData;

// What an item icon hands over when it opens the shared item tooltip.
struct ItemIconTooltipRequest {
  // The single tooltip's item, the twin tooltip's right item.
  std::shared_ptr<KVNFCopyClass::InvenItem> item;
  // The twin tooltip's left item (the equipped one to compare); none
  // without comparison.
  std::shared_ptr<KVNFCopyClass::InvenItem> compareItem;
  engine::Transform* parent = nullptr;
  // ToolTipShortCut.FLAG_USE_BUTTON_TYPE bits; 0 (NONE) shows no short-cut
  // buttons.
  int shortCutFlag = 0;
  std::function<void()> shortCutEvent;
  // Run when the tooltip closes itself.
  std::function<void()> onClose;
  // The twin tooltip's lock button for an item of that inventory (0: no
  // lock button) and the hook told of each lock change.
  int lockInvenType = 0;
  bool lockEnabled = true;
  std::function<void(std::int64_t itemId, int lockState)> onLockChange;
  // The twin tooltip's right panel: its button events (UIItemTooltipEventType,
  // item id) and its buttons (the choice button pressable or not).
  std::function<void(int eventType, std::int64_t itemId)> onRightEvent;
  enum class Buttons { None, Equip, EquipAndMove, Choice, Cancel };
  Buttons buttons = Buttons::None;
  bool choiceEnabled = true;
  // Objects whose touches keep the twin tooltip open.
  std::vector<engine::Ref<engine::SceneObject>> extraInsideObjects;
};

class InventoryTooltipManager;

// How a detail panel shown inside another view shows its item
// (UIItemDetailTooltipInvenPanel's flags, then Show(item, diffItem)).
struct ItemDetailPanelRequest {
  std::shared_ptr<KVNFCopyClass::InvenItem> item;
  // The item compared with; none for no comparison.
  std::shared_ptr<KVNFCopyClass::InvenItem> diffItem;
  bool showLockImg = false;
  int lockItemInvenType = 2;
  bool forceDisableButtons = false;
  bool showRequireLv = true;
  bool overFlowItem = false;
};

// What an item grid's click control hands its tooltip service
// (ToolTipControl.OpenTooltip): the touched item, the one it is compared
// with, the parent, whether the tooltip's buttons are off, and the objects
// whose touches keep the tooltip open.
struct GridTooltipRequest {
  std::shared_ptr<KVNFCopyClass::InvenItem> item;
  std::shared_ptr<KVNFCopyClass::InvenItem> equippedItem;
  engine::Transform* parent = nullptr;
  bool isDisableButtons = false;
  std::vector<engine::Ref<engine::SceneObject>> extraInsideObjects;
};

// What an item grid hands its tooltip service besides the items: the
// screen's callbacks and switches (each none or off until set).
struct GridTooltipSettings {
  std::function<void(int eventType, std::int64_t itemId)> orbEquipCallback;
  std::function<void()> doDisassembleEvent;
  bool lockDisassembleButton = false;
  std::function<bool(std::int64_t itemId)> attachItemCallback;
  std::function<void(std::int64_t itemId)> detachItemCallback;
  std::function<void(std::int64_t itemId, int lockState)> itemLockCallback;
};

// What a servant's equipment view hands the twin tooltip: the item on the
// right (with the servant's equip button, or its unequip button when the
// item is worn), the servant's item of that kind on the left (none without
// one), the servant's level for the required-level line, where the tooltip
// stands, the handler of both panels' events (UIItemTooltipEventType: Close
// 0, Equip 2, UnEquip 3 ...) and of the tooltip's closing, and the objects
// whose touches keep it open.
struct ServantItemTooltipRequest {
  std::shared_ptr<KVNFCopyClass::InvenItem> item;
  std::shared_ptr<KVNFCopyClass::InvenItem> equippedItem;
  bool unequip = false;
  int targetLevel = 0;
  engine::Vector3 position;
  std::function<void(int eventType, std::int64_t itemId)> onEvent;
  std::function<void()> onClose;
  std::vector<engine::Ref<engine::SceneObject>> extraInsideObjects;
};

// The item tooltips (ToolTipShortCut and the shared single and twin
// tooltips), as the reward panels use them.
class TooltipsFace {
 public:
  static constexpr std::string_view kFaceName = "item tooltips";

  virtual ~TooltipsFace() = default;

  static TooltipsFace& Get() { return FaceSlot<TooltipsFace>::Get(); }

  // ToolTipShortCut.SetTooltipPosition: the world position at which the
  // shared item tooltips open by default.
  virtual void SetTooltipPosition(const engine::Vector3& position) = 0;
  // ToolTipShortCut.ClearTooltipPosition: back to the screen centre.
  virtual void ClearTooltipPosition() = 0;
  // ToolTipShortCut.TooltipPosition: the position set last (zero when cleared).
  virtual engine::Vector3 TooltipPosition() = 0;
  // ToolTipShortCut.HideAllTooltip: the shared single and twin tooltips.
  virtual void HideAllTooltip() = 0;
  // ItemSingleTooltip.Hide and ItemDetailTwinTooltip.Hide.
  virtual void HideSingleTooltip() = 0;
  virtual void HideTwinTooltip() = 0;
  // ItemSingleTooltip: ClearContext(true), SetItemType(itemKey),
  // SetAutoClose(true), SetCloseCallback(onClose), SummarizedView(): the
  // item's summary, closing on a touch outside; `onClose` (may be empty)
  // runs when it closes.
  virtual void ShowItemSummary(int itemKey, std::function<void()> onClose = nullptr) = 0;

  // ---- the equip key ----
  // ItemSingleTooltip.IsShow, and the equip-button action of its context
  // (EquipButtonAction; none when the tooltip has no equip button).
  virtual bool IsSingleTooltipShow() = 0;
  // The rectangle of the single tooltip's view while it is shown; none
  // otherwise (a view that opens beside its icon moves it).
  virtual engine::RectTransform* SingleTooltipViewRect() = 0;
  virtual std::function<void()> SingleTooltipEquipButtonAction() = 0;
  // The shown single tooltip's extra inside area: touches on an object added
  // to it keep the tooltip open; removing it ends that. Nothing while the
  // single tooltip is not shown.
  virtual void AddSingleTooltipExtraInsideArea(engine::SceneObject& object) = 0;
  virtual void RemoveSingleTooltipExtraInsideArea(engine::SceneObject& object) = 0;
  // ItemDetailTwinTooltip.IsShow, and InputEquipButton: the right panel's
  // unequip button when its item can be unequipped, else its equip button
  // when it can be equipped.
  // ItemDetailTwinTooltip.SetExtraInsideArea: the twin tooltip's context
  // takes `objects` (the caller's own list object, kept shared) as the
  // objects whose touches keep it open; a view already open keeps the list
  // it opened with, and the next ClearContext drops it.
  virtual void SetTwinTooltipExtraInsideArea(std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>> objects) = 0;
  virtual bool IsTwinTooltipShow() = 0;
  virtual void InputTwinTooltipEquipButton() = 0;
  // While the twin tooltip's view is open, its right panel goes to the
  // anchored position; nothing while it is closed.
  virtual void PlaceTwinTooltipRightPanel(const engine::Vector2& anchoredPosition) = 0;

  // ---- the item icon's tooltip ----
  // At the holder's tooltip position: the twin tooltip (ClearContext(true),
  // SetParent, SetTooltipPosition, SetRightInvenItem, SetCloseEventCallBack,
  // SetShortCutButton when a flag is given, SetLeftInvenItem with the
  // compare item, Show), then the single tooltip hides when it is shown.
  virtual void ShowItemIconTwinTooltip(const ItemIconTooltipRequest& request) = 0;
  // The single tooltip the same way (SetInvenItem, SetPosition,
  // SetCloseCallback), then the twin tooltip hides when it is shown.
  virtual void ShowItemIconSingleTooltip(const ItemIconTooltipRequest& request) = 0;
  // The twin tooltip at a view's own marker (a world position):
  // ClearContext(true), SetParent when a parent is given,
  // SetTooltipPosition(position), SetRightInvenItem, SetExtraInsideArea
  // with the objects whose touches keep it open, the lock button and its
  // lock-change hook when a lock inventory is given, SetShortCutButton when a
  // flag is given, SetCloseEventCallBack, Show; then the single tooltip
  // hides when it is shown.
  virtual void ShowTwinTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position,
                                 const std::vector<engine::Ref<engine::SceneObject>>& extraInsideObjects) = 0;
  // The single tooltip at a view's own marker (a world position, not
  // fixed), the shared default position left as it is: ClearContext(true),
  // SetInvenItem, SetPosition(position, false), SetCloseCallback, Show;
  // then the twin tooltip hides when it is shown.
  virtual void ShowSingleTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position) = 0;

  // The twin tooltip of a servant's equipment (ClearContext(true),
  // SetTooltipPosition, SetLeftInvenItem and SetLeftEventCallBack when it
  // has one, SetCloseEventCallBack, SetTargetLevel, SetRightInvenItem and
  // SetRightEventCallBack, SetServantEquipButton or
  // SetServantUnEquipButton, SetExtraInsideArea, Show).
  virtual void ShowServantItemTwinTooltip(const ServantItemTooltipRequest& request) = 0;

  // ---- the tooltip panels inside another view (built on `panel` on first
  // use; neither closes by itself) ----
  // UIItemDetailTooltipInvenPanel: Clear, the request's flags, Show.
  virtual void ShowItemDetailPanel(engine::SceneObject& panel, const ItemDetailPanelRequest& request) = 0;
  // UIItemDetailTooltipInvenPanel.SetForMaking: a recipe's made item shown
  // without actions; the item name sits at x = 20 for equipment (weapon,
  // armour, accessory) and at x = 0 otherwise.
  virtual void ShowItemDetailPanelForMaking(engine::SceneObject& panel,
                                            std::shared_ptr<KVNFCopyClass::InvenItem> item) = 0;
  // UIItemSingleTooltip with the required level shown: Show(item).
  virtual void ShowItemSinglePanel(engine::SceneObject& panel, std::shared_ptr<KVNFCopyClass::InvenItem> item) = 0;
  // UIItemTooltipAbilityItem (built under `row` on first use) comparing one
  // figure: the stat name's text key, the value as text, and the difference
  // value - comparedValue with its up or down mark (none when equal).
  virtual void ShowAbilityComparison(engine::SceneObject& row, const std::string& statNameKey, double value,
                                     double comparedValue) = 0;

  // ---- the item source panel ----
  // UIItemDropInfomationPanel for the item row at that rarity: opened over
  // the tooltips; nothing when it cannot open or already shows.
  virtual void ShowItemDropInfomationPanel(const GameItemData& itemData, int rarity) = 0;

  // ---- the shared monster tooltip (UIMonsterTooltipPanel) ----
  // Made when first asked for; released with ReleaseMonsterTooltip.
  // Show(actorKey, capsule id, level text, element icon, close callback,
  // run once when the tooltip closes); nothing for an actor without a row.
  virtual void ShowMonsterTooltip(int actorKey, const std::string& monsterSuid, const std::string& levelText,
                                  bool isAttributeIcon, std::function<void()> onCloseEvent = nullptr) = 0;
  virtual void HideMonsterTooltip() = 0;
  // Where the tooltip's popup opens (a world position).
  virtual void SetMonsterTooltipPosition(const engine::Vector3& position) = 0;
  virtual void ReleaseMonsterTooltip() = 0;

  // ---- an item grid's tooltip service (InventoryTooltipManager) ----
  // The service's tooltip control opens the item's tooltip for the grid's
  // screen; false (nothing opened) without a control or an item.
  virtual bool OpenGridTooltip(InventoryTooltipManager& manager, const GridTooltipRequest& request) = 0;
  // A new service for a grid of the control type (Initialize), whose
  // "all toggles off" action is `toggleAllOff`; none without tooltips.
  virtual std::shared_ptr<InventoryTooltipManager> CreateGridTooltipManager(int controlType,
                                                                            std::function<void()> toggleAllOff) = 0;
  virtual void SetGridTooltipInvenType(InventoryTooltipManager& manager, int invenType) = 0;
  virtual void SetGridTooltipPosition(InventoryTooltipManager& manager, const engine::Vector3& position) = 0;
  virtual void SetGridTooltipSettings(InventoryTooltipManager& manager, const GridTooltipSettings& settings) = 0;
  // The service's equipment view (EquipmentMode: NORMAL 0, LOOK 1, ORB 2).
  virtual int GridTooltipEquipMode(InventoryTooltipManager& manager) = 0;
  virtual void SetGridTooltipEquipMode(InventoryTooltipManager& manager, int equipMode) = 0;
  // ControlHideTooltip: the tooltip of a deselected cell closes unless
  // another cell of the grid is still on.
  virtual void GridControlHideTooltip(InventoryTooltipManager& manager, int index, int selectedIndex,
                                      bool anyToggleOn) = 0;
  // HideTooltip and HideAllTooltips of the service, and its Cleanup.
  virtual void HideGridTooltip(InventoryTooltipManager& manager) = 0;
  virtual void HideAllGridTooltips(InventoryTooltipManager& manager) = 0;
  virtual void CleanupGridTooltip(InventoryTooltipManager& manager) = 0;
  // The service's tooltip control's OnEventItemTooltip (UIItemTooltipEventType,
  // item id), for the screen whose own tooltips report there; none without
  // a control.
  virtual std::function<void(int eventType, std::int64_t itemId)> GridTooltipEventHandler(
      InventoryTooltipManager& manager) = 0;
};
