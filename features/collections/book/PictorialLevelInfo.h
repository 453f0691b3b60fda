#pragma once

#include <cstdint>

// The pictorial book's level with its experience and the experience of the
// next level; all 0 until the server first tells them.
class PictorialLevelInfo {
 public:
  PictorialLevelInfo() = default;
  PictorialLevelInfo(std::int32_t level, std::int32_t exp, std::int32_t maxExp) { SetData(level, exp, maxExp); }

  void SetData(std::int32_t level, std::int32_t exp, std::int32_t maxExp) {
    Level = level;
    Exp = exp;
    MaxExp = maxExp;
  }

  std::int32_t Level = 0;
  std::int32_t Exp = 0;
  std::int32_t MaxExp = 0;
};
