#pragma once

#include "engine/core/Ref.h"

class UILoginStartReady;

// Fetches the current dimension through the dimension manager and shows it
// on the start-ready panel.
class UILoginStartReadyContext {
 public:
  // Shows the dimension at once when the list is loaded; otherwise asks
  // for the list (with PvP and population data), orders it and shows it
  // when the answer comes.
  void Initialize(UILoginStartReady* uiGameStartMenu);
  void SetCurrentDimension();

 private:
  engine::Ref<UILoginStartReady> _uiLoginStartMenu;
};
