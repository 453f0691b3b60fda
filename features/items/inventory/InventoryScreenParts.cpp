#include "features/items/inventory/InventoryScreenParts.h"

engine::Transform* InventoryScreenParts::TooltipParent() { return nullptr; }

std::vector<engine::SceneObject*> InventoryScreenParts::TooltipInsideObjects() { return {}; }

UIInvenItem* InventoryScreenParts::ShownIcon(std::int64_t /*itemId*/) { return nullptr; }
