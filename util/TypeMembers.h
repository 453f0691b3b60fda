#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "util/MemberValue.h"

// The members of a type that are read and written by name (the record
// dumps, the member copies and lookups of the shared utilities). C++ has
// no reflection, so each type lists its members once, in declaration
// order, and only those listed can be reached:
//
//   TypeMembers::Register<Row>({TypeMembers::Field("key", &Row::key),
//                               TypeMembers::Property<Row>("Name", [](const Row& r) { return r.Name(); })});
//
// The table is closed: a name that is not listed finds nothing.
class TypeMembers {
 public:
  struct Member {
    std::string name;
    bool isProperty = false;
    bool isPublic = true;
    std::function<MemberValue(const void*)> get;
    std::function<bool(void*, const MemberValue&)> set;  // empty: read-only
  };

  template <class T>
  static void Register(std::vector<Member> members) {
    Table()[std::type_index(typeid(T))] = std::move(members);
  }
  // Null for a type never registered.
  template <class T>
  static const std::vector<Member>* Of() {
    auto it = Table().find(std::type_index(typeid(T)));
    return it == Table().end() ? nullptr : &it->second;
  }
  static const Member* Find(const std::vector<Member>* members, std::string_view name, bool property) {
    if (!members) return nullptr;
    for (const Member& m : *members)
      if (m.isProperty == property && m.isPublic && m.name == name) return &m;
    return nullptr;
  }

  // A field by member pointer; writable unless const.
  template <class T, class V>
  static Member Field(std::string name, V T::*field, bool isPublic = true) {
    Member m;
    m.name = std::move(name);
    m.isPublic = isPublic;
    m.get = [field](const void* obj) { return MemberValues::From(static_cast<const T*>(obj)->*field); };
    if constexpr (!std::is_const_v<V>) {
      m.set = [field](void* obj, const MemberValue& v) {
        auto converted = MemberValues::To<V>(v);
        if (!converted) return false;
        static_cast<T*>(obj)->*field = *converted;
        return true;
      };
    }
    return m;
  }
  // A property with a getter and, when writable, a setter.
  template <class T, class G>
  static Member Property(std::string name, G getter) {
    Member m;
    m.name = std::move(name);
    m.isProperty = true;
    m.get = [getter](const void* obj) { return MemberValues::From(getter(*static_cast<const T*>(obj))); };
    return m;
  }
  template <class T, class V, class G, class S>
  static Member Property(std::string name, G getter, S setter) {
    Member m = Property<T>(std::move(name), getter);
    m.set = [setter](void* obj, const MemberValue& v) {
      auto converted = MemberValues::To<V>(v);
      if (!converted) return false;
      setter(*static_cast<T*>(obj), *converted);
      return true;
    };
    return m;
  }

 private:
  static std::unordered_map<std::type_index, std::vector<Member>>& Table() {
    static std::unordered_map<std::type_index, std::vector<Member>> table;
    return table;
  }
};
