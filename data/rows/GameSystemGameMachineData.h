#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameSystemGameMachineDataFields.h"

// The settings of one kind of game machine on private land (its UI type and
// bet limit), read by the structure's setting key.
class GameSystemGameMachineData : public GameSystemGameMachineDataFields {
 public:
  using Ptr = std::shared_ptr<GameSystemGameMachineData>;

  static Ptr SingleData;

  // The shared row, or null; the next call overwrites what it returned.
  static Ptr Find_Single(std::int32_t key);
};
