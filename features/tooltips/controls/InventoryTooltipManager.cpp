/*
 * Builds the tooltip control for a grid's screen mode, wires its requests to the items face, then
 * forwards the grid's open, hide and setting calls to it. Initialize comes first: it picks the
 * mode, has Create visit it to make the control, and remembers the holder's two tooltips. The
 * control and this service act on the same two tooltip objects, reached through the holder.
 * Cleanup drops the control but keeps the holder, so Initialize can run again; after Detach it
 * returns at once.
 */
#include "features/tooltips/controls/InventoryTooltipManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "features/tooltips/controls/ToolTipControl_Enchant.h"
#include "features/tooltips/controls/ToolTipControl_ExchangeSell.h"
#include "features/tooltips/controls/ToolTipControl_FromStorage.h"
#include "features/tooltips/controls/ToolTipControl_Fusion.h"
#include "features/tooltips/controls/ToolTipControl_Inventory.h"
#include "features/tooltips/controls/ToolTipControl_Orb.h"
#include "features/tooltips/controls/ToolTipControl_PrivateShop.h"
#include "features/tooltips/controls/ToolTipControl_Servant.h"
#include "features/tooltips/controls/ToolTipControl_ToStorage.h"
#include "features/tooltips/controls/ToolTipShortCut.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"

InventoryTooltipManager::InventoryTooltipManager(ToolTipShortCut& holder) : _holder(&holder) {}

InventoryTooltipManager::~InventoryTooltipManager() = default;

namespace {

// The tooltip behaviour of each screen mode; the default mode has none.
class TooltipControlMaker : public InventoryScreenMode::Visitor {
 public:
  TooltipControlMaker(ItemSingleTooltip& single, ItemDetailTwinTooltip& twin) : single_(single), twin_(twin) {}
  std::unique_ptr<ToolTipControl> made;

  // Leaves made null, which Initialize takes as an unsupported control type and logs.
  void Default(const InventoryScreenMode&) override {}
  void Inventory(const InventoryScreenMode&) override { Make<ToolTipControl_Inventory>(); }
  void PrivateShop(const InventoryScreenMode&) override { Make<ToolTipControl_PrivateShop>(); }
  void Enchant(const InventoryScreenMode&) override { Make<ToolTipControl_Enchant>(); }
  void Servant(const InventoryScreenMode&) override { Make<ToolTipControl_Servant>(); }
  void Storage(const InventoryScreenMode&) override { Make<ToolTipControl_ToStorage>(); }
  void Orb(const InventoryScreenMode&) override { Make<ToolTipControl_Orb>(); }
  void StorageLeft(const InventoryScreenMode&) override { Make<ToolTipControl_FromStorage>(); }
  void ExchangeSell(const InventoryScreenMode&) override { Make<ToolTipControl_ExchangeSell>(); }
  void Fusion(const InventoryScreenMode&) override { Make<ToolTipControl_Fusion>(); }

 private:
  template <class Control>
  void Make() {
    made = std::make_unique<Control>(single_, twin_);
  }

  ItemSingleTooltip& single_;
  ItemDetailTwinTooltip& twin_;
};

}  // namespace

std::unique_ptr<ToolTipControl> InventoryTooltipManager::Create(const InventoryScreenMode& mode,
                                                                ItemSingleTooltip& single,
                                                                ItemDetailTwinTooltip& twin) {
  TooltipControlMaker maker(single, twin);
  mode.Accept(maker);
  // made is a member, so it isn't moved out implicitly on return, and a unique_ptr can't be
  // copied.
  return std::move(maker.made);
}

// The lambdas capture nothing, so they hold no pointer to this service and look up the items face
// at each call. Those that take an item dereference it without a check, so a control must test the
// item before it calls them.
void InventoryTooltipManager::InstallCallbacks(ToolTipControl& control) {
  control.UnEquipCallback = [](const ToolTipControl::Item& item) { ItemsFace::Get().NetSendItemUnEquipRequest(*item); };
  control.EquipCallback = [](const ToolTipControl::Item& item, EquipmentMode mode) {
    ItemsFace::Get().NetSendItemEquipRequest(item->record(), static_cast<int>(mode), nullptr, nullptr);
  };
  control.ChangeToStorageCallback = [](std::int64_t id, std::int64_t count) {
    ItemsFace::Get().SendItemChangeToStorage(id, count);
  };
  control.ChangeToInvenCallback = [](std::int64_t id, std::int64_t count) {
    ItemsFace::Get().SendItemChangeToInven(id, count);
  };
  control.UseItemCallback = [](const ToolTipControl::Item& item, std::function<void(bool)> done) {
    ItemsFace::Get().NetSendUseItem(*item, std::move(done));
  };
  control.UsePackageItemCallback = [](int packageType, const ToolTipControl::Item& item, std::int64_t count) {
    ItemsFace::Get().NetSendUsePackageItem(packageType, *item, count);
  };
  // This must follow the assignments above, because it replaces the EquipCallback set there with
  // the request that equips straight from storage.
  if (_mode->equipsFromStorage) {
    control.EquipCallback = [](const ToolTipControl::Item& item, EquipmentMode mode) {
      ItemsFace::Get().NetSendItemEquipFromStorageRequest(*item, static_cast<int>(mode));
    };
  }
}

void InventoryTooltipManager::Initialize(InventoryControlType controlType) {
  if (!_holder) return;
  _mode = &InventoryScreenMode::Of(controlType);
  // An existing control is kept along with its callbacks; a new one is made only once Cleanup has
  // dropped the old one.
  if (!_tooltipControl) {
    _tooltipControl = Create(*_mode, _holder->ItemSingleTooltip, _holder->ItemDetailTwinTooltip);
    if (!_tooltipControl) {
      engine::Log::Error("Tooltips", "Unsupported control type: {}", static_cast<int>(controlType));
    } else {
      // An equip mode set before the control existed was kept in _equipMode and reaches the
      // control here.
      _tooltipControl->EquipMode = _equipMode;
      _tooltipControl->ShowType = controlType;
      InstallCallbacks(*_tooltipControl);
    }
  }
  // From here on the steps run for an unsupported type too, so ControlHideTooltip and
  // HideAllTooltips still work on the tooltips without a control.
  _itemSingleTooltip = &_holder->ItemSingleTooltip;
  _itemDetailTwinTooltip = &_holder->ItemDetailTwinTooltip;
  _itemSingleTooltip->ClearContext(true);
  _itemSingleTooltip->Hide();
}

void InventoryTooltipManager::ShowTooltip(const ToolTipControl::Item& invenItem, const ToolTipControl::Item& equippedItem,
                                          engine::Transform* parentTransform, bool isDisableButtons,
                                          const ToolTipControl::Objects* extraInsideObjects) {
  if (!invenItem || !_tooltipControl) return;
  _tooltipControl->OpenTooltip(invenItem, equippedItem, _mode->Type(), parentTransform, isDisableButtons,
                               extraInsideObjects);
}

void InventoryTooltipManager::HideTooltip() {
  if (_tooltipControl) _tooltipControl->CloseTooltip(false);
}

// Hides one tooltip: the twin if it shows, otherwise the single one. The selected slot uses Hide
// and another slot HideOnly, which leaves out the close callback: index 3 with 3 selected calls
// Hide, index 3 with 5 selected calls HideOnly. Nothing happens while a toggle is on or before
// Initialize.
void InventoryTooltipManager::ControlHideTooltip(int index, int currentSelectItemIndex, bool anyTogglesOn) {
  if (anyTogglesOn || !_itemSingleTooltip || !_itemDetailTwinTooltip) return;
  const bool same = index == currentSelectItemIndex;
  if (_itemDetailTwinTooltip->IsShow()) {
    if (same) {
      _itemDetailTwinTooltip->Hide();
    } else {
      _itemDetailTwinTooltip->HideOnly();
    }
  } else if (_itemSingleTooltip->IsShow()) {
    if (same) {
      _itemSingleTooltip->Hide();
    } else {
      _itemSingleTooltip->HideOnly();
    }
  }
}

// Hide comes first so that the close callbacks can run; CloseTooltip then deals with whatever
// still shows.
void InventoryTooltipManager::HideAllTooltips() {
  if (_itemDetailTwinTooltip) _itemDetailTwinTooltip->Hide();
  if (_itemSingleTooltip) _itemSingleTooltip->Hide();
  if (_tooltipControl) _tooltipControl->CloseTooltip(false);
}

// Like the setters below that write into the control, this drops its value when there is no
// control. It has to be called after Initialize, and again when Cleanup and a new Initialize have
// replaced the control.
void InventoryTooltipManager::SetToggleAllOffEvent(std::function<void()> action) {
  if (_tooltipControl) _tooltipControl->_setAllTogglesOffEvent = std::move(action);
}

void InventoryTooltipManager::SetOrbEquipCallback(std::function<void(UIItemTooltipEventType, std::int64_t)> action) {
  if (_tooltipControl) _tooltipControl->_onOrbEquipCallback = std::move(action);
}

void InventoryTooltipManager::SetDoDisassembleEvent(std::function<void()> action) {
  if (_tooltipControl) _tooltipControl->_onDoDisassembleEvent = std::move(action);
}

void InventoryTooltipManager::SetAttachItemCallback(std::function<bool(const ToolTipControl::Item&)> function) {
  if (_tooltipControl) _tooltipControl->_onAttachItemCallback = std::move(function);
}

void InventoryTooltipManager::SetDetachItemCallback(std::function<void(const ToolTipControl::Item&)> action) {
  if (_tooltipControl) _tooltipControl->_onDeAttachItemCallback = std::move(action);
}

void InventoryTooltipManager::SetItemLockCallback(std::function<void(std::int64_t, int)> action) {
  if (_tooltipControl) _tooltipControl->_onItemLockCallback = std::move(action);
}

void InventoryTooltipManager::SetLockDisassembleButton(bool isLock) {
  if (!_mode->isBagScreen) return;
  // The flag belongs to ToolTipControl_Inventory, so the cast picks that class out; a missing
  // control casts to null and is skipped.
  if (auto* inventory = dynamic_cast<ToolTipControl_Inventory*>(_tooltipControl.get())) {
    inventory->IsLockDisassemble = isLock;
  }
}

void InventoryTooltipManager::SetTooltipPosition(const engine::Vector3& position) {
  if (_tooltipControl) _tooltipControl->_showToolTipPosition = position;
}

void InventoryTooltipManager::SetInvenType(int invenType) {
  if (_tooltipControl) _tooltipControl->ItemInvenType = invenType;
}

// Unlike the other setters, this one also works before Initialize, since the mode is stored here
// as well and survives Cleanup.
void InventoryTooltipManager::SetInventoryEquipMode(EquipmentMode mode) {
  _equipMode = mode;
  if (_tooltipControl) _tooltipControl->EquipMode = mode;
}

// The tooltips are hidden while the pointers are still set; after the resets HideAllTooltips would
// do nothing.
void InventoryTooltipManager::Cleanup() {
  HideAllTooltips();
  _tooltipControl.reset();
  _itemSingleTooltip = nullptr;
  _itemDetailTwinTooltip = nullptr;
}

void InventoryTooltipManager::Detach() {
  _tooltipControl.reset();
  _itemSingleTooltip = nullptr;
  _itemDetailTwinTooltip = nullptr;
  // Without a holder a later Initialize does nothing, so no control can be made on tooltips that
  // are gone.
  _holder = nullptr;
}
