/*
 * Turns control readings into press state, phases and notices. Enable registers the action with
 * InputActionSystem; each Evaluate then reads the bindings, updates the press state and moves the
 * phase by the rules of the action's type. Notices go out through Send, from Evaluate and Disable.
 * Handlers run in the middle of those methods and may disable the action, so Evaluate checks the
 * phase again after a Send before going on.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputActionSystem.h"

namespace engine {

InputAction::InputAction(InputActionMap* map, std::string name, std::string id, InputActionType type)
    : map_(map), name_(std::move(name)), id_(std::move(id)), type_(type) {}

// Keeps the system from holding a pointer to a destroyed action. No `canceled` is sent on this
// path.
InputAction::~InputAction() { InputActionSystem::Unregister(this); }

std::string InputAction::fullName() const { return map_ ? map_->name() + "/" + name_ : name_; }

void InputAction::SetProcessors(std::string_view processors) {
  // Parsed before anything is stored, so a list that throws leaves the former processors and their
  // text in place.
  processorList_ = InputProcessor::ParseList(processors);
  processors_ = std::string(processors);
}

void InputAction::Enable() {
  if (enabled()) return;
  phase_ = InputActionPhase::Waiting;
  value_ = InputValue{};
  pressed_ = false;
  // A control held now counts only where asked.
  const bool check = initialStateCheck_ || type_ == InputActionType::Value;
  // Any reading above 0 counts as held here, even 0.2, which is below the press point.
  waitForRelease_ = !check && Read(InputActionSystem::DevicesFor(*this)).magnitude() > 0.0f;
  InputActionSystem::Register(this);
}

void InputAction::Disable() {
  if (!enabled()) return;
  const bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  InputActionSystem::Unregister(this);
  // Sent before the value is cleared, so handlers still get the last value. Send leaves the phase
  // at Canceled, hence Disabled is set afterwards.
  if (active) Send(canceled, InputActionPhase::Canceled);
  phase_ = InputActionPhase::Disabled;
  value_ = InputValue{};
  pressed_ = false;
}

// Frame numbers are compared instead of flags, so nothing has to be cleared between frames; -1
// stands for no such frame.
bool InputAction::WasPressedThisFrame() const { return pressedFrame_ == Time::frameCount(); }
bool InputAction::WasReleasedThisFrame() const { return releasedFrame_ == Time::frameCount(); }
bool InputAction::WasPerformedThisFrame() const { return performedFrame_ == Time::frameCount(); }

InputValue InputAction::Read(const std::vector<InputDevice*>& devices) const {
  if (!map_) return InputValue{};
  return InputProcessor::ApplyAll(processorList_, map_->ReadBindings(*this, devices));
}

void InputAction::Send(Notice& notice, InputActionPhase phase) {
  // Set before the handlers run, so they see the new phase and a change they make to it is not
  // overwritten.
  phase_ = phase;
  if (phase == InputActionPhase::Performed) performedFrame_ = Time::frameCount();
  CallbackContext context{this, phase, value_, Time::realtimeSinceStartup()};
  notice.Invoke(context);
}

void InputAction::Evaluate(const std::vector<InputDevice*>& devices) {
  if (!enabled()) return;
  const InputValue now = Read(devices);
  const float actuation = now.magnitude();
  const bool wasPressed = pressed_;
  // Two thresholds stop flicker around one point: 0.6 presses, 0.4 afterwards still counts as
  // pressed, and 0.3 releases.
  pressed_ = wasPressed ? actuation >= kReleasePoint : actuation >= kPressPoint;
  const int frame = Time::frameCount();
  if (pressed_ && !wasPressed) pressedFrame_ = frame;
  if (!pressed_ && wasPressed) releasedFrame_ = frame;

  if (waitForRelease_) {
    if (actuation > 0.0f) {
      value_ = now;
      // A control held since before Enable must not show up as a press in this frame.
      if (pressedFrame_ == frame) pressedFrame_ = -1;
      return;
    }
    waitForRelease_ = false;
  }

  const InputValue before = value_;
  // Stored before any Send, because the notice's context copies value_.
  value_ = now;
  const bool changed = before.v.x != now.v.x || before.v.y != now.v.y;
  const bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  switch (type_) {
    case InputActionType::Button:
      if (pressed_ && !wasPressed && !active) {
        Send(started, InputActionPhase::Started);
        // If a `started` handler disabled the action, the phase is now Disabled and `performed`
        // must not follow.
        if (phase_ == InputActionPhase::Started) Send(performed, InputActionPhase::Performed);
      } else if (!pressed_ && active) {
        Send(canceled, InputActionPhase::Canceled);
        if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
      }
      break;
    case InputActionType::Value:
      // The press point plays no part for Value actions: a reading of 0.1 already starts one.
      if (actuation > 0.0f && !active) {
        Send(started, InputActionPhase::Started);
        if (phase_ == InputActionPhase::Started) Send(performed, InputActionPhase::Performed);
      } else if (actuation > 0.0f && changed) {
        Send(performed, InputActionPhase::Performed);
      } else if (actuation <= 0.0f && active) {
        Send(canceled, InputActionPhase::Canceled);
        if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
      }
      break;
    case InputActionType::PassThrough:
      if (changed) {
        Send(performed, InputActionPhase::Performed);
        // Back at zero the action is no longer active, so disabling it then sends no `canceled`.
        if (phase_ == InputActionPhase::Performed && actuation <= 0.0f) phase_ = InputActionPhase::Waiting;
      }
      break;
  }
}

}  // namespace engine
