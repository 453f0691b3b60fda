#pragma once

#include <vector>

// Staggers a new floating text against the listed ones it qualifies with:
// texts made in one burst show 0.02 s apart, each 0.02 s after the latest.
class FloatingTextStagger {
 public:
  static constexpr float kGap = 0.02f;

  // `Entry` has showDuration, hideDuration and play_time_stamp;
  // `qualifies(listed)` picks the entries that count.
  template <typename Entry, typename Qualifies>
  static void Apply(Entry& entry, const std::vector<Entry>& listed, float now, Qualifies qualifies) {
    float best = 10.0f;
    bool found = false;
    for (const Entry& other : listed) {
      if (!qualifies(other)) continue;
      const float difference = now - other.play_time_stamp;
      if (difference < kGap && difference < best) {
        best = difference;
        found = true;
      }
    }
    if (!found) {
      entry.play_time_stamp = now;
      return;
    }
    const float shift = kGap - best;
    entry.showDuration += shift;
    entry.hideDuration += shift;
    entry.play_time_stamp = now + shift;
  }
};
