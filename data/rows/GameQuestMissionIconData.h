#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameQuestMissionIconDataFields.h"

// The quest and mission icons of one mission number.
class GameQuestMissionIconData : public GameQuestMissionIconDataFields {
 public:
  using Ptr = std::shared_ptr<GameQuestMissionIconData>;

  static constexpr std::size_t kListCapacity = 150;

  // New rows in store order; never null.
  static std::vector<Ptr> FindAll();
};
