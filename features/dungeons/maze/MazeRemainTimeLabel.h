#pragma once

#include <string>

namespace engine {
class Object;
class RichTextLabel;
}  // namespace engine

// The maze screens' remaining-time texts: a keyed timer of the owner
// counts from 0 to the target seconds and writes the time left on the
// label; the end and a stop write "-". No timer starts for a target
// below 0.
class MazeRemainTimeLabel {
 public:
  static void Play(engine::Object* owner, const std::string& hash, engine::RichTextLabel* label, float targetTime);
  static void Stop(const std::string& hash, engine::RichTextLabel* label);
};
