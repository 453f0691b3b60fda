#pragma once

// The inventory sub-tabs whose notice marks the HUD keeps.
#include "services/InventorySubTabType.h"
