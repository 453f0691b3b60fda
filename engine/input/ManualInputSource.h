#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputFrame.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// An input source driven by calls: the default source of Input, used by tests
// (through the UI test input) and by the app until a device source is set.
// Changes are collected between samples and reported at the next one, with
// these rules so that nothing is lost when calls come faster than frames:
// - a touch begun is reported as Began at the next sample; an end requested
//   before that is reported (Ended) at the sample after;
// - a button or key pressed is down at the next sample; a release requested
//   before that is up at the sample after;
// - scroll deltas and typed text add up until the next sample.
class ManualInputSource final : public InputSource {
 public:
  // --- touches ---
  // A finger that is already down is moved instead (with a warning).
  void BeginTouch(int fingerId, Vector2 position);
  // Unknown fingers are ignored.
  void MoveTouch(int fingerId, Vector2 position);
  void EndTouch(int fingerId);
  void CancelTouch(int fingerId);
  // Begun and not yet reported as ended.
  bool IsTouching(int fingerId) const;

  // --- mouse ---
  void SetMousePresent(bool present);
  void SetMousePosition(Vector2 position);
  Vector2 mousePosition() const { return mousePosition_; }
  // Buttons 0 (left), 1 (right), 2 (middle); others are ignored.
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  void AddScroll(Vector2 delta);

  // --- keyboard ---
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  // UTF-8 text for Input::inputString at the next sample.
  void TypeText(std::string_view utf8);

  // --- game pad ---
  // A pad that is not connected reports nothing (held buttons stay held for
  // when it comes back).
  void SetGamepadConnected(bool connected);
  // Each axis is clamped to -1..1 and the vector to length 1.
  void SetStick(GamepadStick stick, Vector2 value);
  // Clamped to 0..1.
  void SetTrigger(GamepadTrigger trigger, float value);
  void PressGamepadButton(GamepadButton button);
  void ReleaseGamepadButton(GamepadButton button);

  // Everything released and forgotten at once (no up or end events).
  void Clear();

  void Sample(double realtime, InputFrame& out) override;

 private:
  struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 lastReported;
    double lastTime = 0.0;
    bool reported = false;
    bool endPending = false;
    bool canceled = false;
  };
  struct Switch {
    bool held = false;
    bool pressPending = false;
    bool releasePending = false;
  };

  Finger* FindFinger(int fingerId);
  const Finger* FindFinger(int fingerId) const;
  static void Press(Switch& s);
  static void Release(Switch& s);
  // Applies one sample to a switch: returns (down, up) and updates held.
  static void Step(Switch& s, bool& down, bool& up);
  void SampleGamepad(GamepadFrame& out);

  std::vector<Finger> fingers_;
  bool mousePresent_ = true;
  Vector2 mousePosition_;
  Switch mouse_[InputFrame::kMouseButtons];
  Switch keys_[kKeyCodeCount];
  // Some key is held or has a press or release waiting: without one, a
  // sample has no key to step.
  bool keysLive_ = false;
  Vector2 scroll_;
  std::string typed_;
  bool padConnected_ = false;
  Vector2 sticks_[2];
  float triggers_[2] = {0.0f, 0.0f};
  Switch padButtons_[kGamepadButtonCount];
};

}  // namespace engine
