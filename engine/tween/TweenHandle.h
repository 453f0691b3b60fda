#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenLoop.h"

namespace engine {

// Names one tween (or delayed call) of the tween engine. A value type: copy
// it freely. Once the tween has finished, been cancelled or been dropped
// (its target destroyed), the handle is stale: setters do nothing and
// queries give defaults. Setters return the handle so that settings chain:
//
//   Tween::MoveLocal(t, {0, 10, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f);
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::uint64_t id) : id_(id) {}

  // 0 for an empty handle. Ids are never reused within a run.
  std::uint64_t id() const { return id_; }
  // Still running (waiting its delay included).
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  // Seconds before the first pass starts (on the tween's own clock).
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  // A custom curve of the pass progress (0..1), e.g. a keyframed curve.
  TweenHandle& SetEase(std::function<float(float)> curve);
  TweenHandle& SetLoop(TweenLoop loop);
  // Number of passes: 0 or 1 is one pass, n > 1 is n passes, a negative
  // count repeats endlessly (and the tween never completes). With loop Once,
  // a count that is negative or 2 or more switches the loop to Restart, so
  // set the loop first and the count after it.
  TweenHandle& SetRepeat(int count);
  // Runs on real time (unscaled delta time) instead of scaled game time.
  TweenHandle& SetIgnoreTimeScale(bool ignore);
  // Replaces the completion callback (for a delayed call: its call). It runs
  // once when the last pass ends; for a delayed call at the end of every pass.
  TweenHandle& SetOnComplete(std::function<void()> onComplete);
  // Called after each update with the eased progress of the pass.
  TweenHandle& SetOnUpdate(std::function<void(float eased)> onUpdate);
  // Seconds per pass. 0 makes the tween end its pass at the next update, on
  // its end values.
  TweenHandle& SetDuration(float seconds);
  // Start and end values (components the tween does not use are ignored).
  // A start value set before the tween starts replaces the value read from
  // the target at the start.
  TweenHandle& SetFrom(float value);
  TweenHandle& SetFrom(Vector2 value);
  TweenHandle& SetFrom(const Vector3& value);
  TweenHandle& SetFrom(const Color& value);
  TweenHandle& SetFrom(const Vector4& value);
  TweenHandle& SetTo(float value);
  TweenHandle& SetTo(Vector2 value);
  TweenHandle& SetTo(const Vector3& value);
  TweenHandle& SetTo(const Color& value);
  TweenHandle& SetTo(const Vector4& value);

  float duration() const;
  float delay() const;
  TweenLoop loop() const;
  int repeat() const;
  bool ignoreTimeScale() const;
  // Seconds into the current pass.
  float elapsed() const;

  // Stops it; with callComplete its completion callback runs first.
  void Cancel(bool callComplete = false);

  friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.id_ == b.id_; }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace engine
