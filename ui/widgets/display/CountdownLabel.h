#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Object;
class RichTextLabel;
}  // namespace engine

// A label that counts down on a keyed timer: the owner's timer runs from 0
// to the target seconds and every update writes the time left on the label
// as the caller's texts say; at the end the label takes the end text (when
// there is one, else it keeps its last text) and the end action runs.
// Stopping ends the timer without the end action and writes the stopped
// text. A destroyed label is left alone. Main thread only.
class CountdownLabel {
 public:
  struct Texts {
    // The label's text for the seconds left.
    std::function<std::string(float secondsLeft)> left;
    std::string stopped;
    std::optional<std::string> ended;
  };

  static void Play(engine::Object* owner, const std::string& key, engine::RichTextLabel* label, float seconds,
                   const Texts& texts, std::function<void()> onEnd = {});
  static void Stop(const std::string& key, engine::RichTextLabel* label, const Texts& texts);
};
