#pragma once

namespace KVNF {
class ChattingMessage;
}

namespace devfield {

class DevFieldCall;

// An emotion line towards a seat (an emotion line with an emotion lock
// text, sent once the player reached the seat's start point) plays on the
// sender's actor: its emotion state (the line's emotion key and lock text,
// looping) goes out as a change of the actor to everyone in its capsule.
// Other lines play nothing.
class DevFieldEmotions {
 public:
  static constexpr int kTypeEmotion = 4;

  // True when the line played an emotion.
  static bool Play(const DevFieldCall& call, const KVNF::ChattingMessage& line);
};

}  // namespace devfield
