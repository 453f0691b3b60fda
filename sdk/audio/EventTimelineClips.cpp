#include "sdk/audio/EventTimelineClips.h"

#include "engine/core/ResettingState.h"

namespace sdk::audio {

namespace {

struct ClipHandlers {
  engine::Event<const std::string&> play;
  engine::Event<const std::string&> stop;
};

}  // namespace

engine::Event<const std::string&>& EventTimelineClips::OnClipPlay() { return engine::ResettingState<ClipHandlers>().play; }

engine::Event<const std::string&>& EventTimelineClips::OnClipStop() { return engine::ResettingState<ClipHandlers>().stop; }

}  // namespace sdk::audio
