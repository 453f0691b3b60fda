#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/playfx/PlayFxService.h"

// The sound events of a loaded capsule's identifier; empty texts when the
// capsule has none.
struct PlayCapsuleAudio {
  std::string bgmEvent;  // CapsuleIdentifier.GetBGMEvent
  std::string seEvent;   // CapsuleIdentifier.GetSEEvent
};

// What the play scene uses of the world: the capsule manager's
// loaded capsules. Coordinates go through MirelLocation.
class PlayWorldServices : public PlayFxService {
 public:
  static PlayWorldServices& Get() { return PlayFxServiceSlot<PlayWorldServices>::Get(); }
  static void Install(PlayWorldServices* s) { PlayFxServiceSlot<PlayWorldServices>::Install(s); }

  // MirelCapsuleManager.FindLoadedCapsule(cuid).CapsuleIdentifier; none
  // when that capsule is not loaded.
  virtual std::optional<PlayCapsuleAudio> FindLoadedCapsuleAudio(const std::string& cuid) {
    auto it = loadedCapsules.find(cuid);
    if (it == loadedCapsules.end()) return std::nullopt;
    return it->second;
  }

  std::map<std::string, PlayCapsuleAudio> loadedCapsules;
};
