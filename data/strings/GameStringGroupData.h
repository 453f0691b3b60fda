#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameStringGroupDataFields.h"

// A loading-screen guide; the loading screen numbers its guides 1 to GetCount().
class GameStringGroupData : public GameStringGroupDataFields {
 public:
  // The class's one shared row: every successful Find overwrites it.
  static std::shared_ptr<GameStringGroupData> SingleData;

  // The shared row filled with the guide `id`; null when there is none (the
  // shared row then keeps the previous guide).
  static std::shared_ptr<GameStringGroupData> Find(std::int32_t id);
  static std::int32_t GetCount();
};
