#pragma once

#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ManualInputSource.h"
#include "engine/math/Vector2.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {

// Scripted pointer and key input for UI tests, through the input's manual
// source, stepping frames with the frame driver. Touches by default (finger
// ids); in mouse mode the finger id is ignored and the left button is used.
// Every gesture ends with the pointer released and one frame stepped after
// the release, so that the UI has seen it. Positions are screen pixels.
//
// Header-only: include it in tests that link the UI library.
class UiTestInput {
 public:
  explicit UiTestInput(FrameDriver& frames, bool useMouse = false) : frames_(frames), mouse_(useMouse) {}

  void SetUseMouse(bool useMouse) { mouse_ = useMouse; }
  ManualInputSource& source() { return Input::manualSource(); }

  // --- single steps (take effect at the next frame; no frame stepped) ---
  void Press(Vector2 point, int fingerId = 0) {
    if (mouse_) {
      source().SetMousePosition(point);
      source().PressMouseButton(0);
    } else {
      source().BeginTouch(fingerId, point);
    }
  }
  void MoveTo(Vector2 point, int fingerId = 0) {
    if (mouse_) {
      source().SetMousePosition(point);
    } else {
      source().MoveTouch(fingerId, point);
    }
  }
  void Release(int fingerId = 0) {
    if (mouse_) {
      source().ReleaseMouseButton(0);
    } else {
      source().EndTouch(fingerId);
    }
  }

  // --- gestures (step frames) ---
  // Press, one frame, release, one frame.
  void Tap(Vector2 point, int fingerId = 0) {
    Press(point, fingerId);
    frames_.Step();
    Release(fingerId);
    frames_.Step();
  }
  // Press, hold for `seconds` of frames, release, one frame.
  void LongPress(Vector2 point, double seconds, int fingerId = 0) {
    Press(point, fingerId);
    frames_.Step();
    frames_.StepSeconds(seconds);
    Release(fingerId);
    frames_.Step();
  }
  // Press at `from`, one frame, then `frames` frames moving in equal steps
  // to `to`, release, one frame.
  void Drag(Vector2 from, Vector2 to, int frames, int fingerId = 0) { DragPath({from, to}, frames, fingerId); }
  // The same along a path: `framesPerSegment` frames for each segment.
  void DragPath(const std::vector<Vector2>& points, int framesPerSegment, int fingerId = 0) {
    if (points.empty()) return;
    Press(points.front(), fingerId);
    frames_.Step();
    const int n = framesPerSegment < 1 ? 1 : framesPerSegment;
    for (std::size_t s = 1; s < points.size(); ++s) {
      for (int k = 1; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        MoveTo(Vector2::LerpUnclamped(points[s - 1], points[s], t), fingerId);
        frames_.Step();
      }
    }
    Release(fingerId);
    frames_.Step();
  }
  // The mouse wheel at a point (the mouse moves there), one frame.
  void Scroll(Vector2 point, Vector2 delta) {
    source().SetMousePosition(point);
    source().AddScroll(delta);
    frames_.Step();
  }
  // Typed text, one frame.
  void Type(std::string_view text) {
    source().TypeText(text);
    frames_.Step();
  }
  // Key down for one frame, then up, one frame.
  void PressKey(KeyCode key) {
    source().PressKey(key);
    frames_.Step();
    source().ReleaseKey(key);
    frames_.Step();
  }

 private:
  FrameDriver& frames_;
  bool mouse_;
};

}  // namespace engine::testing
