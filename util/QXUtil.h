#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/math/Vector3.h"
#include "util/TypeMembers.h"

namespace QXUT {

// Numbers, collection sizes and member copies of the map tool kit. Member
// access goes through the members each type lists with TypeMembers.
class QXUtil {
 public:
  static constexpr int _fixedPointFactor = 10000;

  // Truncated toward zero to four decimals. Beyond +-214748.3647 the scaled
  // value no longer fits 32 bits; it is clamped there.
  static float FixedPointValue(float value);
  static engine::Vector3 FixedVector3(const engine::Vector3& vecA) {
    return {FixedPointValue(vecA.x), FixedPointValue(vecA.y), FixedPointValue(vecA.z)};
  }

  // The element counts of the collections that are not missing.
  template <class... C>
  static int SumListCount(const C*... collections) {
    int sum = 0;
    ((sum += collections ? static_cast<int>(collections->size()) : 0), ...);
    return sum;
  }

  // A new T read back from the JSON text (pretty-printed) of obj's public
  // fields; T{} for a missing obj.
  template <class T>
  static T DeepCopyJson(const T* obj) {
    T copy{};
    if (!obj) return copy;
    FromJsonText(TypeMembers::Of<T>(), &copy, ToJsonText(TypeMembers::Of<T>(), obj));
    return copy;
  }

  // A new B filled by name from source: writable public properties first,
  // then public fields. A value that does not fit is an error
  // (std::invalid_argument).
  template <class A, class B>
  static B ConvertAtoB(const A& source) {
    B target{};
    CopyByName(TypeMembers::Of<A>(), &source, TypeMembers::Of<B>(), &target);
    return target;
  }

  // The (property, field) pair of each member name of a type, filled once.
  class ReflectionCache {
   public:
    using MemberPair = std::pair<const TypeMembers::Member*, const TypeMembers::Member*>;
    template <class T>
    static void InitializeType() {
      InitializeType(std::type_index(typeid(T)), TypeMembers::Of<T>());
    }
    // (none, none) for a name the type does not have.
    template <class T>
    static MemberPair GetMemberInfo(std::string_view memberName) {
      InitializeType<T>();
      const auto& map = Cache()[std::type_index(typeid(T))];
      auto it = map.find(std::string(memberName));
      return it == map.end() ? MemberPair{nullptr, nullptr} : it->second;
    }
    // The name must be a public property (field) of the type.
    template <class T>
    static const TypeMembers::Member* GetPropertyInfo(std::string_view memberName) {
      return Required(GetMemberInfo<T>(memberName).first, memberName);
    }
    template <class T>
    static const TypeMembers::Member* GetFieldInfo(std::string_view memberName) {
      return Required(GetMemberInfo<T>(memberName).second, memberName);
    }

   private:
    static void InitializeType(std::type_index type, const std::vector<TypeMembers::Member>* members);
    static const TypeMembers::Member* Required(const TypeMembers::Member* m, std::string_view name);
    static std::map<std::type_index, std::map<std::string, MemberPair>>& Cache();
  };

 private:
  static std::string ToJsonText(const std::vector<TypeMembers::Member>* members, const void* obj);
  static void FromJsonText(const std::vector<TypeMembers::Member>* members, void* obj, const std::string& json);
  static void CopyByName(const std::vector<TypeMembers::Member>* from, const void* source,
                         const std::vector<TypeMembers::Member>* to, void* target);
};

}  // namespace QXUT
