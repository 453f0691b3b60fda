#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameDailyFreePopupDataFields.h"

// The day labels and day rewards of a daily-free offer, by the offer's
// first daily-free group (entry i of each array is day i).
class GameDailyFreePopupData : public GameDailyFreePopupDataFields {
 public:
  static std::shared_ptr<GameDailyFreePopupData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameDailyFreePopupData> Find(std::int32_t key);
  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameDailyFreePopupData> FindSingle(std::int32_t key);
};
