#pragma once

// The inset of a gauge's area inside its frame.
struct Margin {
  float Left = 1.0f;
  float Right = 1.0f;
  float Top = 1.0f;
  float Bottom = 1.0f;

  Margin() = default;
  Margin(float left, float right, float top, float bottom) : Left(left), Right(right), Top(top), Bottom(bottom) {}
};
