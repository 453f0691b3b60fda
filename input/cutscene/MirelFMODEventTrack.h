#pragma once

#include <string_view>

namespace engine {
struct TimelineTrack;
}

// The settings of a cut scene's sound track (its type "MirelFMODEventTrack"):
// a boss-clear sound track plays only with at least `conditionValue_Int`
// players in the boss challenge's clear list. Its event clips carry them.
class MirelFMODEventTrack {
 public:
  static constexpr std::string_view kTrackType = "MirelFMODEventTrack";
  // conditionType values.
  static constexpr int NONE = 0;
  static constexpr int BOSS_CLEAR_SOUND = 1;

  int conditionType = NONE;
  int conditionValue_Int = 0;

  // The settings of a sound track (from its first event clip); none for a
  // track of another type or without event clips.
  static const MirelFMODEventTrack* Of(const engine::TimelineTrack& track);
};
