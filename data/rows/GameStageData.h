#pragma once

#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameStageDataFields.h"

// One stage (map piece) of "worldmap2.db" and its continent.
class GameStageData : public GameStageDataFields {
 public:
  using Ptr = std::shared_ptr<GameStageData>;
  using List = std::vector<Ptr>;

  static Ptr SingleData;

  // The shared row, or null; the next call overwrites what it returned.
  static Ptr GetDataByStageKey(const NullableString& stageKey);
  // New rows in store order; never null.
  static List GetListByContinentKey(const NullableString& key);
  static List FindAll();
};
