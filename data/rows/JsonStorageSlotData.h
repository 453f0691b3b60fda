#pragma once

#include <cstdint>

#include "data/store/GameData.h"

// The text (JSON) form of a slot step. Nothing in the client reads or
// writes it yet.
class JsonStorageSlotData : public GameData<JsonStorageSlotData> {
 public:
  std::int32_t id = 0;
  std::int32_t dataStoreLoc = 0;
  std::int32_t storageLv = 0;
  std::int32_t slotCount = 0;
  std::int32_t coinType = 0;
  std::int32_t coinAmount = 0;
};
