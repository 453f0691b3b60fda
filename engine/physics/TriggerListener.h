#pragma once

namespace engine {

class Collider;

// A component that hears about the trigger pairs its object's colliders take
// part in (the trigger's object and the other collider's object both hear).
// In each fixed step, after FixedUpdate: OnTriggerEnter in the first step the
// two overlap, OnTriggerStay in every later step they still do, and
// OnTriggerExit in the first step they no longer do, or after either was
// disabled or deactivated. A pair whose collider is being destroyed ends
// without a call. Calls reach disabled behaviours too, so that one can enable itself
// in response.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider* other) { (void)other; }
  virtual void OnTriggerStay(Collider* other) { (void)other; }
  virtual void OnTriggerExit(Collider* other) { (void)other; }
};

}  // namespace engine
