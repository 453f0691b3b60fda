#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameStorageSlotDataFields.h"

// One step of the slot count of an inventory, with the price of reaching
// it. Every lookup gives a new row.
class GameStorageSlotData : public GameStorageSlotDataFields {
 public:
  // The step of the inventory with exactly that slot count; null when none.
  static std::shared_ptr<GameStorageSlotData> FindBySlotCount(std::int32_t dataStoreLoc, std::int32_t slotCount);
  // The step with the next larger slot count (the next purchase); null at
  // the last step.
  static std::shared_ptr<GameStorageSlotData> FindNextBySlotCount(std::int32_t dataStoreLoc,
                                                                  std::int32_t curslotCount);
  // The step with the largest slot count; null when the inventory has none.
  static std::shared_ptr<GameStorageSlotData> GetMaxSlotData(std::int32_t dataStoreLoc);
  // The slotCount of GetMaxSlotData; -1 when there is no step.
  static std::int32_t GetSlotMaxCount(std::int32_t dataStoreLoc);
};
