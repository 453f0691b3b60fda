#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class Transform;

// The tween engine: values that move over time on the frame clock, updated
// once per frame in the PostUpdate stage. A tween advances by the delta time
// of every frame after the one in which it was made (scaled time, or real
// time with SetIgnoreTimeScale), waits its delay first, then runs its passes.
//
// Every tween has a target (or none for unbound values and calls). Targets
// are engine objects: a component counts as its scene object for Cancel and
// IsTweening, so cancelling by a transform, a rect frame or the scene object
// cancels the same tweens. A tween whose target is destroyed stops silently.
//
// Start values are read from the target when the first pass starts unless
// set explicitly (TweenHandle::SetFrom). The engine has a fixed number of
// slots (capacity); making a tween when all are used fails with an error and
// an empty handle.
class Tween {
 public:
  static constexpr int kDefaultCapacity = 512;

  // --- transforms (world or local position, one axis, scale, rotation) ---
  static TweenHandle Move(Transform* target, const Vector3& to, float duration);
  static TweenHandle MoveX(Transform* target, float to, float duration);
  static TweenHandle MoveY(Transform* target, float to, float duration);
  static TweenHandle MoveZ(Transform* target, float to, float duration);
  static TweenHandle MoveLocal(Transform* target, const Vector3& to, float duration);
  static TweenHandle MoveLocalX(Transform* target, float to, float duration);
  static TweenHandle MoveLocalY(Transform* target, float to, float duration);
  static TweenHandle MoveLocalZ(Transform* target, float to, float duration);
  static TweenHandle Scale(Transform* target, const Vector3& to, float duration);
  // World Euler angles in degrees, interpolated as numbers (from the
  // current angles in 0..360 unless set).
  static TweenHandle Rotate(Transform* target, const Vector3& toEuler, float duration);
  static TweenHandle RotateLocal(Transform* target, const Vector3& toEuler, float duration);
  // A turn by `degrees` about `localAxis`, added to the local rotation the
  // object has when the pass starts.
  static TweenHandle RotateAround(Transform* target, const Vector3& localAxis, float degrees, float duration);

  // --- values: the setter gets every new value (owner may be null) ---
  static TweenHandle Value(Object* owner, float from, float to, float duration, std::function<void(float)> set);
  static TweenHandle Value(Object* owner, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set);
  static TweenHandle Value(Object* owner, const Vector3& from, const Vector3& to, float duration,
                           std::function<void(const Vector3&)> set);
  static TweenHandle Value(Object* owner, const Color& from, const Color& to, float duration,
                           std::function<void(const Color&)> set);

  // `call` after `seconds` (owner may be null). Its repeat passes run the
  // call at the end of every pass.
  static TweenHandle DelayedCall(Object* owner, float seconds, std::function<void()> call);

  // The building block of other modules' tweens: `read` gives the start value
  // (may be empty: then the start is zero unless set), `write` applies each
  // value. `target` is what the tween belongs to and is checked for life.
  static TweenHandle Custom(Object* target, const Vector4& to, float duration, std::function<Vector4()> read,
                            std::function<void(const Vector4&)> write);

  // --- control ---
  static bool Cancel(std::uint64_t id, bool callComplete = false);
  static bool Cancel(const TweenHandle& handle, bool callComplete = false) { return Cancel(handle.id(), callComplete); }
  // Every tween of the target (a component counts as its scene object).
  // Returns how many were stopped.
  static int Cancel(const Object* target, bool callComplete = false);
  static int CancelAll(bool callComplete = false);
  static bool IsTweening(std::uint64_t id);
  static bool IsTweening(const Object* target);
  static int activeCount();

  static int capacity();
  // Refused (with an error) below the highest slot in use + 1.
  static bool SetCapacity(int slots);
  // True once the highest slot in use is the last slot (slot count - 1):
  // callers that must not lose an animation then set end values at once.
  static bool IsAtCapacity();

  // --- engine side ---
  // Advances every tween by one frame (the frame hook calls it).
  static void Update();
  // Registers the frame hook (done on first use).
  static void Install();
};

}  // namespace engine
