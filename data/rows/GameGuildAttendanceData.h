#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/tables/GameGuildAttendanceDataFields.h"

// The guild attendance reward tiers and their reward keys, preloaded.
class GameGuildAttendanceData : public GameGuildAttendanceDataFields {
 public:
  using ConstList = RowCache<GameGuildAttendanceData>::List;

  static RowCache<GameGuildAttendanceData> Cached;
  // attendanceRewardKey of each tier, in tier order (a shared key once per tier).
  static std::vector<std::int32_t> KeyList;

  static void ReadAll();
  static const ConstList& GetCache() { return Cached.Rows(); }
  static const std::vector<std::int32_t>& GetGuildAttRewardKeyList() { return KeyList; }
};
