/*
 * Gives the scene's fog to the cut scene while a fog clip plays. OnClipStart records this clip in
 * a static weak pointer as the latest one; ProcessFrame compares itself with that record to tell
 * whether another clip is taking over. The outgoing clip does the blending for both, through
 * WorldFace under the cut-scene status.
 */
#include "input/cutscene/FogControlPlayableBehaviour.h"

#include <algorithm>
#include <cmath>

#include "services/WorldFace.h"

std::weak_ptr<FogControlPlayableBehaviour> FogControlPlayableBehaviour::_curFogControlPlayableBehaviour;

FogControlPlayableBehaviour::FogControlPlayableBehaviour(const Asset& asset)
    : _fogColor(asset.fogColor),
      _fogMode(asset.fogMode),
      _fogDensity(asset.fogDensity),
      _fogStartDistance(asset.fogStartDistance),
      _fogEndDistance(asset.fogEndDistance) {}

void FogControlPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  // Cleared at each start, so a loop back into the clip can set its fog again.
  _isSetFog = false;
  _curFogControlPlayableBehaviour = weak_from_this();
}

void FogControlPlayableBehaviour::ProcessFrame(const Frame& frame) {
  WorldFace& world = WorldFace::Get();
  if (!_isSetFog) world.SetFogStatus(WorldFace::FOG_STATUS_CUTSCENE, false);
  const std::shared_ptr<FogControlPlayableBehaviour> newer = Current();
  if (frame.weight < 1.0f && newer && newer.get() != this) {
    BlendTowards(*newer, frame.weight);
  } else if (frame.weight == 1.0f && !_isSetFog) {
    ApplyOwn();
  }
  _isSetFog = true;
}

// While two fog clips overlap the newer clip's fog mode applies.
void FogControlPlayableBehaviour::BlendTowards(const FogControlPlayableBehaviour& newer, float weight) const {
  // The weight is this clip's own share: at 0.25, with density 0.04 here and 0.02 in the newer
  // clip, the result is 0.02 + 0.25 * 0.02 = 0.025.
  const float t = std::clamp(weight, 0.0f, 1.0f);
  MirelFogContext context;
  context.useFog = true;
  context.fogMode = newer._fogMode;
  context.fogDensity = std::lerp(newer._fogDensity, _fogDensity, t);
  context.fogStart = std::lerp(newer._fogStartDistance, _fogStartDistance, t);
  context.fogEnd = std::lerp(newer._fogEndDistance, _fogEndDistance, t);
  context.fogColor = engine::Color::LerpUnclamped(newer._fogColor, _fogColor, t);
  WorldFace::Get().SetFog(context, WorldFace::FOG_STATUS_CUTSCENE);
}

void FogControlPlayableBehaviour::ApplyOwn() const {
  MirelFogContext context{true, _fogMode, _fogDensity, _fogStartDistance, _fogEndDistance, _fogColor};
  WorldFace::Get().SetFog(context, WorldFace::FOG_STATUS_CUTSCENE);
}
