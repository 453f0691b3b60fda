#pragma once

#include <functional>

// What the skin carousel shares with its cells: the selected cell, the tap
// on a cell and whether the player's own servant is shown (locks show for
// skins not owned).
struct UIViewSkinListContext {
  int SelectIndex = -1;
  std::function<void(int index)> OnClick;
  bool IsViewUserInformation = false;
};
