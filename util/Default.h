#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "util/SingleInstance.h"
#include "util/TypeName.h"

// A plain object (no component) of which one instance per type exists,
// created on first use and dropped on request (held in SingleInstance<T>). T derives from Default<T>
// and has a public parameterless constructor:
//
//   class GameDataCache : public Default<GameDataCache> { ... };
//   GameDataCache::getDefault()->...
//
// The instance is shared-owned: code that must keep it across a
// ReleaseDefault holds getDefaultShared(); the pointer from getDefault()
// is valid until the next ReleaseDefault. Main thread only.
template <typename T>
class Default {
 public:
  // The single instance, created (and OnStart run on it) on first use.
  // The instance is stored before OnStart runs, so OnStart may call
  // getDefault itself and gets the instance under construction.
  static T* getDefault() {
    if (!SingleInstance<T>::Has()) {
      SingleInstance<T>::Set(std::make_shared<T>());
      static_cast<Default<T>*>(SingleInstance<T>::Get())->OnStart();
    }
    return SingleInstance<T>::Get();
  }

  static std::shared_ptr<T> getDefaultShared() {
    getDefault();
    return SingleInstance<T>::Held();
  }

  static bool IsDefault() { return SingleInstance<T>::Has(); }

  // Runs OnDestroy on the instance and forgets it; nothing without one.
  // A later getDefault creates a fresh instance.
  static void ReleaseDefault() {
    if (!SingleInstance<T>::Has()) return;
    std::shared_ptr<T> released = SingleInstance<T>::Held();
    static_cast<Default<T>*>(released.get())->OnDestroy();
    SingleInstance<T>::Forget();
  }

  // Constructing another T while the single instance exists is refused; a
  // T built directly while none exists is a plain object and not registered.
  Default() {
    if (SingleInstance<T>::Has()) {
      throw std::logic_error("Default : Cannot create more than one instance of " + TypeName<T>::Short());
    }
  }
  virtual ~Default() = default;

  Default(const Default&) = delete;
  Default& operator=(const Default&) = delete;

 protected:
  virtual void OnStart() {}
  virtual void OnDestroy() {}
};
