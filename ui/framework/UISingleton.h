#pragma once

#include "engine/core/Behaviour.h"
#include "util/SingleInstance.h"

namespace KVUI {

// The base of the UI-side scene components of which one instance exists per
// run (the UI manager, the UI scene manager, feature managers). The instance
// (held in SingleInstance<T>) is found in the loaded scenes or made on first
// access, kept across scene loads, and no longer handed out once it has been
// destroyed; a clean engine (tests) starts with no instance and nothing
// destroyed:
//
//   class UIManager : public KVUI::UISingleton<UIManager> { ... };
//   if (KVUI::UISingleton<UIManager>::CheckInstantiation()) ...
//
// Each T has its own state. Main thread only.
template <class T>
class UISingleton : public engine::Behaviour {
 public:
  // None once an instance of T has been destroyed; otherwise MakeInstance().
  static T* Instance() {
    if (SingleInstance<T>::WasDestroyed()) return nullptr;
    return MakeInstance();
  }

  static T* MakeInstance() { return SingleInstance<T>::FindOrCreate(); }

  // A live instance exists and none was destroyed; never makes one.
  static bool CheckInstantiation() { return !SingleInstance<T>::WasDestroyed() && SingleInstance<T>::Has(); }

  static void ClearVariablesSingleton() { SingleInstance<T>::Forget(); }

 protected:
  void OnDestroy() override { SingleInstance<T>::MarkDestroyed(); }
};

}  // namespace KVUI
