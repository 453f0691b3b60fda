#pragma once

#include <array>
#include <vector>

#include "util/Default.h"

// The caps that keep the frame rate: how many effects, other actors'
// sounds and easing tweens may be counted at one time. Each counted item
// stays counted for its hide time on the shared real-time clock and is
// forgotten by the first ManualUpdate after it. Callers ask IsCanLimit
// before they Add. Main thread only.
class MirelLimitCount : public Default<MirelLimitCount> {
 public:
  static constexpr int TYPE_EFFECT = 0, TYPE_SOUND = 1, TYPE_EASING = 2, TYPE_MAX = 3;
  static constexpr int MAX_SHOW_EFFECT_COUNT = 25, MAX_SOUND_COUNT = 30, MAX_EASING_COUNT = 1000;
  // The hide time of an item added with none.
  static constexpr float DEFAULT_HIDE_TIME = 3.0f;

  struct LimitItem {
    int limit_type = 0;
    float startUpTime = 0.0f;
    float hideTime = 0.0f;
  };

  // Makes sure the count tables exist (the field scene's start).
  void Init();
  // Every count to 0, no item kept (the field scene's end).
  void Clear();
  // True while the type's count is below its maximum; false for a type
  // that is not a cap.
  bool IsCanLimit(int limit_type) const;
  // Counts one item of the type for `hideTime` seconds (3 when exactly 0).
  // A type that is not a cap is ignored.
  void Add(int limit_type, float hideTime);
  // Forgets the items whose hide time has passed.
  void ManualUpdate();

  int Count(int limit_type) const;
  const std::vector<LimitItem>& Items() const { return _limitItems; }

 private:
  static bool IsType(int limit_type) { return limit_type >= 0 && limit_type < TYPE_MAX; }

  std::array<int, TYPE_MAX> _limitCount{};
  static constexpr std::array<int, TYPE_MAX> _maxLimitCount{MAX_SHOW_EFFECT_COUNT, MAX_SOUND_COUNT, MAX_EASING_COUNT};
  std::vector<LimitItem> _limitItems;
};
