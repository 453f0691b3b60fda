#pragma once

#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameMissionInfoFields.h"

// One mission of a quest. A quest has one row per mission, all under its id.
class GameMissionInfo : public GameMissionInfoFields {
 public:
  using Ptr = std::shared_ptr<GameMissionInfo>;
  using List = std::vector<Ptr>;

  static constexpr std::size_t kAllCapacity = 3000;
  static constexpr std::size_t kQuestCapacity = 20;

  // The shared mission list that FindAll_Array fills; it keeps the rows of
  // the last call.
  static List SingleData;

  // A new row of one mission of the quest, or null.
  static Ptr Find(const NullableString& quest_id);
  // New rows in store order; never null.
  static List FindAll();
  static List FindAll(const NullableString& quest_id);
  // The missions of the quest as a new array (a copy of the shared list).
  static List FindAll_Array(const NullableString& quest_id);
};
