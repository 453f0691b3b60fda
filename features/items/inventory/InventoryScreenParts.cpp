#include "features/items/inventory/InventoryScreenParts.h"

engine::Transform* InventoryScreenParts::TooltipParent() { return nullptr; }

std::vector<engine::SceneObject*> InventoryScreenParts::TooltipInsideObjects() { return {}; }
