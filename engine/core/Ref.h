#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Weak handle to an engine object (scene object, component, scene). Reads as
// empty (nullptr) once the object is destroyed, i.e. after the destroy phase
// of the frame in which Destroy was called, or right after DestroyImmediate.
// Copying costs one counter increment; reading costs one pointer test. The
// scene owns its objects; code keeps Refs, never raw pointers across frames.
//
// A Ref converts to T* (nullptr when empty), so `if (ref)`, `ref == other`,
// `ref->Method()` and passing it where a T* is taken all work.
//
// A Ref to an interface type that does not derive from Object is made from
// the pointer and its owning object: Ref<IPickable>(pickable, component).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires(std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>)
  Ref(U* p) : ptr_(p), life_(p ? p->liveness() : nullptr) {
    Retain();
  }
  Ref(T* p, const Object* owner) : ptr_(p), life_(p && owner ? owner->liveness() : nullptr) {
    if (!life_) ptr_ = nullptr;
    Retain();
  }
  Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { Retain(); }
  Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(o.life_) {
    o.ptr_ = nullptr;
    o.life_ = nullptr;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : ptr_(o.ptr_), life_(o.life_) {
    Retain();
  }
  ~Ref() { Release(); }

  Ref& operator=(const Ref& o) {
    if (this != &o) {
      Ref copy(o);
      Swap(copy);
    }
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      Release();
      ptr_ = o.ptr_;
      life_ = o.life_;
      o.ptr_ = nullptr;
      o.life_ = nullptr;
    }
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  // Set to an object that has since been destroyed (an empty Ref is not).
  bool IsDestroyed() const { return life_ && !life_->object; }

  // Alive and Destroy has been called on it (it goes at the end of the frame).
  bool IsDestroying() const { return life_ && life_->object && life_->object->IsDestroying(); }

  // The same object seen as U (dynamic_cast); empty when it is not a U.
  template <class U>
  Ref<U> As() const {
    Ref<U> r;
    if (T* p = Get()) {
      if (U* u = dynamic_cast<U*>(p)) {
        r.ptr_ = u;
        r.life_ = life_;
        r.Retain();
      }
    }
    return r;
  }

  void Reset() {
    Release();
    ptr_ = nullptr;
    life_ = nullptr;
  }

 private:
  template <class U>
  friend class Ref;

  void Retain() {
    if (life_) life_->Retain();
  }
  void Release() {
    if (life_) life_->Release();
  }
  void Swap(Ref& o) {
    T* p = ptr_;
    ptr_ = o.ptr_;
    o.ptr_ = p;
    detail::Liveness* l = life_;
    life_ = o.life_;
    o.life_ = l;
  }

  T* ptr_ = nullptr;
  detail::Liveness* life_ = nullptr;
};

}  // namespace engine
