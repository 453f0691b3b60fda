#pragma once

#include <cstdint>

// The season of a dungeon group: its status (None 0, Opened 1, Closed 2,
// Adjustment 3), the seconds left when the reply was applied and the shared
// realtime clock at that moment, the season number (0 none) and the
// player's standing in the last season.
struct SeasonData {
  int Status = 0;
  std::int64_t RemainTime = 0;
  float TimeStamp = 0;
  int Season = 0;
  int LastRank = 0;
  float LastGradeValue = 0;
  int LastGradeSeparator = 0;

  bool IsValid() const { return Season != 0; }
  void Clear() { *this = SeasonData{}; }
};
