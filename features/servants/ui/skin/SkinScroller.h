#pragma once

#include <functional>

#include "engine/tween/Ease.h"

// The scroller under the skin carousel: a position along the cells (cell i
// at position i), a jump and an animated scroll to a cell, and the reports
// of the position as it moves and of the cell selected when it settles.
// The owner advances it each frame.
class SkinScroller {
 public:
  std::function<void(float position)> OnValueChanged;
  std::function<void(int index)> OnSelectionChanged;

  void SetTotalCount(int count);
  int TotalCount() const { return _totalCount; }
  float Position() const { return _position; }
  bool IsScrolling() const { return _duration > 0.0f; }
  // The position set at once; the selection reported.
  void JumpTo(int index);
  // Moves to the cell over `duration` seconds; the selection is reported
  // on arrival.
  void ScrollTo(int index, float duration, engine::Ease ease);
  void Update(float deltaTime);
  // Equal within float tolerance.
  static bool Approximately(float a, float b);

 private:
  int Clamp(int index) const;
  void SetPosition(float position);

  int _totalCount = 0;
  float _position = 0.0f;
  float _from = 0.0f;
  int _target = 0;
  float _elapsed = 0.0f;
  float _duration = 0.0f;
  engine::Ease _ease = engine::Ease::OutCubic;
};
