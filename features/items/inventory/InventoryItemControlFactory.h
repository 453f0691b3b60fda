#pragma once

#include <memory>

#include "features/items/inventory/IInventoryItemControl.h"
#include "services/InventoryControlType.h"

// The item click control of each screen's grid, the tap behaviour of the
// control type's screen mode: one shared instance per mode (the servant
// screen uses a second enchant control), made on first use and kept for
// the run; the default mode (and types without a mode) get a new inventory
// control on every call.
class InventoryItemControlFactory {
 public:
  static std::shared_ptr<IInventoryItemControl> Get(InventoryControlType controlType);
};
