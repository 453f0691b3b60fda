/*
 * Stores one frame of input and answers queries from it. Queries reach the state through Use(),
 * which on first need installs a reset handler and an EarlyUpdate hook. That hook calls Sample,
 * which lets the current source fill the frame, rebuilds the touch list and moves the eased axes
 * one step. Until the next Sample, queries see the same stored frame, whatever the source does
 * meanwhile.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputFrame.h"
#include "engine/input/ManualInputSource.h"

namespace engine {
namespace {

struct InputState {
  std::shared_ptr<ManualInputSource> manual = std::make_shared<ManualInputSource>();
  // Starts as the same object as `manual`, so `manual` must stay declared before it: members are
  // initialized in declaration order.
  std::shared_ptr<InputSource> source = manual;
  InputFrame frame;
  std::vector<Touch> listed;
  bool multiTouch = true;
  float eased[2] = {0.0f, 0.0f};  // keys' part of Horizontal, Vertical
  bool resetHandler = false;
  int hookId = 0;
};

InputState& State() {
  static InputState state;
  return state;
}

void AddHook(InputState& s) { s.hookId = Engine::AddFrameHook(FrameStage::EarlyUpdate, [] { Input::Sample(); }); }

InputState& Use() {
  InputState& s = State();
  // Install works on State() directly; going through Use() there would be circular.
  if (!s.resetHandler) Input::Install();
  return s;
}

bool ValidButton(int button) { return button >= 0 && button < InputFrame::kMouseButtons; }

constexpr float kAxisSensitivity = 3.0f;  // units per real second

// -1, 0 or 1 from the keys of one axis.
float KeyTarget(const InputFrame& f, int axis) {
  auto held = [&](KeyCode k) { return f.keysHeld[static_cast<std::size_t>(k)]; };
  const bool plus = axis == 0 ? held(KeyCode::RightArrow) || held(KeyCode::D) : held(KeyCode::UpArrow) || held(KeyCode::W);
  const bool minus = axis == 0 ? held(KeyCode::LeftArrow) || held(KeyCode::A) : held(KeyCode::DownArrow) || held(KeyCode::S);
  // Opposite keys held together cancel to 0, and holding both keys of one direction still gives 1.
  return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

float StickPart(const InputFrame& f, int axis) {
  // A disconnected pad counts as centred, whatever its stick fields hold.
  if (!f.gamepad.connected) return 0.0f;
  return axis == 0 ? f.gamepad.leftStick.x : f.gamepad.leftStick.y;
}

// Compares by size but keeps the sign: 0.5 and -0.8 give -0.8. On a tie the first argument wins,
// which for both axis readers is the keys' part.
float Larger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

void Ease(float& value, float target, float dt) {
  // With value 0.6 and target -1 the value drops to 0 and then takes its step in the same call,
  // reaching -0.05 at a dt of 1/60. A target of 0 skips this, so released keys glide back.
  if (target != 0.0f && value * target < 0.0f) value = 0.0f;  // direction flipped
  const float step = kAxisSensitivity * dt;
  if (value < target) {
    // The clamp keeps a long frame from overshooting. At 60 frames per second a step is 0.05, so
    // going from 0 to 1 takes about 20 frames.
    value = std::min(target, value + step);
  } else if (value > target) {
    value = std::max(target, value - step);
  }
}

// Names must match exactly, case included. Callers have to test for -1 before using the result as
// an index into `eased`.
int AxisIndex(std::string_view name) {
  if (name == "Horizontal") return 0;
  if (name == "Vertical") return 1;
  Log::Warning("input", "unknown input axis '{}'", name);
  return -1;
}

// Key queries test this before indexing the key sets, so an out-of-range value reads as false. Key
// code 0 is rejected too.
bool ValidKey(KeyCode key) {
  const int k = static_cast<int>(key);
  return k > 0 && k < kKeyCodeCount;
}

}  // namespace

void Input::Install() {
  InputState& s = State();
  if (s.resetHandler) return;
  // Not cleared by a reset, so the handler is registered once, while the handler itself adds the
  // frame hook again at each reset.
  s.resetHandler = true;
  Engine::AddResetHandler([] {
    InputState& st = State();
    // The manual source is cleared in place, not replaced, so references from manualSource() stay
    // valid across a reset.
    st.manual->Clear();
    st.source = st.manual;
    st.frame.Clear();
    st.listed.clear();
    st.multiTouch = true;
    st.eased[0] = st.eased[1] = 0.0f;
    AddHook(st);
  });
  AddHook(s);
}

void Input::Sample() {
  InputState& s = Use();
  s.source->Sample(Time::realtimeSinceStartup(), s.frame);
  s.listed = s.frame.touches;
  // Trims the copy only; the frame keeps every touch the source reported.
  if (!s.multiTouch && s.listed.size() > 1) s.listed.resize(1);
  // Runs after the source is read, so the easing heads for this frame's keys. Unscaled time keeps
  // the axes moving at the same real speed when game time is slowed.
  for (int axis = 0; axis < 2; ++axis) Ease(s.eased[axis], KeyTarget(s.frame, axis), Time::unscaledDeltaTime());
}

const GamepadFrame& Input::gamepad() { return Use().frame.gamepad; }

float Input::GetAxis(std::string_view axisName) {
  const int axis = AxisIndex(axisName);
  if (axis < 0) return 0.0f;
  const InputState& s = Use();
  return Larger(s.eased[axis], StickPart(s.frame, axis));
}

float Input::GetAxisRaw(std::string_view axisName) {
  const int axis = AxisIndex(axisName);
  if (axis < 0) return 0.0f;
  const InputState& s = Use();
  return Larger(KeyTarget(s.frame, axis), StickPart(s.frame, axis));
}

int Input::touchCount() { return static_cast<int>(Use().listed.size()); }

Touch Input::GetTouch(int index) {
  const InputState& s = Use();
  if (index < 0 || index >= static_cast<int>(s.listed.size())) {
    Log::Warning("input", "GetTouch({}) out of range ({} touches)", index, s.listed.size());
    return Touch{};
  }
  return s.listed[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return Use().listed; }

bool Input::multiTouchEnabled() { return Use().multiTouch; }

// Takes effect at the next Sample; the current touch list is not rebuilt.
void Input::SetMultiTouchEnabled(bool enabled) { Use().multiTouch = enabled; }

bool Input::mousePresent() { return Use().frame.mousePresent; }

Vector3 Input::mousePosition() {
  const Vector2 p = Use().frame.mousePosition;
  return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() { return Use().frame.mouseScrollDelta; }

bool Input::GetMouseButton(int button) { return ValidButton(button) && Use().frame.mouseHeld[button]; }

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && Use().frame.mouseDown[button]; }

bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && Use().frame.mouseUp[button]; }

bool Input::GetKey(KeyCode key) { return ValidKey(key) && Use().frame.keysHeld[static_cast<std::size_t>(key)]; }

bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && Use().frame.keysDown[static_cast<std::size_t>(key)]; }

bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && Use().frame.keysUp[static_cast<std::size_t>(key)]; }

bool Input::anyKey() {
  const InputFrame& f = Use().frame;
  if (f.keysHeld.any()) return true;
  for (bool held : f.mouseHeld)
    if (held) return true;
  return false;
}

bool Input::anyKeyDown() {
  const InputFrame& f = Use().frame;
  if (f.keysDown.any()) return true;
  for (bool down : f.mouseDown)
    if (down) return true;
  return false;
}

const std::string& Input::inputString() { return Use().frame.inputString; }

void Input::SetSource(std::shared_ptr<InputSource> source) {
  InputState& s = Use();
  // Only the source changes here. The frame keeps the former source's state until the next Sample.
  s.source = source ? std::move(source) : std::shared_ptr<InputSource>(s.manual);
}

// The reference is good only while this source stays installed or another owner keeps it alive.
InputSource& Input::source() { return *Use().source; }

ManualInputSource& Input::manualSource() { return *Use().manual; }

}  // namespace engine
