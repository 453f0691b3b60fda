#pragma once

#include <string>

#include "engine/core/Event.h"

namespace sdk::audio {

// The timeline clips of the audio integration that play an event in a cut
// scene: code that wants to hear when such a clip plays or stops adds a
// handler (the event's path is passed). Engine::Reset drops the handlers.
class EventTimelineClips {
 public:
  static engine::Event<const std::string&>& OnClipPlay();
  static engine::Event<const std::string&>& OnClipStop();
  // What a timeline does when it reaches and leaves such a clip.
  static void Play(const std::string& eventPath) { OnClipPlay().Invoke(eventPath); }
  static void Stop(const std::string& eventPath) { OnClipStop().Invoke(eventPath); }
};

}  // namespace sdk::audio
