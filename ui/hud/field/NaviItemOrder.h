#pragma once

class UILocationItem;

// Orders compass markers by their strip position: null markers first, then
// ascending x.
class NaviItemOrder {
 public:
  // Negative when `a` goes first, 0 when equal.
  static int Compare(const UILocationItem* a, const UILocationItem* b);
  bool operator()(const UILocationItem* a, const UILocationItem* b) const { return Compare(a, b) < 0; }
};
