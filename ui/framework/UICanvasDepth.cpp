/*
 * Turns a canvas name into its depth by a linear search through a fixed table. The match is exact
 * and case-sensitive, so "HUD" gives depth 0 while "hud" gives no value.
 */
#include "ui/framework/UICanvasDepth.h"

#include <array>
#include <utility>

std::optional<UICanvasDepth> ParseUICanvasDepth(std::string_view name) {
  static const std::array<std::pair<std::string_view, UICanvasDepth>, 9> names = {{
      {"HUD", UICanvasDepth::HUD},
      {"Housing", UICanvasDepth::Housing},
      {"CasinoHUD", UICanvasDepth::CasinoHUD},
      {"Toast", UICanvasDepth::Toast},
      {"Contents", UICanvasDepth::Contents},
      {"PortraitContents", UICanvasDepth::PortraitContents},
      {"CashShop", UICanvasDepth::CashShop},
      {"System", UICanvasDepth::System},
      {"Tutorial", UICanvasDepth::Tutorial},
  }};
  for (const auto& [text, depth] : names)
    if (text == name) return depth;
  return std::nullopt;
}
