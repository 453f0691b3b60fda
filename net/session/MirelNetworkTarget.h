#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Lets a plain object (not an engine object) own network handlers: the
// registries see it as gone once it is destroyed. Copies get a lifetime of
// their own.
class MirelNetworkLifetime {
 public:
  MirelNetworkLifetime() = default;
  MirelNetworkLifetime(const MirelNetworkLifetime&) : token_(std::make_shared<char>(0)) {}
  MirelNetworkLifetime& operator=(const MirelNetworkLifetime&) { return *this; }
  std::weak_ptr<const void> WatchNetworkLifetime() const { return token_; }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

// The owner of a registered handler: who it is (for IsContain and
// RemoveMethod) and whether it still lives (checked before every call).
class MirelNetworkTarget {
 public:
  MirelNetworkTarget() = default;

  template <class T>
  static MirelNetworkTarget Of(T* target) {
    MirelNetworkTarget t;
    if (!target) return t;
    t.identity_ = Identity(target);
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      engine::Ref<engine::Object> ref(static_cast<engine::Object*>(target));
      t.alive_ = [ref] { return ref.Get() != nullptr; };
    } else {
      static_assert(std::is_base_of_v<MirelNetworkLifetime, T>,
                    "a network handler owner is an engine object or derives from MirelNetworkLifetime");
      std::weak_ptr<const void> watch = static_cast<const MirelNetworkLifetime*>(target)->WatchNetworkLifetime();
      t.alive_ = [watch] { return !watch.expired(); };
    }
    return t;
  }

  template <class T>
  static const void* Identity(T* target) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const void*>(target);
    } else {
      return static_cast<const void*>(target);
    }
  }

  const void* identity() const { return identity_; }
  bool IsAlive() const { return identity_ && alive_ && alive_(); }
  // The same living object.
  bool Is(const void* identity) const { return identity && identity_ == identity && IsAlive(); }

 private:
  const void* identity_ = nullptr;
  std::function<bool()> alive_;
};
