#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputProcessor.h"
#include "engine/input/InputValue.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputActionMap;
class InputDevice;

enum class InputActionType { Value, Button, PassThrough };

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// One action of an action map. While enabled it is evaluated once per
// frame (InputActionSystem, in EarlyUpdate after Input is read) from the
// bindings of its map that name it, on the asset's devices and under its
// binding mask. The binding that is actuated most gives the value.
//
// Phases and notices:
// - Button: pressed at an actuation of 0.5, released below 0.375. A press
//   sends `started` then `performed` (phase Performed); the release sends
//   `canceled` (phase Waiting).
// - Value: a control leaving zero sends `started` then `performed`; every
//   change while actuated sends `performed`; back to zero sends `canceled`.
// - PassThrough: every change sends `performed`, zero included.
// Disabling an action that is started or performed sends `canceled`.
//
// Enabling looks at the controls as they are: Value actions and actions
// with `initialStateCheck` react at the next evaluation to a control held
// already; other actions wait until it is released and pressed again.
class InputAction {
 public:
  struct CallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    InputValue value;
    double time = 0.0;

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    template <class T>
    T ReadValue() const {
      return InputAction::Convert<T>(value);
    }
    bool ReadValueAsButton() const { return value.magnitude() >= kPressPoint; }
  };
  using Notice = Event<const CallbackContext&>;

  static constexpr float kPressPoint = 0.5f;
  static constexpr float kReleasePoint = 0.375f;

  InputAction(InputActionMap* map, std::string name, std::string id, InputActionType type);
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionType type() const { return type_; }
  InputActionMap* actionMap() const { return map_; }
  const std::string& expectedControlType() const { return expectedControlType_; }
  bool initialStateCheck() const { return initialStateCheck_; }
  // "Map/Action".
  std::string fullName() const;

  void SetExpectedControlType(std::string type) { expectedControlType_ = std::move(type); }
  void SetInitialStateCheck(bool check) { initialStateCheck_ = check; }
  // Throws std::invalid_argument for a bad list.
  void SetProcessors(std::string_view processors);
  const std::string& processors() const { return processors_; }
  std::string interactions;

  bool enabled() const { return phase_ != InputActionPhase::Disabled; }
  void Enable();
  void Disable();
  InputActionPhase phase() const { return phase_; }

  template <class T>
  T ReadValue() const {
    return Convert<T>(value_);
  }
  float magnitude() const { return value_.magnitude(); }
  bool IsPressed() const { return pressed_; }
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  bool WasPerformedThisFrame() const;
  // Performed in this frame's evaluation.
  bool triggered() const { return WasPerformedThisFrame(); }

  Notice started;
  Notice performed;
  Notice canceled;

  // One evaluation; InputActionSystem calls it once per frame.
  void Evaluate(const std::vector<InputDevice*>& devices);

  template <class T>
  static T Convert(const InputValue& v) {
    if constexpr (std::is_same_v<T, Vector2>) {
      return v.v;
    } else if constexpr (std::is_same_v<T, bool>) {
      return v.magnitude() >= kPressPoint;
    } else {
      static_assert(std::is_same_v<T, float>, "actions read float, bool or Vector2");
      return v.isVector ? v.magnitude() : v.v.x;
    }
  }

 private:
  InputValue Read(const std::vector<InputDevice*>& devices) const;
  void Send(Notice& notice, InputActionPhase phase);

  InputActionMap* map_;
  std::string name_;
  std::string id_;
  InputActionType type_;
  std::string expectedControlType_;
  std::string processors_;
  std::vector<InputProcessor> processorList_;
  bool initialStateCheck_ = false;

  InputActionPhase phase_ = InputActionPhase::Disabled;
  InputValue value_;
  bool pressed_ = false;
  bool waitForRelease_ = false;
  int pressedFrame_ = -1;
  int releasedFrame_ = -1;
  int performedFrame_ = -1;
};

}  // namespace engine
