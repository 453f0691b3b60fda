#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillEmitterActDataFields.h"

class GameSkillData;

// A projectile of a skill; rows are found by key or by act group and element.
class GameSkillEmitterActData : public GameSkillEmitterActDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillEmitterActData>;

  static SharedRow<GameSkillEmitterActData> SingleData;

  static Ptr Find(std::int32_t key);
  static Ptr Find_Single(std::int32_t key);
  static Ptr Find(std::int32_t ActGroupKey, const NullableString& Attribute);
  static Ptr Find_Single(std::int32_t ActGroupKey, const NullableString& Attribute);

  // The element name of an element number: 1 "fire", 2 "water", 3 "wind",
  // 4 "light", 5 "dark", any other "none".
  static const char* GetAttributeName(std::int32_t element);
  // The emitter rows of a skill for a user of `element`: one per act group of
  // skilEmitterKeyGArray (the group's row of that element) when the skill has
  // groups, else one per key of skilEmitterKeyArray. False, with `out`
  // emptied, when any of them has no row.
  static bool TryGather(const GameSkillData& skill, std::int32_t element, std::vector<Ptr>& out);
};
