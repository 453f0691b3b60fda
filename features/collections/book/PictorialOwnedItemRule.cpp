/*
 * Decides from a server record whether an owned copy may be registered. IsFreeCopy tests key, lock
 * and equipment; RarityOf and the housing rule build on it and add their own test of what is
 * registered.
 */
#include "features/collections/book/PictorialOwnedItemRule.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

bool PictorialOwnedItemRule::RarityAllowed(const std::vector<int>& rarities, int rarity) {
  return rarities.empty() || std::find(rarities.begin(), rarities.end(), rarity) != rarities.end();
}

bool PictorialOwnedItemRule::IsFreeCopy(const KVNF::InvenItem& record, int itemKey) {
  if (record.item().key() != itemKey || DEZExtensions::GetLockState(record) != 0) return false;
  KVNFCopyClass::InvenItem item;
  item.CopyEx(record);
  if (!item.equipped()) return true;
  const auto row = GameItemData::Find(itemKey);
  // With 3 in the stack and 1 equipped, 1 < 3 leaves a free copy; with all 3 equipped none is
  // left.
  return row && row->stackMax >= 2 && record.equipped_count() < item.Count();
}

bool PictorialOwnedItemRule::IsHousingRegistrable(const KVNF::InvenItem& record, int itemKey, std::int32_t registered) {
  return registered == 0 && IsFreeCopy(record, itemKey);
}

int PictorialOwnedItemRule::RarityOf(const KVNF::InvenItem& record, int itemKey, std::int32_t registered) {
  if (!IsFreeCopy(record, itemKey)) return -1;
  KVNFCopyClass::InvenItem item;
  item.CopyEx(record);
  const int rarity = item.rarity();
  // Rarity 3 tests bit 8, so a registered value of 8 refuses it. The limit of 30 keeps the shift
  // within a positive int.
  if (rarity < 0 || rarity > 30 || (registered & (1 << rarity)) != 0) return -1;
  return rarity;
}
