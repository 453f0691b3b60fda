#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "features/tooltips/controls/ToolTipControl.h"
#include "services/EquipmentMode.h"
#include "services/InventoryControlType.h"
#include "services/InventoryScreenMode.h"

class ItemDetailTwinTooltip;
class ItemSingleTooltip;
class ToolTipShortCut;

// The tooltip service of one item grid: it makes the grid's tooltip
// control, the tooltip behaviour of the grid's screen mode, installs the control's item
// requests (through the items face), and opens, hides and places the grid's tooltips. An unsupported
// control type is logged and leaves the service without a control; every
// operation that needs the control then does nothing. Main thread only.
class InventoryTooltipManager {
 public:
  explicit InventoryTooltipManager(ToolTipShortCut& holder);
  ~InventoryTooltipManager();

  void Initialize(InventoryControlType controlType);
  void ShowTooltip(const ToolTipControl::Item& invenItem, const ToolTipControl::Item& equippedItem,
                   engine::Transform* parentTransform, bool isDisableButtons,
                   const ToolTipControl::Objects* extraInsideObjects);
  void HideTooltip();
  void ControlHideTooltip(int index, int currentSelectItemIndex, bool anyTogglesOn);
  void HideAllTooltips();
  void SetToggleAllOffEvent(std::function<void()> action);
  void SetOrbEquipCallback(std::function<void(UIItemTooltipEventType, std::int64_t)> action);
  void SetDoDisassembleEvent(std::function<void()> action);
  void SetAttachItemCallback(std::function<bool(const ToolTipControl::Item&)> function);
  void SetDetachItemCallback(std::function<void(const ToolTipControl::Item&)> action);
  void SetItemLockCallback(std::function<void(std::int64_t, int)> action);
  void SetLockDisassembleButton(bool isLock);
  void SetTooltipPosition(const engine::Vector3& position);
  void SetInvenType(int invenType);
  void SetInventoryEquipMode(EquipmentMode mode);
  EquipmentMode InventoryEquipMode() const { return _equipMode; }
  void Cleanup();
  // Forgets the control and the holder without closing anything: the
  // holder is going; every operation then does nothing.
  void Detach();

  // The control; its EventEntry is what the grid's screen routes the
  // tooltips it opens itself into.
  ToolTipControl* TooltipControl() const { return _tooltipControl.get(); }

 private:
  static std::unique_ptr<ToolTipControl> Create(const InventoryScreenMode& mode, ItemSingleTooltip& single,
                                                ItemDetailTwinTooltip& twin);
  void InstallCallbacks(ToolTipControl& control);

  ToolTipShortCut* _holder = nullptr;
  ItemDetailTwinTooltip* _itemDetailTwinTooltip = nullptr;
  ItemSingleTooltip* _itemSingleTooltip = nullptr;
  std::unique_ptr<ToolTipControl> _tooltipControl;
  const InventoryScreenMode* _mode = &InventoryScreenMode::Of(InventoryControlType::Default);
  EquipmentMode _equipMode = EquipmentMode::NORMAL;
};
