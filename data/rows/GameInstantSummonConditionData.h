#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/GameInstantSummonConditionDataFields.h"

// One condition on summons that the maze's combat summon panel lists, with
// its condition and description texts, each built once per row object.
class GameInstantSummonConditionData : public GameInstantSummonConditionDataFields {
 public:
  using Ptr = std::shared_ptr<GameInstantSummonConditionData>;

  static Ptr SingleData;

  static Ptr FindSingle(std::int32_t key);
  static Ptr Find(std::int32_t key);

  // The localised name of the condition's weapon, element or ethnic group;
  // "" for other kinds.
  const std::string& GetConditionText() const;
  // The localised description format filled by the condition's kind.
  const std::string& GetDescText() const;

 private:
  mutable std::optional<std::string> _conditionText;
  mutable std::optional<std::string> _descText;
};
