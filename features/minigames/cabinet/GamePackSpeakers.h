#pragma once

#include <string>
#include <vector>

#include "engine/core/AudioSource.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class CSOUND;

// The host audio sources a pack's sound channels play through: one per
// channel, added on the object the game's sounds come from (the cabinet's
// monitor) as the channel first appears, placed in 3D as the channel says
// (linear roll-off over 1 to 3 units), so the game is heard from where the
// player stands. Each frame they follow their channel: a fresh start plays
// the channel's clip ("{pack id}/sounds/{n}"), an ended or stopped channel
// stops its source. The sources go when Clear runs (the pack going).
class GamePackSpeakers {
 public:
  void Follow(const CSOUND& sound, engine::SceneObject* at, const std::string& packId);
  void Clear();
  const std::vector<engine::Ref<engine::AudioSource>>& sources() const { return sources_; }

 private:
  std::vector<engine::Ref<engine::AudioSource>> sources_;
  std::vector<int> playCounts_;
};
