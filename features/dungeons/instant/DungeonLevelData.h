#pragma once

#include <cstdint>

// The player's state in one dungeon (one difficulty level) of a dungeon
// group, as the last menu list reply gave it. Copied by value.
struct DungeonLevelData {
  int DungeonGroup = 0;
  int DungeonID = 0;
  int DungeonLevel = 0;
  int IsClosed = 0;
  bool IsClear = false;
  int IsRewardReceived = 0;
  int RewardState = 0;
  std::int64_t LastOpenEventTime = 0;
  float TimeStamp = 0;

  DungeonLevelData& Copy(const DungeonLevelData& other) {
    *this = other;
    return *this;
  }
  // Every field but the time stamp back to 0.
  void Clear() {
    const float stamp = TimeStamp;
    *this = DungeonLevelData{};
    TimeStamp = stamp;
  }
};
