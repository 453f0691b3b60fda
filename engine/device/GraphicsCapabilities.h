#pragma once

#include <cstdint>

#include "engine/device/GraphicsDeviceType.h"

namespace engine {

// What the graphics device offers for compute work, as last set. A
// headless device offers none; Engine::Reset puts that back.
struct GraphicsCapabilities {
  bool supportsComputeShaders = false;
  std::int32_t maxComputeWorkGroupSize = 0;
  std::int32_t maxComputeWorkGroupSizeX = 0;
  std::int32_t maxComputeWorkGroupSizeY = 0;
  std::int32_t maxComputeWorkGroupSizeZ = 0;
  std::int32_t maxComputeBufferInputsVertex = 0;
  std::int32_t maxComputeBufferInputsFragment = 0;
  // The graphics interface; the headless device is Null.
  GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;

  static GraphicsCapabilities& Current();
};

}  // namespace engine
