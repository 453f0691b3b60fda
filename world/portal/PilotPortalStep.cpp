#include "world/portal/PilotPortalStep.h"

#include <optional>
#include <vector>

#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "services/ActorsFace.h"
#include "services/WorldFace.h"

namespace {
constexpr const char* kTag = "AutoPilot";

// The capsule the local player stands in; empty for none.
std::string PlayersCapsule() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> info = actors.GetActor(actors.ControlActorId());
  return info ? info->inCapsule : std::string();
}
}  // namespace

PilotPortalStep::PilotPortalStep() : PilotStep("portal") {}

PilotStep::Progress PilotPortalStep::Advance() {
  if (from_.empty()) return WalkIn();
  const std::string now = PlayersCapsule();
  if (!now.empty() && now != from_) {
    engine::Log::Info(kTag, "arrived in {}", now);
    return Progress::Done;
  }
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  engine::Log::Info(kTag, "the portal of {} took the player nowhere", from_);
  return Progress::GaveUp;
}

PilotStep::Progress PilotPortalStep::WalkIn() {
  if (!PilotField::InPlay()) return Progress::Going;
  const std::string from = PlayersCapsule();
  const std::vector<MirelPortalArea> portals = WorldFace::Get().PortalAreas(from);
  if (from.empty() || portals.empty()) {
    engine::Log::Info(kTag, "no portal in capsule \"{}\"", from);
    return Progress::GaveUp;
  }
  const engine::Vector3 portal = portals.front().position;
  engine::Log::Info(kTag, "walking into the portal of {} at ({}, {}, {})", from, portal.x, portal.y, portal.z);
  ActorsFace& actors = ActorsFace::Get();
  actors.SetNaviPosition(actors.ControlActorId(), portal, true);
  from_ = from;
  deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  return Progress::Going;
}
