#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/store/NullableString.h"
#include "data/tables/GameItemSuccessionDataFields.h"

// The option succession rule of an item sort, type and tier, under the hash
// of "<sort>_<itemType>_<tier>".
class GameItemSuccessionData : public GameItemSuccessionDataFields {
 public:
  static std::shared_ptr<GameItemSuccessionData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameItemSuccessionData> Find(const NullableString& sort, const NullableString& itemType,
                                                      std::int32_t tier);
  // The shared row, overwritten by the next call; null on a miss.
  static std::shared_ptr<GameItemSuccessionData> FindSingle(const NullableString& sort,
                                                            const NullableString& itemType, std::int32_t tier);

  // Whether a rule ("all", "more", "below", "same", "both_more") with its
  // least value allows a giving item with value `source` and, once chosen,
  // a receiving item with value `target` (none: not given yet). "all"
  // always allows; without a source nothing else does; a source alone needs
  // at least the least value; with both, "more" wants target >= least and
  // source >= target, "below" target >= least and target >= source, "same"
  // equal values, "both_more" both >= least; any other rule refuses.
  static bool IsAllowed(const NullableString& rule, std::int32_t least, std::optional<std::int32_t> source,
                        std::optional<std::int32_t> target);
  // The tier rule (parts_tier against tier) and the enchant level rule
  // (parts_eLv against eLv) of this row.
  bool IsTierAllowed(std::optional<std::int32_t> source, std::optional<std::int32_t> target) const;
  bool IsEnchantLevelAllowed(std::optional<std::int32_t> source, std::optional<std::int32_t> target) const;
};
