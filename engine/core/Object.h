#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class Object;

namespace detail {

// Shared between an engine object and every Ref that points at it. The object
// pointer is cleared when the object is destroyed; the block itself lives
// until the last Ref lets go. Counting is atomic so that a Ref captured in
// work posted from another thread may be copied or dropped there; reading
// through it is for the main thread only.
struct Liveness {
  explicit Liveness(Object* o) : object(o) {}
  std::atomic<std::uint32_t> refs{1};
  Object* object;

  void Retain() { refs.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
};

}  // namespace detail

// Base of everything the engine destroys: scene objects, components, scenes.
//
// Destroy is deferred: the object keeps working until the destroy phase at
// the end of the frame, IsDestroying() is true from the call on, and Refs
// read as empty once that frame's destroy phase has run. DestroyImmediate
// runs the destroy steps at once (the memory itself is released at the end
// of the frame, or at once when no engine callback is running, so a caller
// that destroys itself can still return safely).
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique per object for the run; never reused.
  int GetInstanceID() const { return id_; }
  // Destroy was called (directly or on an ancestor) and the object is waiting
  // for the end of the frame, or its destroy steps are running.
  bool IsDestroying() const { return destroying_; }
  // False once destroyed (what Refs see).
  bool IsAlive() const { return life_->object != nullptr; }

  // Deferred to the destroy phase of this frame. Destroying a scene object
  // takes its children and components with it; a component goes alone
  // (a Transform cannot be destroyed on its own; scenes are unloaded, not
  // destroyed). Other objects (assets) only turn dead for their Refs; their
  // owner keeps the memory. Null is ignored.
  static void Destroy(Object* obj);
  // Destroyed in the first destroy phase at or after `delaySeconds` of scaled
  // time from now; until then the object is untouched. <= 0 is Destroy(obj).
  static void Destroy(Object* obj, double delaySeconds);
  static void DestroyImmediate(Object* obj);
  // Moves the root object (or the root object of a component) into the
  // DontDestroyOnLoad scene, which Single loads leave alone. Objects that are
  // not roots are refused with a warning.
  static void DontDestroyOnLoad(Object* obj);

  detail::Liveness* liveness() const { return life_; }

 protected:
  Object();

 private:
  friend class Lifecycle;

  detail::Liveness* life_;
  int id_;
  bool destroying_ = false;
};

}  // namespace engine
