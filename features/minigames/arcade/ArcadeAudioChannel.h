#pragma once

#include <cstdint>

// One host audio source of the arcade sound: the clip it plays (its length
// in seconds), when it started and whether it loops; it plays until the clip
// ends or it is stopped. Placed in 3D with a linear roll-off.
struct ArcadeAudioChannel {
  int clip = -1;
  float clipLength = 0.0f;
  bool loop = false;
  bool playing = false;
  double startedAt = 0.0;
  float spatialBlend = 1.0f;
  bool linearRolloff = true;
  float minDistance = 1.0f;
  float maxDistance = 3.0f;
  int playCount = 0;

  bool IsPlaying(double now) const { return playing && (loop || now - startedAt < clipLength); }
};
