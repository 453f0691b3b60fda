#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameActorGroupIDFields.h"

// A named group of actors (groupName is the text key of its name).
class GameActorGroupID : public GameActorGroupIDFields {
 public:
  using Ptr = std::shared_ptr<GameActorGroupID>;

  // Decodes into `row` (a null one gets a new row; left as it was on a miss).
  static bool Find(std::int32_t key, Ptr& row);
  static Ptr Find(std::int32_t key);
};
