#include "features/privateland/PilotPrivateLandStep.h"

#include <optional>

#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"

namespace {

constexpr const char* kTag = "AutoPilot";
constexpr int kMaxPortalIndex = 16;

std::string PlayersCapsule() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> info = actors.GetActor(actors.ControlActorId());
  return info ? info->inCapsule : std::string();
}

}  // namespace

PilotPrivateLandStep::PilotPrivateLandStep()
    : PilotStep("privateland", {ActorsFace::kFaceName, WorldFace::kFaceName, PrivateLandFace::kFaceName}) {}

PilotStep::Progress PilotPrivateLandStep::Advance() {
  if (from_.empty()) return WalkIn();
  const std::string now = PlayersCapsule();
  if (!now.empty() && now != from_ && PrivateLandFace::Get().IsPrivateLandEnter() && LandShows()) {
    engine::Log::Info(kTag, "in the private land {}", now);
    return Progress::Done;
  }
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  engine::Log::Info(kTag, "the last portal of {} led to no private land with its objects", from_);
  return Progress::GaveUp;
}

// Every placed object has its view, and those with a model have it.
bool PilotPrivateLandStep::LandShows() const {
  PrivateLand::View* view = PrivateLand::View::instance();
  PrivateLand::CapsuleView* land = view ? view->CurrentCapsule() : nullptr;
  if (land == nullptr || !land->IsUpdated() || land->ObjectViews().size() < 2) return false;
  for (const PrivateLand::ObjectView* object : land->ObjectViews()) {
    if (!object->IsRootObject() && object->Model() == nullptr) return false;
  }
  return true;
}

PilotStep::Progress PilotPrivateLandStep::WalkIn() {
  if (!PilotField::InPlay()) return Progress::Going;
  const std::string from = PlayersCapsule();
  WorldFace& world = WorldFace::Get();
  std::optional<MirelPortalIdent> door;
  for (int index = 1; index <= kMaxPortalIndex; ++index) {
    if (auto portal = world.FindPortalIdent(from, index)) door = portal;
  }
  if (from.empty() || !door || door->destCapsuleUid.empty() || door->destCapsuleUid == from) {
    engine::Log::Info(kTag, "no portal out of capsule \"{}\"", from);
    return Progress::GaveUp;
  }
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  // A portal fires only once the player has left every portal area: a step
  // off the arrival portal first.
  const engine::Vector3 here = actors.Position(player);
  actors.SetNaviPosition(player, (here + door->Position) * 0.5f, true);
  actors.ReCalculatePortalOuted();
  engine::Log::Info(kTag, "walking into the portal of {} to {}", from, door->destCapsuleUid);
  actors.SetNaviPosition(player, door->Position, true);
  from_ = from;
  deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  return Progress::Going;
}
