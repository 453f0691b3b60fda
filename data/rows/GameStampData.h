#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameStampDataFields.h"

// A step of a stamp skill of a stamp kind, with the stamp level that unlocks it.
class GameStampData : public GameStampDataFields {
 public:
  using Ptr = std::shared_ptr<GameStampData>;
  using List = std::vector<Ptr>;

  static Ptr Find(std::int32_t stampType, std::int32_t stampSkill, std::int32_t stampStep);
  // The step of the skill that becomes available at stamp level nextStepCondiLv.
  static Ptr FindNextLv(std::int32_t stampType, std::int32_t stampSkill, std::int32_t nextStepCondiLv);
  // The first step of the skill above stampStep (the lowest such step).
  static Ptr Find_StepGt(std::int32_t stampType, std::int32_t stampStep, std::int32_t stampSkill);
  static List FindAll(std::int32_t stampType, std::int32_t stampStep);
  static List FindAll();
};
