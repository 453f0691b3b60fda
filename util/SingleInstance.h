#pragma once

#include <memory>
#include <mutex>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "util/TypeName.h"

// The one slot of the process-wide single instance of a type T. The bases of
// the single-instance managers (Singleton, KVUI::UISingleton,
// DefaultBehaviour, Default) keep their instance here, and so does every
// class that hands out "the" live one of its kind:
//
//   void MirelDayControl::Awake() { SingleInstance<MirelDayControl>::Set(this); }
//   MirelDayControl* MirelDayControl::Instance() { return SingleInstance<MirelDayControl>::Get(); }
//   void MirelDayControl::OnDestroy() { SingleInstance<MirelDayControl>::Release(this); }
//
// A scene component is held weakly (an engine::Ref, none once its object is
// gone); the slot forgets it and its destroyed mark whenever the engine
// resets (a new run of the client, the fresh engine of each test), so no run
// sees the instance of the one before. A plain object is shared-owned and
// stays until Forget (one its owner keeps is only referred to). Tests put a double in place with Set and drop it with
// Forget. A per-session manager uses SessionManager<T> instead. Main thread
// only (the lock only orders re-entry while one is made).
template <typename T>
class SingleInstance {
 public:
  static constexpr bool kComponent = std::is_base_of_v<engine::Object, T>;
  using Holder = std::conditional_t<kComponent, engine::Ref<T>, std::shared_ptr<T>>;

  // The instance, or none; never makes one.
  static T* Get() { return Raw(); }
  static bool Has() { return Raw() != nullptr; }
  static const Holder& Held() { return holder_; }

  // Makes `instance` the one handed out, replacing any before it.
  static void Set(Holder instance) {
    Arm();
    holder_ = std::move(instance);
  }
  // A plain object that its owner keeps: handed out without being owned here,
  // so the owner releases it before it goes.
  static void Set(T* instance) requires(!kComponent) { holder_ = std::shared_ptr<T>(std::shared_ptr<T>{}, instance); }
  // Forgets `instance` only while it is the one held, so a newer one stays.
  static void Release(const T* instance) {
    if (instance && Raw() == instance) holder_ = Holder{};
  }
  // Forgets the instance and the destroyed mark.
  static void Forget() {
    holder_ = Holder{};
    destroyed_ = false;
  }

  // The mark of an instance destroyed for good (the bases hand out none
  // afterwards until Forget or an engine reset).
  static bool WasDestroyed() { return destroyed_; }
  static void MarkDestroyed() {
    Arm();
    destroyed_ = true;
  }

  // The held component, else the one found in the open scenes, else (when
  // the scenes hold not two or more) a new root object
  // "(singleton) <type name>" carrying T that survives scene loads; with two
  // or more in the scenes the first found is used. `created` tells whether
  // it was made here.
  static T* FindOrCreate(bool* created = nullptr) requires kComponent {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Arm();
    if (created) *created = false;
    if (!Raw()) {
      holder_ = engine::SceneManager::FindObjectOfType<T>();
      if (engine::SceneManager::FindObjectsOfType<T>().size() < 2 && !Raw()) {
        engine::SceneObject* object = engine::SceneObject::Create("(singleton) " + TypeName<T>::Full());
        holder_ = object->template AddComponent<T>();
        engine::Object::DontDestroyOnLoad(object);
        if (created) *created = true;
      }
    }
    return Raw();
  }

 private:
  static T* Raw() {
    if constexpr (kComponent) {
      return holder_.Get();
    } else {
      return holder_.get();
    }
  }

  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }

  // A component's slot forgets with the engine; a plain object outlives it.
  static void Arm() {
    if constexpr (kComponent) {
      static const int id = engine::Engine::AddResetHandler([] { Forget(); });
      (void)id;
    }
  }

  static inline Holder holder_;
  static inline bool destroyed_ = false;
};
