#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/GamepadFrame.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputSource;
class ManualInputSource;

// The input state of the current frame: touches, mouse, keys and typed text.
// The state is read from the input source once per frame (in the EarlyUpdate
// stage) and stays constant within the frame. Screen positions are pixels
// with the origin at the bottom-left corner.
//
// The default source is a ManualInputSource (see manualSource()); the app or
// a test may install another. Engine::Reset puts the manual source back and
// clears it.
class Input {
 public:
  // --- touches ---
  static int touchCount();
  // A default Touch (and a warning) when out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // When false only the first touch is listed.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // --- mouse (also the primary pointer on a touch screen's desktop build) ---
  static bool mousePresent();
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  // Buttons 0 (left), 1 (right), 2 (middle); false for others.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // --- keys ---
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Any key or mouse button held / pressed this frame.
  static bool anyKey();
  static bool anyKeyDown();
  // UTF-8 text typed since the previous frame.
  static const std::string& inputString();

  // --- game pad ---
  // The pad's state this frame; not connected when there is none.
  static const GamepadFrame& gamepad();

  // --- named axes ---
  // "Horizontal" (Right/D +1, Left/A -1, and the left stick's x) and
  // "Vertical" (Up/W +1, Down/S -1, and the stick's y). GetAxisRaw gives the
  // keys' -1, 0 or 1 or the stick's value, whichever is larger in size.
  // GetAxis eases the keys' part towards its target at 3 units per real
  // second (jumping to 0 first when the direction flips), so a tap gives a
  // small value; the stick's part is taken as it is. Unknown names read 0
  // (with a warning).
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);

  // --- engine side ---
  // Null puts the manual source back.
  static void SetSource(std::shared_ptr<InputSource> source);
  static InputSource& source();
  static ManualInputSource& manualSource();
  // Reads the source now. The frame hook does this at every frame; calling
  // it elsewhere replaces the frame's state.
  static void Sample();
  // Registers the frame hook (done on first use of Input).
  static void Install();
};

}  // namespace engine
