/*
 * Works out how far the behind-wall silhouette reaches and keeps the result in one shared state
 * record, which the static accessors read and write. Update first chooses a centre actor if there
 * is none and then refreshes the distance, so both can happen in the same call.
 */
#include "world/render/BehindWallSystem.h"

#include <optional>

#include "engine/core/ResettingState.h"
#include "engine/math/Vector3.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"

namespace {

struct BehindWallState {
  std::int64_t center = -1;
  float checkDistance = BehindWallSystem::kCheckDistance;
  float computedDistance = 0.0f;
  std::vector<engine::Ref<engine::Renderer>> renderers;
};

BehindWallState& State() { return engine::ResettingState<BehindWallState>(); }

}  // namespace

std::int64_t BehindWallSystem::CenterActor() { return State().center; }
void BehindWallSystem::SetCenterActor(std::int64_t id) { State().center = id; }
float BehindWallSystem::CheckDistance() { return State().checkDistance; }
float BehindWallSystem::ComputedDistance() { return State().computedDistance; }
const std::vector<engine::Ref<engine::Renderer>>& BehindWallSystem::VisibleRenderers() { return State().renderers; }

void BehindWallSystem::Update() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<engine::Vector3> camera =
      InputCameraFace::Get().HasPlay() ? InputCameraFace::Get().GameCameraPosition() : std::nullopt;
  BehindWallState& s = State();
  // Once taken, the centre stays even if the control actor changes, until SetCenterActor stores a
  // negative id.
  if (s.center < 0 && actors.HasControlActor() && camera) s.center = actors.ControlActorId();
  // Leaving here keeps the previous distance, say 17, instead of falling back to 0.
  if (s.center < 0 || !camera || !actors.HasActor(s.center)) return;
  s.computedDistance = engine::Vector3::Distance(*camera, actors.Position(s.center)) + s.checkDistance;
}
