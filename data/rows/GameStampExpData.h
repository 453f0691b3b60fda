#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameStampExpDataFields.h"

// The experience that a stamp needs per level; rows in ascending level
// without gaps, read by position.
class GameStampExpData : public GameStampExpDataFields {
 public:
  using Ptr = std::shared_ptr<GameStampExpData>;
  using List = std::vector<Ptr>;

  static List FindAll();
};
