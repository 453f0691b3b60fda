#include "core/play/PilotServerWalk.h"

#include "engine/core/Log.h"
#include "services/WorldMapFace.h"

bool PilotServerWalk::To(const std::string& cuid) {
  if (asked_ != cuid || !answered_) {
    asked_ = cuid;
    answered_ = std::make_shared<bool>(false);
    engine::Log::Info("AutoPilot", "the server takes the player to the portal towards {}", cuid);
    // A jump rather than a walk: a walk leaves its guide line leading on.
    WorldMapFace::Get().SendImmediatelyMove(cuid, std::string(), [answered = answered_] { *answered = true; });
  }
  return *answered_;
}

void PilotServerWalk::Reset() {
  asked_.clear();
  answered_.reset();
}
