#pragma once

#include <cstdint>

namespace engine {

enum class CompareFunction : int {
  Disabled = 0, Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6, GreaterEqual = 7, Always = 8,
};
enum class StencilOp : int {
  Keep = 0, Zero = 1, Replace = 2, IncrementSaturate = 3, DecrementSaturate = 4, Invert = 5, IncrementWrap = 6,
  DecrementWrap = 7,
};

struct DepthState {
  bool writeEnabled = true;
  CompareFunction compareFunction = CompareFunction::LessEqual;
};

struct StencilState {
  bool enabled = false;
  CompareFunction compareFunction = CompareFunction::Always;
  StencilOp passOperation = StencilOp::Keep;
  StencilOp failOperation = StencilOp::Keep;
  StencilOp zFailOperation = StencilOp::Keep;
};

// Which parts of the render state a draw replaces, and with what. Kept as
// set; nothing is drawn.
struct RenderStateBlock {
  enum Mask : std::uint32_t { Nothing = 0, Blend = 1, Raster = 2, Depth = 4, Stencil = 8 };
  std::uint32_t mask = Nothing;
  DepthState depthState;
  StencilState stencilState;
  int stencilReference = 0;
};

}  // namespace engine
