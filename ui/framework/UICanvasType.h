#pragma once

#include <cstdint>

// The canvas groups that features switch on and off (bit flags; values 2
// and 4 are not used).
enum class UICanvasType : std::int32_t {
  System = 1,
  HUD = 8,
  Contents = 16,
  Housing = 32,
  CashShop = 64,
  CasinoHUD = 128,
  Toast = 256,
  Tutorial = 512,
};

constexpr UICanvasType operator|(UICanvasType a, UICanvasType b) {
  return static_cast<UICanvasType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasCanvasType(UICanvasType set, UICanvasType bit) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(bit)) != 0;
}
