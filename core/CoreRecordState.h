#pragma once

#include "net/session/model/SessionCoreService.h"

// What the record helpers read of the core: the character id text of
// MirelHelper and the selected dimension of MirelDimensionManager (0 and
// slot group 0 while no dimension is known).
class CoreRecordState : public SessionCoreService {
 public:
  std::string characterIdText() override;
  std::int32_t GetSelectedDimensionKey() override;
  std::int32_t GetSelectedDimensionStartSlotIndex() override;
};
