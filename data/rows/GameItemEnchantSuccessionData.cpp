/*
 * Finds the succession rule for a sort, type, tier and enchant level by the hash of those four
 * values. Both lookups take their key from the same helper, so they cannot drift apart in its
 * format; one fills the shared row and the other a new one.
 */
#include "data/rows/GameItemEnchantSuccessionData.h"

#include <fmt/format.h>

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

namespace {

// Sort "weapon", type "sword", tier 3 and level 7 hash the text "weapon_sword_3_7". A change to
// the order or the separators would change the hash, and stored keys made from the old text would
// no longer match.
std::int32_t RuleKey(const NullableString& sort, const NullableString& itemType, std::int32_t tier,
                     std::int32_t enchantLv) {
  return RowKeys::Hash(fmt::format("{0}_{1}_{2}_{3}", sort.str(), itemType.str(), tier, enchantLv));
}

}  // namespace

std::shared_ptr<GameItemEnchantSuccessionData> GameItemEnchantSuccessionData::SingleData =
    std::make_shared<GameItemEnchantSuccessionData>();

std::shared_ptr<GameItemEnchantSuccessionData> GameItemEnchantSuccessionData::Find(const NullableString& sort,
                                                                                   const NullableString& itemType,
                                                                                   std::int32_t tier,
                                                                                   std::int32_t enchantLv) {
  const std::int32_t key = RuleKey(sort, itemType, tier, enchantLv);
  return RowLookup::NewRow<GameItemEnchantSuccessionData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameItemEnchantSuccessionData> GameItemEnchantSuccessionData::FindSingle(
    const NullableString& sort, const NullableString& itemType, std::int32_t tier, std::int32_t enchantLv) {
  const std::int32_t key = RuleKey(sort, itemType, tier, enchantLv);
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}
