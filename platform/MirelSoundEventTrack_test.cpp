/*
 * Runs a table of cases against ApplyBossClear with a required count of 4, then compares the
 * track's mute flag with the expected one.
 */
#include "platform/MirelSoundEventTrack.h"

#include <gtest/gtest.h>

namespace {

TEST(MirelSoundEventTrackTest, ABossClearTrackIsHeardOnlyWithEnoughClearsWhileTheBossHudIsOpen) {
  struct Case {
    MirelSoundEventTrack::SOUNDEVENT_TRACK_CONDITION_TYPE type;
    bool hudOpen;
    int cleared;
    bool authoredMute;
    bool muted;
  };
  using T = MirelSoundEventTrack;
  // With the HUD open, 3 clears mute a track authored unmuted, and 4 or 6 unmute one authored
  // muted. With the HUD closed, or with type NONE, the authored flag stays.
  for (const Case& c : {Case{T::BOSS_CLEAR_SOUND, true, 3, false, true}, Case{T::BOSS_CLEAR_SOUND, true, 4, true, false},
                        Case{T::BOSS_CLEAR_SOUND, true, 6, true, false}, Case{T::BOSS_CLEAR_SOUND, false, 0, false, false},
                        Case{T::BOSS_CLEAR_SOUND, false, 9, true, true}, Case{T::NONE, true, 0, false, false},
                        Case{T::NONE, true, 9, true, true}}) {
    engine::TimelineTrack track{"Sound", MirelSoundEventTrack::kTrackType, c.authoredMute, {}};
    MirelSoundEventTrack sound(track, c.type, 4);
    sound.ApplyBossClear(c.hudOpen, c.cleared);
    EXPECT_EQ(track.muted, c.muted) << c.type << " " << c.hudOpen << " " << c.cleared;
  }
}

}  // namespace
