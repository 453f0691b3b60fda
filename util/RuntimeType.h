#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Core {

// A registered description of a type for the inheritance helpers: its
// name, its base class (the root type when none is given) and the
// interfaces it declares, in declaration order. C++ has no run-time type
// listing, so the types that use these helpers register themselves:
//
//   Core::RuntimeType::Register<View>("View", Core::RuntimeType::Of<BaseView>(), {Core::RuntimeType::Of<IView>()});
class RuntimeType {
 public:
  std::string name;
  const RuntimeType* base = nullptr;  // null only for the root type
  std::vector<const RuntimeType*> interfaces;
  bool isInterface = false;

  // The root of every class chain.
  static const RuntimeType* Root() {
    static RuntimeType root{"Object", nullptr, {}, false};
    return &root;
  }

  template <class T>
  static const RuntimeType* Register(std::string name, const RuntimeType* base = nullptr,
                                     std::vector<const RuntimeType*> interfaces = {}, bool isInterface = false) {
    RuntimeType& t = Table()[std::type_index(typeid(T))];
    t.name = std::move(name);
    t.base = isInterface ? nullptr : (base ? base : Root());
    t.interfaces = std::move(interfaces);
    t.isInterface = isInterface;
    return &t;
  }
  template <class T>
  static const RuntimeType* RegisterInterface(std::string name, std::vector<const RuntimeType*> bases = {}) {
    return Register<T>(std::move(name), nullptr, std::move(bases), true);
  }
  // Null for a type never registered.
  template <class T>
  static const RuntimeType* Of() {
    auto it = Table().find(std::type_index(typeid(T)));
    return it == Table().end() ? nullptr : &it->second;
  }

  // Every interface the type implements: its own, its interfaces' bases and
  // those of its base classes, each once, in that order.
  std::vector<const RuntimeType*> AllInterfaces() const;

 private:
  static std::unordered_map<std::type_index, RuntimeType>& Table() {
    static std::unordered_map<std::type_index, RuntimeType> table;
    return table;
  }
};

}  // namespace Core
