#pragma once

// What the skill HUD's context button does; the value is also the icon it
// shows.
struct PlayHUDInteractionBtnType {
  static constexpr int GATHER = 0;
  static constexpr int NPCTALK = 1;
  static constexpr int GAME_PAD = 2;
  static constexpr int NONE = 3;
};
