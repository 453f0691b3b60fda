/*
 * Reads the core's statics afresh at each call and keeps no copy, so a changed selection shows on
 * the next read.
 */
#include "core/CoreRecordState.h"

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"

std::string CoreRecordState::characterIdText() { return MirelHelper::characterIdText; }

std::int32_t CoreRecordState::GetSelectedDimensionKey() {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  return dimensions ? dimensions->GetSelectedDimensionKey() : 0;
}

std::int32_t CoreRecordState::GetSelectedDimensionStartSlotIndex() {
  MirelDimensionManager* dimensions = MirelDimensionManager::Instance();
  const DimensionData* selected = dimensions ? dimensions->GetSelectedDimensionData() : nullptr;
  // A selected dimension without a static data row yields its own -1 here, not 0.
  return selected ? selected->startSlotIndex : 0;
}
