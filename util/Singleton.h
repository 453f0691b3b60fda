#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "services/ClientCoreFace.h"
#include "util/SingleInstance.h"

// A scene component unique per type T, found in the loaded scenes or created
// on first use and kept across scene loads (held in SingleInstance<T>):
//
//   class LoginManager : public Singleton<LoginManager> { ... };
//   if (auto* m = LoginManager::Instance()) m->...;
//
// Nothing is handed out or created while the client restarts or closes.
// Once a T is destroyed outside a restart or close, Instance gives none for
// T until ClearVariablesSingleton; a manager that overrides OnDestroy
// without calling this base's replaces that step, and is then simply found
// or made anew by the next Instance. An engine reset (a new run of the
// client, which frees every object without lifecycle calls) forgets both the
// instance and the destroyed flag, so the run that an engine shutdown ended
// leaves no manager gone for the next. Each T has its own state. Main thread.
template <typename T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (IsQuitting()) return nullptr;
    return MakeInstance();
  }

  // Finds or creates the instance.
  static T* MakeInstance() {
    bool created = false;
    T* live = SingleInstance<T>::FindOrCreate(&created);
    if (created) engine::Log::Info("Singleton", "MakeInstance_{}_{}", live->sceneObject()->name(), "");
    return live;
  }

  // Whether a live instance exists; never finds or creates one.
  static bool IsCheckInstance() {
    if (IsQuitting()) return false;
    return SingleInstance<T>::Has();
  }

  static bool IsQuitting() {
    return SingleInstance<T>::WasDestroyed() || ClientCoreFace::Get().isRestartApp() ||
           ClientCoreFace::Get().isClosingApp();
  }

  // Forgets and destroys a live instance with its whole object, then clears
  // the destroyed flag in every case.
  static void ClearVariablesSingleton() {
    if (T* live = SingleInstance<T>::Get()) {
      SingleInstance<T>::Release(live);
      engine::Object::Destroy(live->sceneObject());
    }
    SingleInstance<T>::Forget();
  }

 protected:
  void OnDestroy() override {
    if (!ClientCoreFace::Get().isRestartApp() && !ClientCoreFace::Get().isClosingApp()) {
      SingleInstance<T>::MarkDestroyed();
    }
  }
};
