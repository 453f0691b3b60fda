#pragma once

#include "engine/math/Color.h"

// The lobby screens' colours: buttons, the game start, removal, the panels
// behind texts, a selected and an unselected row, an empty slot.
class LobbyColours {
 public:
  static constexpr engine::Color kButton{0.16f, 0.36f, 0.62f, 0.95f};
  static constexpr engine::Color kStart{0.18f, 0.52f, 0.30f, 0.95f};
  static constexpr engine::Color kRemove{0.62f, 0.20f, 0.18f, 0.95f};
  static constexpr engine::Color kPanel{0.05f, 0.08f, 0.14f, 0.6f};
  static constexpr engine::Color kSelected{0.80f, 0.58f, 0.20f, 0.95f};
  static constexpr engine::Color kRow{0.10f, 0.16f, 0.28f, 0.85f};
  static constexpr engine::Color kEmpty{0.30f, 0.32f, 0.36f, 0.6f};
};
