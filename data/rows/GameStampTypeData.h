/*
 * Declares the stamp kind row and its store lookups.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/SharedRow.h"
#include "data/tables/GameStampTypeDataFields.h"

// A stamp kind.
class GameStampTypeData : public GameStampTypeDataFields {
 public:
  using Ptr = std::shared_ptr<GameStampTypeData>;
  using List = std::vector<Ptr>;

  static SharedRow<GameStampTypeData> SingleData;

  static Ptr Find(std::int32_t stampType);
  // Goes through SingleData; use Find for a row that must outlive the next shared lookup.
  static Ptr Find_Single(std::int32_t stampType);
  static List FindAll();
};
