#pragma once

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "util/TypeName.h"

// A behaviour placed in a scene whose first instance of T registers as the
// default; a second one waking while the first is live is refused with an
// error (and its OnAwake never runs). Derived classes put their wake-time
// set-up in OnAwake; one that overrides OnDestroy calls this one first.
template <typename T>
class DefaultBehaviour : public engine::Behaviour {
 public:
  // The registered instance, or none; never creates one.
  static T* getDefault() { return _default.Get(); }

 protected:
  virtual void OnAwake() = 0;

  // Only the registered instance unregisters: a refused duplicate that goes
  // away leaves the live default in place.
  void OnDestroy() override {
    if (_default.Get() == static_cast<T*>(this)) _default = nullptr;
  }

 private:
  void Awake() final {
    if (!_default) {
      _default = static_cast<T*>(this);
      OnAwake();
      return;
    }
    throw std::logic_error("DefaultBehaviour : Cannot create more than one instance of " + TypeName<T>::Short());
  }

  static inline engine::Ref<T> _default;
};
