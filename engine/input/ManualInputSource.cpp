/*
 * Collects scripted input between frames and turns it into one frame's report when sampled.
 * Buttons and keys are switches with a held state plus pending press and release, and fingers
 * carry a pending end, so a tap made between two samples is spread over two frames. Setters only
 * record state; sampling consumes the pending events, scroll and text, while held switches, stick
 * and trigger values and the mouse position persist.
 */
#include "engine/input/ManualInputSource.h"


#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// A finger whose end is pending is not found, so its id can begin a new touch while the old one
// still waits to be reported as ended.
ManualInputSource::Finger* ManualInputSource::FindFinger(int fingerId) {
  for (Finger& f : fingers_)
    if (f.id == fingerId && !f.endPending) return &f;
  return nullptr;
}

const ManualInputSource::Finger* ManualInputSource::FindFinger(int fingerId) const {
  for (const Finger& f : fingers_)
    if (f.id == fingerId && !f.endPending) return &f;
  return nullptr;
}

void ManualInputSource::BeginTouch(int fingerId, Vector2 position) {
  if (Finger* f = FindFinger(fingerId)) {
    Log::Warning("input", "BeginTouch: finger {} is already down; moving it instead", fingerId);
    f->position = position;
    return;
  }
  Finger f;
  f.id = fingerId;
  f.position = position;
  // Starting from the same position leaves no stale offset for later deltas.
  f.lastReported = position;
  fingers_.push_back(f);
}

void ManualInputSource::MoveTouch(int fingerId, Vector2 position) {
  if (Finger* f = FindFinger(fingerId)) f->position = position;
}

void ManualInputSource::EndTouch(int fingerId) {
  if (Finger* f = FindFinger(fingerId)) f->endPending = true;
}

void ManualInputSource::CancelTouch(int fingerId) {
  // A finger already ended is not found, so a cancel after an end changes nothing.
  if (Finger* f = FindFinger(fingerId)) {
    f->endPending = true;
    f->canceled = true;
  }
}

bool ManualInputSource::IsTouching(int fingerId) const { return FindFinger(fingerId) != nullptr; }

void ManualInputSource::SetMousePresent(bool present) { mousePresent_ = present; }

void ManualInputSource::SetMousePosition(Vector2 position) { mousePosition_ = position; }

void ManualInputSource::Press(Switch& s) {
  // Pressing what is already down is ignored, unless a release is waiting; then the press replaces
  // that release and the sample reports both up and down.
  if (s.held && !s.releasePending) return;
  s.pressPending = true;
  s.releasePending = false;
}

void ManualInputSource::Release(Switch& s) {
  // Releasing an idle switch is ignored. A press still waiting counts as something to release.
  if (!s.held && !s.pressPending) return;
  s.releasePending = true;
}

// Moves a switch on by one sample. For a press and release queued together, the first call gives
// down and held, the second gives up and not held.
void ManualInputSource::Step(Switch& s, bool& down, bool& up) {
  down = false;
  up = false;
  if (s.pressPending) {
    // A release requested together with the press waits for the next sample.
    if (s.held) {
      up = true;  // released and pressed again since the last sample
    }
    down = true;
    s.held = true;
    s.pressPending = false;
    // Returning here leaves a pending release for the next call, so the press is seen as held for
    // one frame.
    return;
  }
  if (s.releasePending) {
    up = s.held;
    s.held = false;
    s.releasePending = false;
  }
}

void ManualInputSource::PressMouseButton(int button) {
  if (button >= 0 && button < InputFrame::kMouseButtons) Press(mouse_[button]);
}

void ManualInputSource::ReleaseMouseButton(int button) {
  if (button >= 0 && button < InputFrame::kMouseButtons) Release(mouse_[button]);
}

void ManualInputSource::AddScroll(Vector2 delta) { scroll_ += delta; }

void ManualInputSource::PressKey(KeyCode key) {
  const int k = static_cast<int>(key);
  // Code 0 and codes outside the table are ignored; sampling starts at 1 as well.
  if (k > 0 && k < kKeyCodeCount) {
    Press(keys_[k]);
    // Tells the next sample that the key table needs a scan.
    keysLive_ = true;
  }
}

void ManualInputSource::ReleaseKey(KeyCode key) {
  const int k = static_cast<int>(key);
  if (k > 0 && k < kKeyCodeCount) {
    Release(keys_[k]);
    keysLive_ = true;
  }
}

void ManualInputSource::TypeText(std::string_view utf8) { typed_.append(utf8); }

void ManualInputSource::SetGamepadConnected(bool connected) { padConnected_ = connected; }

void ManualInputSource::SetStick(GamepadStick stick, Vector2 value) {
  Vector2 v(std::clamp(value.x, -1.0f, 1.0f), std::clamp(value.y, -1.0f, 1.0f));
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  // Clamping each axis still allows a corner outside the unit circle: (1, 0.75) is 1.25 long and
  // becomes (0.8, 0.6).
  if (len > 1.0f) v = Vector2(v.x / len, v.y / len);
  sticks_[static_cast<int>(stick)] = v;
}

void ManualInputSource::SetTrigger(GamepadTrigger trigger, float value) {
  triggers_[static_cast<int>(trigger)] = std::clamp(value, 0.0f, 1.0f);
}

void ManualInputSource::PressGamepadButton(GamepadButton button) {
  const int b = static_cast<int>(button);
  if (b >= 0 && b < kGamepadButtonCount) Press(padButtons_[b]);
}

void ManualInputSource::ReleaseGamepadButton(GamepadButton button) {
  const int b = static_cast<int>(button);
  if (b >= 0 && b < kGamepadButtonCount) Release(padButtons_[b]);
}

void ManualInputSource::SampleGamepad(GamepadFrame& out) {
  out = GamepadFrame{};
  // The buttons are not stepped while unplugged, so pending presses and releases wait for the
  // connection.
  if (!padConnected_) return;
  out.connected = true;
  // The setters index by enum value, so the order here must match that of the enums.
  out.leftStick = sticks_[0];
  out.rightStick = sticks_[1];
  out.leftTrigger = triggers_[0];
  out.rightTrigger = triggers_[1];
  for (int b = 0; b < kGamepadButtonCount; ++b) {
    bool down = false;
    bool up = false;
    Step(padButtons_[b], down, up);
    out.down[b] = down;
    out.up[b] = up;
    out.held[b] = padButtons_[b].held;
  }
}

// Drops pending events without reporting them: a held key goes idle with no up. The mouse position
// and presence are left as they are.
void ManualInputSource::Clear() {
  fingers_.clear();
  for (Switch& s : mouse_) s = Switch{};
  for (Switch& s : keys_) s = Switch{};
  keysLive_ = false;
  scroll_ = Vector2::Zero();
  typed_.clear();
  padConnected_ = false;
  for (Vector2& v : sticks_) v = Vector2::Zero();
  triggers_[0] = triggers_[1] = 0.0f;
  for (Switch& s : padButtons_) s = Switch{};
}

void ManualInputSource::Sample(double realtime, InputFrame& out) {
  out.Clear();
  out.mousePresent = mousePresent_;
  out.mousePosition = mousePosition_;
  for (int b = 0; b < InputFrame::kMouseButtons; ++b) {
    Step(mouse_[b], out.mouseDown[b], out.mouseUp[b]);
    out.mouseHeld[b] = mouse_[b].held;
  }
  if (keysLive_) {
    // An idle key steps to nothing: only the live ones are stepped.
    keysLive_ = false;
    for (int k = 1; k < kKeyCodeCount; ++k) {
      Switch& key = keys_[k];
      if (!key.held && !key.pressPending && !key.releasePending) continue;
      // The frame keeps keys in bitsets, whose elements cannot bind to bool&, hence the locals.
      bool down = false;
      bool up = false;
      Step(key, down, up);
      out.keysDown[k] = down;
      out.keysUp[k] = up;
      out.keysHeld[k] = key.held;
      // A key keeps the scan alive while it is held or has something pending. After a tap the flag
      // survives the first sample and falls in the second.
      keysLive_ = keysLive_ || key.held || key.pressPending || key.releasePending;
    }
  }
  out.mouseScrollDelta = scroll_;
  scroll_ = Vector2::Zero();
  // The frame's string was cleared above, so the swap hands over the text without copying it.
  out.inputString.swap(typed_);
  typed_.clear();
  SampleGamepad(out.gamepad);

  // Ended fingers are only marked during the loop and removed after it, so the indexes stay valid.
  std::vector<bool> gone(fingers_.size(), false);
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    Finger& f = fingers_[i];
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.rawPosition = f.position;
    // The first report is a Began even when the end is already pending. It uses the current
    // position, so a move made before the first sample shows no delta.
    if (!f.reported) {
      t.phase = TouchPhase::Began;
      f.reported = true;
      f.lastTime = realtime;
    } else {
      t.deltaPosition = f.position - f.lastReported;
      t.deltaTime = static_cast<float>(realtime - f.lastTime);
      f.lastTime = realtime;
      if (f.endPending) {
        t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        gone[i] = true;
      } else {
        t.phase = (f.position.x != f.lastReported.x || f.position.y != f.lastReported.y) ? TouchPhase::Moved
                                                                                         : TouchPhase::Stationary;
      }
    }
    // Updated last, because the delta and the phase above compare against the previous report.
    f.lastReported = f.position;
    out.touches.push_back(t);
  }
  // Fingers reported as ended go; an end requested before the Began was
  // reported stays for the next sample.
  std::size_t keep = 0;
  // Survivors move forward in place, which keeps the order in which the touches began.
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (!gone[i]) fingers_[keep++] = fingers_[i];
  fingers_.resize(keep);
}

}  // namespace engine
