#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenLoop.h"

namespace engine {

// The slots and the update of the tween engine behind Tween and
// TweenHandle. Engine-internal: game code uses Tween.
class TweenEngine {
 public:
  struct Record {
    std::uint64_t id = 0;
    bool used = false;
    // Life of what the writer touches, and the key Cancel/IsTweening match.
    Ref<Object> alive;
    bool hasTarget = false;
    const Object* key = nullptr;

    float duration = 0.0f;
    // Time is summed in double so that passes end on the frame they are due.
    double delayLeft = 0.0;
    float delay = 0.0f;
    double elapsed = 0.0;
    int repeat = 0;
    int passes = 0;
    TweenLoop loop = TweenLoop::Once;
    bool backward = false;
    bool realTime = false;
    bool started = false;
    bool delayedCall = false;
    int createdFrame = 0;

    Ease ease = Ease::Linear;
    std::function<float(float)> curve;
    Vector4 from;
    Vector4 to;
    bool fromSet = false;
    std::function<Vector4()> read;
    std::function<void(const Vector4&)> write;
    // Runs when the first pass starts, after the start value was read.
    std::function<void()> onBegin;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
  };

  static TweenEngine& Get();

  // A new record in the lowest free slot, or null (and an error) when full.
  Record* Create(Object* target);
  Record* Find(std::uint64_t id);
  bool Cancel(std::uint64_t id, bool callComplete);
  int CancelTarget(const Object* target, bool callComplete);
  int CancelAll(bool callComplete);
  bool IsTweening(const Object* target) const;
  int activeCount() const { return static_cast<int>(index_.size()); }
  int capacity() const { return static_cast<int>(slots_.size()); }
  bool SetCapacity(int slots);
  bool IsAtCapacity() const { return highest_ >= capacity() - 1; }

  void Update();
  void Install();

  // What a tween's key is: a component counts as its scene object.
  static const Object* KeyOf(const Object* target);

 private:
  TweenEngine();
  void Free(int slot);
  void Reset();
  // Advances one record by dt; false when it has gone (finished, cancelled).
  void Step(int slot, float frameDelta);
  // Applies the value for a pass progress; false when the record went away
  // during a callback.
  bool Apply(int slot, float ratio);
  bool Same(int slot, std::uint64_t id) const;

  std::vector<Record> slots_;
  std::unordered_map<std::uint64_t, int> index_;
  std::uint64_t nextId_ = 0;
  int highest_ = -1;
  bool installed_ = false;
  bool updating_ = false;
};

}  // namespace engine
