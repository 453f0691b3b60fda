#pragma once

// Implemented by scroll panels that can bring an item into sight for a
// tutorial step.
class ITutorialMoveScrollview {
 public:
  static constexpr int kNotYet = 0, kMoved = 1, kNoSuchItem = 2;
  virtual ~ITutorialMoveScrollview() = default;
  // With value type 0 and an item key: scrolls the list to the item.
  // kNotYet: not possible yet (try again), kMoved, or kNoSuchItem.
  virtual int TutorialMoveToScrollView(int valueType, int value) = 0;
};
