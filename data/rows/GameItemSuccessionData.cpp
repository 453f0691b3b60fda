/*
 * Finds the option succession rule by a hash of sort, type and tier, and judges whether a giving
 * and a receiving item satisfy it. The row's tier and enchant level checks both go through
 * IsAllowed, each with its own rule name and least value.
 */
#include "data/rows/GameItemSuccessionData.h"

#include <fmt/format.h>

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

namespace {

// Sort "weapon", type "sword" and tier 3 hash the text "weapon_sword_3".
std::int32_t RuleKey(const NullableString& sort, const NullableString& itemType, std::int32_t tier) {
  return RowKeys::Hash(fmt::format("{0}_{1}_{2}", sort.str(), itemType.str(), tier));
}

}  // namespace

std::shared_ptr<GameItemSuccessionData> GameItemSuccessionData::SingleData =
    std::make_shared<GameItemSuccessionData>();

std::shared_ptr<GameItemSuccessionData> GameItemSuccessionData::Find(const NullableString& sort,
                                                                     const NullableString& itemType,
                                                                     std::int32_t tier) {
  const std::int32_t key = RuleKey(sort, itemType, tier);
  return RowLookup::NewRow<GameItemSuccessionData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameItemSuccessionData> GameItemSuccessionData::FindSingle(const NullableString& sort,
                                                                           const NullableString& itemType,
                                                                           std::int32_t tier) {
  const std::int32_t key = RuleKey(sort, itemType, tier);
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

// The order of the tests matters: the missing values are dealt with first, so the comparisons
// below can read both. With least 3, source 5 and target 4, "more" and "both_more" allow the pair,
// while "below" and "same" refuse it.
bool GameItemSuccessionData::IsAllowed(const NullableString& rule, std::int32_t least,
                                       std::optional<std::int32_t> source, std::optional<std::int32_t> target) {
  if (rule == "all") return true;
  if (!source) return false;
  // Until a target is chosen the rule's name plays no part here: with least 3, a source of 3
  // passes and 2 does not.
  if (!target) return *source >= least;
  if (rule == "more") return *target >= least && *source >= *target;
  if (rule == "below") return *target >= least && *target >= *source;
  if (rule == "same") return *source == *target;
  if (rule == "both_more") return *source >= least && *target >= least;
  return false;
}

bool GameItemSuccessionData::IsTierAllowed(std::optional<std::int32_t> source,
                                           std::optional<std::int32_t> target) const {
  // Here tier is the row's own field, the least value of the rule, and not the tier of either
  // item.
  return IsAllowed(parts_tier, tier, source, target);
}

bool GameItemSuccessionData::IsEnchantLevelAllowed(std::optional<std::int32_t> source,
                                                   std::optional<std::int32_t> target) const {
  return IsAllowed(parts_eLv, eLv, source, target);
}
