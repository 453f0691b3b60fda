#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GamePictorialGroupDataFields.h"

// One group of the pictorial book, under a category, a tab and two sort
// levels. Every _Single lookup fills the same shared row. When several rows
// match, the store answers with the first in table order.
class GamePictorialGroupData : public GamePictorialGroupDataFields {
 public:
  using Ptr = std::shared_ptr<GamePictorialGroupData>;
  using List = std::vector<Ptr>;

  static constexpr std::size_t kListCapacity = 150;

  static Ptr SingleData;

  static Ptr FindGroupKey_Single(std::int32_t group_key);
  static Ptr FindByTab_Single(const NullableString& tabName);
  static Ptr FindSort1_Single(const NullableString& sort_1_string);
  static Ptr FindSort2_Single(const NullableString& sort_2_string);
  static Ptr FindTabSort_Single(const NullableString& tab, const NullableString& sort_1_string);
  static Ptr FindTabSort1Sort2_Single(const NullableString& tab, const NullableString& sort1,
                                      const NullableString& sort2);
  // New rows, null on a miss.
  static Ptr FindGroupKey(std::int32_t group_key);
  static Ptr FindByTab(const NullableString& tabName);
  static Ptr FindSort1(const NullableString& sort_1_string);
  // New rows of every group in store order; never null.
  static List FindAll();
};
