#pragma once

#include "features/items/inventory/StorageItemControl.h"

// The item click control of the storage screen's storage side: as the bag
// side, its moves going to the storage side's event entry.
class StorageLeftItemControl : public StorageItemControl {
};
