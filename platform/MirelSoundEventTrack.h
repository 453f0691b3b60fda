#pragma once

#include "engine/timeline/TimelineTrack.h"

// A cut scene's track of sound events with a play condition. A track of
// the boss-clear condition is heard only when at least its condition value
// of players cleared the boss: the cut-scene player applies the count of
// the open boss challenge HUD when it binds the tracks. Other tracks, and
// all of them while that HUD is closed, keep their authored mute state.
class MirelSoundEventTrack {
 public:
  enum SOUNDEVENT_TRACK_CONDITION_TYPE : int { NONE = 0, BOSS_CLEAR_SOUND = 1 };
  static constexpr const char* kTrackType = "MirelSoundEventTrack";

  MirelSoundEventTrack(engine::TimelineTrack& track, SOUNDEVENT_TRACK_CONDITION_TYPE conditionType,
                       int conditionValue)
      : track_(track), _conditionType(conditionType), _conditionValue_Int(conditionValue) {}

  SOUNDEVENT_TRACK_CONDITION_TYPE ConditionType() const { return _conditionType; }
  int ConditionValue_Int() const { return _conditionValue_Int; }

  // `clearedPlayers` is the number of players the HUD recorded as having
  // cleared the boss.
  void ApplyBossClear(bool bossHudOpen, int clearedPlayers) {
    if (_conditionType != BOSS_CLEAR_SOUND || !bossHudOpen) return;
    track_.muted = clearedPlayers < _conditionValue_Int;
  }

  const engine::TimelineTrack& track() const { return track_; }

 private:
  engine::TimelineTrack& track_;
  SOUNDEVENT_TRACK_CONDITION_TYPE _conditionType;
  int _conditionValue_Int;
};
