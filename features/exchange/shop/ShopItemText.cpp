/*
 * Formats item names and amounts as strings for display, with ColoredName building on Name, so an
 * item without a row gives an empty name inside the colour tags.
 */
#include "features/exchange/shop/ShopItemText.h"

#include <cstdio>

#include "data/rows/GameItemData.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

std::string ShopItemText::Name(std::int32_t itemKey) {
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(itemKey);
  return row ? StringsFace::Text(row->GetItemNameKey()) : std::string();
}

std::string ShopItemText::ColoredName(const KVNFCopyClass::InvenItem& item) {
  // Eight hex digits and the terminating zero, which is exactly what %08X writes for a 32-bit
  // value.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(MirelUtil::ToHex(MirelUtil::GetGradeColor(item.rarity()))));
  return CompositeFormat::Format("<color=#{0}>{1}</color>", {std::string(hex), Name(item.Key())});
}

std::string ShopItemText::Amount(std::int64_t value) { return CompositeFormat::Format("{0:#,0}", {value}); }
