#pragma once

#include <mutex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "util/TypeName.h"

namespace KVUI {

// The base of the UI-side scene components of which one instance exists per
// run (the UI manager, the UI scene manager, feature managers). The instance
// is found in the loaded scenes or made on first access, kept across scene
// loads, and no longer handed out once it has been destroyed:
//
//   class UIManager : public KVUI::UISingleton<UIManager> { ... };
//   if (KVUI::UISingleton<UIManager>::CheckInstantiation()) ...
//
// Each T has its own state. Main thread only (the lock only orders re-entry).
template <class T>
class UISingleton : public engine::Behaviour {
 public:
  // None once an instance of T has been destroyed; otherwise MakeInstance().
  static T* Instance() {
    if (applicationIsQuitting_) return nullptr;
    return MakeInstance();
  }

  static T* MakeInstance() {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    ArmReset();
    if (!instance_) {
      instance_ = engine::SceneManager::FindObjectOfType<T>();
      const bool several = engine::SceneManager::FindObjectsOfType<T>().size() >= 2;
      if (!several && !instance_) {
        engine::SceneObject* object = engine::SceneObject::Create("(singleton) " + TypeName<T>::Full());
        instance_ = object->AddComponent<T>();
        engine::Object::DontDestroyOnLoad(object);
      }
    }
    return instance_.Get();
  }

  // A live instance exists and none was destroyed; never makes one.
  static bool CheckInstantiation() { return !applicationIsQuitting_ && static_cast<bool>(instance_); }

  static void ClearVariablesSingleton() {
    instance_ = nullptr;
    applicationIsQuitting_ = false;
  }

 protected:
  void OnDestroy() override {
    ArmReset();
    applicationIsQuitting_ = true;
  }

 private:
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }
  // A clean engine (tests) starts with no instance and nothing destroyed.
  static void ArmReset() {
    static const int id = engine::Engine::AddResetHandler([] { ClearVariablesSingleton(); });
    (void)id;
  }

  static inline engine::Ref<T> instance_;
  static inline bool applicationIsQuitting_ = false;
};

}  // namespace KVUI
