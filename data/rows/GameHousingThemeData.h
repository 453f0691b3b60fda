#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameHousingThemeDataFields.h"

// One theme of the private land's placeable objects.
class GameHousingThemeData : public GameHousingThemeDataFields {
 public:
  using Ptr = std::shared_ptr<GameHousingThemeData>;

  // New rows of every theme in store order; never null.
  static std::vector<Ptr> FindAll();
};
