/*
 * Opens the inventory at tab index 1, counted from zero.
 */
#include "ui/hud/notice/InventoryPurchaseableAlarmControl.h"

#include "services/ItemsFace.h"

void InventoryPurchaseableAlarmControl::Excute() { ItemsFace::Get().OpenInventoryOnTab(kPurchaseableTab); }
