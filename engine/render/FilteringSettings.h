#pragma once

#include <cstdint>

#include "engine/render/RenderQueueRange.h"

namespace engine {

// Which renderers a draw takes: render queue range, layer mask (bit per
// object layer) and rendering-layer mask.
struct FilteringSettings {
  RenderQueueRange renderQueueRange = RenderQueueRange::all();
  int layerMask = ~0;
  std::uint32_t renderingLayerMask = 0xffffffffu;
};

}  // namespace engine
