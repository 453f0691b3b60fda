#pragma once

// The rescue button of a groggy plate: the player's own plate, a rescue
// the player may make, one the player may not make.
struct RescueBtnType {
  static constexpr int ME = 0, RESCUE = 1, NO_RESCUE = 2;
};
