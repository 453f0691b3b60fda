#pragma once

#include <mutex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "services/ClientCoreFace.h"
#include "util/TypeName.h"

// A scene component unique per type T, found in the loaded scenes or created
// on first use and kept across scene loads:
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
    std::lock_guard<std::recursive_mutex> lock(Lock());
    ForgetOnEngineReset();
    if (!instance_) {
      instance_ = engine::SceneManager::FindObjectOfType<T>();
      // Two or more already in the scenes: the first found stays in use.
      if (engine::SceneManager::FindObjectsOfType<T>().size() < 2 && !instance_) {
        engine::SceneObject* object = engine::SceneObject::Create("(singleton) " + TypeName<T>::Full());
        instance_ = object->AddComponent<T>();
        engine::Object::DontDestroyOnLoad(object);
        engine::Log::Info("Singleton", "MakeInstance_{}_{}", object->name(), "");
      }
    }
    return instance_.Get();
  }

  // Whether a live instance exists; never finds or creates one.
  static bool IsCheckInstance() {
    if (IsQuitting()) return false;
    return static_cast<bool>(instance_);
  }

  static bool IsQuitting() {
    return applicationIsQuitting_ || ClientCoreFace::Get().isRestartApp() || ClientCoreFace::Get().isClosingApp();
  }

  // Forgets and destroys a live instance with its whole object, then clears
  // the destroyed flag in every case.
  static void ClearVariablesSingleton() {
    if (T* live = instance_.Get()) {
      instance_ = nullptr;
      engine::Object::Destroy(live->sceneObject());
    }
    applicationIsQuitting_ = false;
  }

 protected:
  void OnDestroy() override {
    ForgetOnEngineReset();
    if (!ClientCoreFace::Get().isRestartApp() && !ClientCoreFace::Get().isClosingApp()) applicationIsQuitting_ = true;
  }

 private:
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }

  static void ForgetOnEngineReset() {
    static const bool registered = [] {
      engine::Engine::AddResetHandler([] {
        instance_ = nullptr;
        applicationIsQuitting_ = false;
      });
      return true;
    }();
    (void)registered;
  }

  static inline engine::Ref<T> instance_;
  static inline bool applicationIsQuitting_ = false;
};
