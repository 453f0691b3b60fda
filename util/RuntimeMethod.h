#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Core {

// A registered description of a method for the callable helper: its name,
// whether it is static, and its invoker. C++ has no reflected methods, so the
// types that use the helper register theirs:
//
//   Core::RuntimeMethod::Register<Panel>("Refresh", &Panel::Refresh);
//   Core::RuntimeMethod::RegisterStatic<Panel>("Count", &Panel::Count);
//
// An instance invoker takes the object as a void* that points to the
// registering class; a base class's method registered on a derived class is
// called through the derived class (and dispatches as a virtual call would).
class RuntimeMethod {
 public:
  std::string name;
  bool isStatic = false;
  std::type_index owner = typeid(void);
  std::type_index signature = typeid(void);  // R(Args...)
  // Static: std::function<R(Args...)>; instance: std::function<R(void*, Args...)>.
  std::any invoker;

  template <class T, class R, class... Args>
  static const RuntimeMethod* Register(std::string name, R (T::*method)(Args...)) {
    return Add<T, R, Args...>(std::move(name), [method](void* self, Args... args) -> R {
      return (static_cast<T*>(self)->*method)(std::forward<Args>(args)...);
    });
  }
  template <class T, class R, class... Args>
  static const RuntimeMethod* Register(std::string name, R (T::*method)(Args...) const) {
    return Add<T, R, Args...>(std::move(name), [method](void* self, Args... args) -> R {
      return (static_cast<const T*>(self)->*method)(std::forward<Args>(args)...);
    });
  }
  template <class T, class R, class... Args>
  static const RuntimeMethod* RegisterStatic(std::string name, R (*function)(Args...)) {
    RuntimeMethod& m = Table()[{std::type_index(typeid(T)), name}];
    m.name = std::move(name);
    m.isStatic = true;
    m.owner = typeid(T);
    m.signature = typeid(R(Args...));
    m.invoker = std::function<R(Args...)>(function);
    return &m;
  }

  // The method registered on T under name; null when there is none.
  template <class T>
  static const RuntimeMethod* Find(const std::string& name) {
    return Find(typeid(T), name);
  }
  static const RuntimeMethod* Find(std::type_index owner, const std::string& name) {
    auto it = Table().find({owner, name});
    return it == Table().end() ? nullptr : &it->second;
  }

 private:
  template <class T, class R, class... Args, class F>
  static const RuntimeMethod* Add(std::string name, F invoke) {
    RuntimeMethod& m = Table()[{std::type_index(typeid(T)), name}];
    m.name = std::move(name);
    m.isStatic = false;
    m.owner = typeid(T);
    m.signature = typeid(R(Args...));
    m.invoker = std::function<R(void*, Args...)>(std::move(invoke));
    return &m;
  }
  static std::map<std::pair<std::type_index, std::string>, RuntimeMethod>& Table() {
    static std::map<std::pair<std::type_index, std::string>, RuntimeMethod> table;
    return table;
  }
};

}  // namespace Core
