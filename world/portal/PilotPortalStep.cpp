/*
 * Moves the player through a portal as a small state machine polled by Advance. The first call
 * that learns the capsule being left stores it in from_ and starts the deadline, and later calls
 * compare the player's capsule with it. WalkIn gives the walking order, and walking_ keeps that
 * order from being repeated.
 */
#include "world/portal/PilotPortalStep.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "services/ActorsFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"

namespace {
constexpr const char* kTag = "AutoPilot";

// The capsule the local player stands in; empty for none.
std::string PlayersCapsule() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> info = actors.GetActor(actors.ControlActorId());
  return info ? info->inCapsule : std::string();
}
}  // namespace

PilotPortalStep::PilotPortalStep(std::function<std::string()> walkedFrom)
    : PilotStep("portal"), walkedFrom_(std::move(walkedFrom)) {}

PilotStep::Progress PilotPortalStep::Advance() {
  if (from_.empty()) {
    const std::string walked = walkedFrom_ ? walkedFrom_() : std::string();
    if (walked.empty()) {
      // Until the field is in play the step just waits, and the deadline has not started.
      if (!PilotField::InPlay()) return Progress::Going;
      return WalkIn(PlayersCapsule());
    }
    engine::Log::Info(kTag, "following the walk out of {}", walked);
    Leave(walked);
  }
  const std::string now = PlayersCapsule();
  // An empty capsule is not an arrival; the step keeps waiting for a named one.
  if (!now.empty() && now != from_) {
    engine::Log::Info(kTag, "arrived in {}", now);
    return Progress::Done;
  }
  // The player is still in the old capsule with no guidance showing, so the guided walk has ended
  // short of the portal.
  if (!walking_ && now == from_ && !WorldMapFace::Get().IsNaviInstructionShow()) return WalkIn(now);
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  engine::Log::Info(kTag, "the portal of {} took the player nowhere", from_);
  return Progress::GaveUp;
}

void PilotPortalStep::Leave(const std::string& from) {
  from_ = from;
  deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
}

PilotStep::Progress PilotPortalStep::WalkIn(const std::string& from) {
  const std::vector<MirelPortalArea> portals = WorldFace::Get().PortalAreas(from);
  if (from.empty() || portals.empty()) {
    engine::Log::Info(kTag, "no portal in capsule \"{}\"", from);
    return Progress::GaveUp;
  }
  const engine::Vector3 portal = portals.front().position;
  engine::Log::Info(kTag, "walking into the portal of {} at ({}, {}, {})", from, portal.x, portal.y, portal.z);
  ActorsFace& actors = ActorsFace::Get();
  actors.SetNaviPosition(actors.ControlActorId(), portal, true);
  walking_ = true;
  // Taking over a stopped walk keeps the first deadline: if it stopped after 10 seconds, 20 remain
  // for the entry.
  if (from_ != from) Leave(from);
  return Progress::Going;
}
