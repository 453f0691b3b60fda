#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameStorageSlotData.h"

// A list of slot steps for the text form. Nothing in the client reads or
// writes it yet.
class GameStorageSlotDataList {
 public:
  std::vector<std::shared_ptr<GameStorageSlotData>> storageSlot;
};
