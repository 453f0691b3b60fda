#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameCosmeticGroupDataFields.h"

// An entry (item) of a cosmetic group, by sort.
class GameCosmeticGroupData : public GameCosmeticGroupDataFields {
 public:
  using List = std::vector<std::shared_ptr<GameCosmeticGroupData>>;

  // Append the entries of a group, or of a group and sort, to `results`
  // (made when it is none; a list given is not emptied first); always true.
  static bool FindAll(std::int32_t groupKey, std::optional<List>& results);
  static bool FindAll(std::int32_t groupKey, const NullableString& sort, std::optional<List>& results);
};
