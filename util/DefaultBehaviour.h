#pragma once

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "util/SingleInstance.h"
#include "util/TypeName.h"

// A behaviour placed in a scene whose first instance of T registers as the
// default (held in SingleInstance<T>); a second one waking while the first is live is refused with an
// error (and its OnAwake never runs). Derived classes put their wake-time
// set-up in OnAwake; one that overrides OnDestroy calls this one first.
template <typename T>
class DefaultBehaviour : public engine::Behaviour {
 public:
  // The registered instance, or none; never creates one.
  static T* getDefault() { return SingleInstance<T>::Get(); }

 protected:
  virtual void OnAwake() = 0;

  // Only the registered instance unregisters: a refused duplicate that goes
  // away leaves the live default in place.
  void OnDestroy() override { SingleInstance<T>::Release(static_cast<T*>(this)); }

 private:
  void Awake() final {
    if (!SingleInstance<T>::Has()) {
      SingleInstance<T>::Set(static_cast<T*>(this));
      OnAwake();
      return;
    }
    throw std::logic_error("DefaultBehaviour : Cannot create more than one instance of " + TypeName<T>::Short());
  }
};
