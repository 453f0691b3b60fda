#include "core/play/PilotServerWalk.h"

#include "engine/core/Log.h"
#include "services/WorldMapFace.h"

bool PilotServerWalk::To(const std::string& cuid) {
  if (asked_ != cuid || !answered_) {
    asked_ = cuid;
    answered_ = std::make_shared<bool>(false);
    engine::Log::Info("AutoPilot", "the server walks the player to the portal towards {}", cuid);
    WorldMapFace::Get().SendAutoMove(cuid, std::string(), [answered = answered_] { *answered = true; });
  }
  return *answered_;
}

void PilotServerWalk::Reset() {
  asked_.clear();
  answered_.reset();
}
