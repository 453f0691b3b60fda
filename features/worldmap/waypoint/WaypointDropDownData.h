#pragma once

#include <string>

// One entry of a waypoint drop-down: its place in the option list, its
// title, the owner's value (the waypoint panel keeps the tower key), whether
// it can be chosen, the text shown when a locked entry is touched, and the
// item template it is drawn with.
struct WaypointDropDownData {
  int index = 0;
  std::string title;
  int context = 0;
  bool isOpen = true;
  std::string lockReason;
  int itemType = 0;

  void SetData(int index_, int itemType_, int context_, std::string title_, std::string lockReason_, bool isOpen_) {
    index = index_;
    itemType = itemType_;
    context = context_;
    title = std::move(title_);
    lockReason = std::move(lockReason_);
    isOpen = isOpen_;
  }
};
