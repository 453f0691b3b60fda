#pragma once

#include <any>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "util/RuntimeMethod.h"

namespace Core {

// Makes a callable of a registered method. Sig is the method's signature,
// R(Args...), with void for a method without result.
class ExtensionMethodInfo {
 public:
  // A static method is wrapped as it is. An instance method is looked up by
  // name on target's type and bound to target. An empty callable, with an
  // error log line, when the method is missing, its signature is not Sig, or
  // an instance method has no target or none of that name on its type.
  template <class Sig, class T = void>
  static std::function<Sig> CreateDelegate(const RuntimeMethod* self, T* target = nullptr) {
    return Binder<Sig>::Make(self, target);
  }

 private:
  template <class Sig>
  struct Binder;
  template <class R, class... Args>
  struct Binder<R(Args...)> {
    template <class T>
    static std::function<R(Args...)> Make(const RuntimeMethod* self, T* target) {
      if (!self) return {};
      if (self->isStatic) {
        if (self->signature != typeid(R(Args...))) return Refuse(self, "its signature differs");
        return std::any_cast<std::function<R(Args...)>>(self->invoker);
      }
      if constexpr (std::is_void_v<T>) {
        return Refuse(self, "an instance method needs a target");
      } else {
        if (!target) return Refuse(self, "an instance method needs a target");
        static_assert(!std::is_const_v<T>, "a method is bound to a modifiable target");
        const RuntimeMethod* bound = RuntimeMethod::Find<T>(self->name);
        if (!bound || bound->isStatic) return Refuse(self, "the target's type has no such method");
        if (bound->signature != typeid(R(Args...))) return Refuse(self, "its signature differs");
        auto call = std::any_cast<std::function<R(void*, Args...)>>(bound->invoker);
        void* object = target;
        return [call = std::move(call), object](Args... args) -> R {
          return call(object, std::forward<Args>(args)...);
        };
      }
    }
    static std::function<R(Args...)> Refuse(const RuntimeMethod* self, const char* why) {
      engine::Log::Error("ExtensionMethodInfo", "CreateDelegate({}): {}", self->name, why);
      return {};
    }
  };
};

}  // namespace Core
