/*
 * Finds the row of an enchant step by a text key built from its four values. Both lookups build
 * the key the same way and differ only in whether the row is the shared one or a new one.
 */
#include "data/rows/GameItemEnchantData.h"

#include <string>

#include <fmt/format.h>

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

namespace {

// The key puts the rarity name before the level, although the parameters come the other way round:
// "weapon", 3, 5 and the code of "magic" give "weapon_3_magic_5".
NullableString StepKey(const NullableString& sort, std::int32_t tier, std::int32_t elv, std::int32_t rarity) {
  return NullableString(fmt::format("{0}_{1}_{2}_{3}", sort.str(), tier, RowKeys::RarityName(rarity), elv));
}

}  // namespace

std::shared_ptr<GameItemEnchantData> GameItemEnchantData::SingleData = std::make_shared<GameItemEnchantData>();

std::shared_ptr<GameItemEnchantData> GameItemEnchantData::FindSingle(const NullableString& sort, std::int32_t tier,
                                                                     std::int32_t elv, std::int32_t rarity) {
  const NullableString key = StepKey(sort, tier, elv, rarity);
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameItemEnchantData> GameItemEnchantData::Find(const NullableString& sort, std::int32_t tier,
                                                               std::int32_t elv, std::int32_t rarity) {
  const NullableString key = StepKey(sort, tier, elv, rarity);
  return RowLookup::NewRow<GameItemEnchantData>([&](auto& r) { return GameDB::Find(key, r); });
}
