/*
 * Gives a three-way order of two markers, settling nulls before it reads item_pos.
 */
#include "ui/hud/field/NaviItemOrder.h"

#include "ui/hud/field/UILocationItem.h"

int NaviItemOrder::Compare(const UILocationItem* a, const UILocationItem* b) {
  // Two nulls are equal; with only b null the result is 1.
  if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
  if (a->item_pos.x < b->item_pos.x) return -1;
  return a->item_pos.x > b->item_pos.x ? 1 : 0;
}
