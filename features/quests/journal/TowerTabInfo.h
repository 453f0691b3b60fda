#pragma once

// Whether the floors of one tower are shown under its header in the quest
// journal's floor list (open until the header is pressed).
struct TowerTabInfo {
  int TowerKey = 0;
  bool IsOpenTab = true;

  void SetSelectState(bool open) { IsOpenTab = open; }
};
