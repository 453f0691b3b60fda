#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/RowTypes.h"
#include "data/tables/GamePictorialItemRegistRarityDataFields.h"

// For an item, the rarities with which it can be registered in the book.
class GamePictorialItemRegistRarityData : public GamePictorialItemRegistRarityDataFields {
 public:
  using Ptr = std::shared_ptr<GamePictorialItemRegistRarityData>;
  using List = std::vector<Ptr>;

  // Into the caller's row: true on a hit, the row untouched on a miss.
  static bool Find(std::int32_t table_key, Ptr& result);
  // Appends new rows of the book group to `results`; always true.
  static bool FindAll(std::int32_t group_key, List& results);

  // The row's registrable rarities: made empty on first use and, while
  // empty, filled once with the values of rank_slot_array in order; the same
  // list afterwards. Never none.
  const record::Array<std::int32_t>& RegistableRarityList() const;
  // A read into this row hands it the stored list: the row's list becomes
  // those values; a stored none leaves the row's list as it is.
  void ReadRegistableRarityList(record::Array<std::int32_t> stored);

 private:
  mutable record::Array<std::int32_t> registableRarityList_;
};
