#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameSmStoneSkinDataFields.h"

// A skin that a servant (its actor key is the row's key) can wear.
class GameSmStoneSkinData : public GameSmStoneSkinDataFields {
 public:
  using Ptr = std::shared_ptr<GameSmStoneSkinData>;
  using List = std::vector<Ptr>;

  static constexpr std::size_t kListCapacity = 180;

  // Every row, new rows in store order; nothing is kept.
  static List FindAll();
};
