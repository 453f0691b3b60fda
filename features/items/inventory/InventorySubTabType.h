#pragma once

#include "services/InventorySubTabType.h"
