#pragma once

namespace engine {

struct InputFrame;

// Where Input takes its state from: the platform's devices in the app, a
// scripted source in tests. Sample is called once per frame, at the start of
// the frame, with the frame's realtime since start-up.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Sample(double realtime, InputFrame& out) = 0;
};

}  // namespace engine
