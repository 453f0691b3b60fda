#pragma once

#include <string_view>

// The client's animation track type of cut-scene timelines: its clips are
// animation clips, its binding an actor model's animator (or moving
// animator), matched by the track's stream name. No behaviour of its own.
class MirelAnimationTrack {
 public:
  static constexpr std::string_view kTrackType = "MirelAnimationTrack";
};
