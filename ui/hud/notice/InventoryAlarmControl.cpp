/*
 * Opens the inventory by a direct call to the items face.
 */
#include "ui/hud/notice/InventoryAlarmControl.h"

#include "services/ItemsFace.h"

void InventoryAlarmControl::Excute() { ItemsFace::Get().OpenInventory(); }
