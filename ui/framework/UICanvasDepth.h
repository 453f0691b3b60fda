#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The child canvases of the play scene's canvas root, named by these.
enum class UICanvasDepth : std::int32_t {
  HUD = 0,
  Housing = 1,
  CasinoHUD = 2,
  Toast = 3,
  Contents = 4,
  PortraitContents = 5,
  CashShop = 6,
  System = 7,
  Tutorial = 8,
};

// The depth whose name is exactly `name`.
std::optional<UICanvasDepth> ParseUICanvasDepth(std::string_view name);
