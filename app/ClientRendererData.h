#pragma once

namespace engine {
class ScriptableRenderer;
}

// The client's renderer data: the features its default renderer carries,
// each under its asset name, in this order: the behind-wall silhouettes, the
// selected enemy's outline pass (off until a target is shown), the outline
// of marked objects (in the outline switch's state) and the Gaussian blur
// (off except for a blurred background capture). The project's layers are
// named first, since the passes take their layer masks when created.
class ClientRendererData {
 public:
  static constexpr const char* kBehindWall = "BehindWallRendererFeature";
  static constexpr const char* kOutline = "OutlineFeature";
  static constexpr const char* kGaussianblur = "GaussianblurRenderFeature";

  static void Build(engine::ScriptableRenderer& renderer);
  // Renders every enabled camera through the default renderer once per
  // frame, after the late updates; forgotten by the engine's reset.
  static void InstallFrameStep();
};
