/*
 * Looks up a sound track's settings in its event clips and returns a borrowed pointer, or null
 * when no clip carries any.
 */
#include "input/cutscene/MirelFMODEventTrack.h"

#include "engine/timeline/TimelineTrack.h"
#include "input/cutscene/FMODEventPlayableBehaviour.h"

const MirelFMODEventTrack* MirelFMODEventTrack::Of(const engine::TimelineTrack& track) {
  if (track.type != kTrackType) return nullptr;
  for (const engine::TimelineClip& clip : track.clips) {
    if (const auto* event = dynamic_cast<const FMODEventPlayableBehaviour*>(clip.behaviour.get())) {
      if (event->track) return event->track.get();
    }
  }
  return nullptr;
}
