#pragma once

#include <string>

namespace engine {
class Object;
class RichTextLabel;
}  // namespace engine

// The maze screens' remaining-time texts on a countdown label: the time
// left as the maze writes it; the end and a stop write "-". No timer
// starts for a target below 0.
class MazeRemainTimeLabel {
 public:
  static void Play(engine::Object* owner, const std::string& hash, engine::RichTextLabel* label, float targetTime);
  static void Stop(const std::string& hash, engine::RichTextLabel* label);
};
