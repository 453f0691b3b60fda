#pragma once

#include <memory>
#include <vector>

#include "data/tables/GamelvUpNeedExpPocketMonDataFields.h"

// The experience that a servant needs per level; the rows come in ascending
// level without gaps, so callers read them by position.
class GamelvUpNeedExpPocketMonData : public GamelvUpNeedExpPocketMonDataFields {
 public:
  using Ptr = std::shared_ptr<GamelvUpNeedExpPocketMonData>;
  using List = std::vector<Ptr>;

  static constexpr std::size_t kListCapacity = 100;

  // Every row, new rows in store order.
  static List FindAll();
};
