/*
 * Fills an item's static data from its table row, with missing columns left as empty lists.
 */
#include "features/exchange/exchange/model/ItemData.h"

#include "data/rows/GameExchangeItemData.h"

void ItemData::CopyFrom(const GameExchangeItemData* row) {
  // Without this, a reused object would append to its old itemTypes.
  Clear();
  if (!row) return;
  key = row->key;
  name = row->name.str();
  order = row->order_index;
  tier = row->tier;
  if (row->category_item_types) {
    for (const NullableString& type : *row->category_item_types) itemTypes.push_back(type.str());
  }
  if (row->display_rarity) display_rarity = *row->display_rarity;
  display_max_enchant_lv = row->display_enchant_max_lv;
}
