#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}  // namespace engine

// A single world-space bar turned to the camera: its fill is written into
// the bar renderer's own property overrides ("_fillamount"), so a change
// touches no shared material.
class UIBillboardGage : public engine::Behaviour {
 public:
  static constexpr const char* kFillProperty = "_fillamount";

  void SetProgressRenderer(engine::Renderer* renderer);
  engine::Renderer* ProgressRenderer() const { return _progressRenderer.Get(); }
  // Nothing without the bar renderer.
  void SetFillAmount(float value);

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<engine::Renderer> _progressRenderer;
};
