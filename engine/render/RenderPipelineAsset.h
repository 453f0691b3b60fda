#pragma once

namespace engine {

// The render pipeline's asset: HDR, multisample anti-aliasing and the
// render scale; what is set is kept and read back (nothing is drawn).
class RenderPipelineAsset {
 public:
  bool supportsHDR = true;
  // 0 (off), 2, 4 or 8 samples.
  int msaaSampleCount = 0;
  // Clamped to 0.1 .. 2 when set.
  float renderScale() const { return renderScale_; }
  void SetRenderScale(float scale);

 private:
  float renderScale_ = 1.0f;
};

}  // namespace engine
