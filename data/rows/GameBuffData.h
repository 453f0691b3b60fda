#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/tables/GameBuffDataFields.h"

// A buff of "buffBase2.db". Every row read is kept in CacheBuffData, so all
// callers of a key share one object. The two comma lists
// (buffTypeGroupValue, buffEndConditionValue: integers, each followed by a
// comma) are read entry by entry through names: "buffTypeGroupValue1" ..
// "buffTypeGroupValue13" and "buffEndCondition01Value01" ..
// "buffEndCondition02Value03".
class GameBuffData : public GameBuffDataFields {
 public:
  using Ptr = std::shared_ptr<GameBuffData>;

  static constexpr std::size_t kGroupNames = 13;
  static constexpr std::size_t kEndConditionNames = 6;

  static std::unordered_map<std::int32_t, Ptr> CacheBuffData;
  // Legacy hashes of the entry names, by entry index.
  static const std::array<std::int32_t, kGroupNames> buffTypeGroupValueHashs;
  static const std::array<std::int32_t, kEndConditionNames> buffEndConditionValueHashs;

  // The cached row, else the row read from the store and cached; null for
  // a key without a row (asked again next time).
  static Ptr Find(std::int32_t key);
  static void ClearCaches() { CacheBuffData.clear(); }

  // The entry of the list that `value` names; false with 0 for a name that
  // is none of the list's names, an entry past the list, or a list that is
  // absent or holds something other than integers.
  bool GetBuffTypeGroupValue(std::string_view value, std::int32_t& outValue) const;
  bool GetBuffEndConditionValue(std::string_view value, std::int32_t& outValue) const;

 private:
  template <std::size_t N>
  static bool ListEntry(const std::array<std::int32_t, N>& hashes, const NullableString& text,
                        std::optional<std::vector<std::int32_t>>& parsed, std::string_view value,
                        std::int32_t& outValue);

  // Parsed once per row object; never touched by decoding.
  mutable std::optional<std::vector<std::int32_t>> buffTypeGroupValueArray;
  mutable std::optional<std::vector<std::int32_t>> buffEndConditionArray;
};
