#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameHousingLevelDataFields.h"

// One land level of the private land: experience, conditions and limits.
class GameHousingLevelData : public GameHousingLevelDataFields {
 public:
  using Ptr = std::shared_ptr<GameHousingLevelData>;

  static Ptr SingleData;

  static Ptr GetByLevel(std::int32_t level);
  static Ptr GetByLevel_Single(std::int32_t level);
  // The highest land level; asked of the store until it answers above 0,
  // then kept.
  static std::int32_t MaxLevel();

  // The cached highest level; 0 until the store answers above 0.
  static std::int32_t _maxLevel;
};
