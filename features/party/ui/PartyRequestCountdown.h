#pragma once

namespace engine {
class Image;
class RichTextLabel;
}  // namespace engine

// The countdown both party invitation buttons show: the seconds left,
// rounded to whole ones, and the gauge of the time still to go.
class PartyRequestCountdown {
 public:
  static void Show(engine::RichTextLabel* label, engine::Image* gauge, float cur, float target);
};
