#pragma once

#include <stdexcept>
#include <type_traits>

#include "util/EnumToTextsAttribute.h"

namespace Core {

class ExtensionEnum {
 public:
  template <class E>
    requires std::is_enum_v<E>
  static int ToInt(E self) {
    return static_cast<int>(self);
  }
  template <class E>
    requires std::is_enum_v<E>
  static bool EqualsEnum(E enum1, E enum2) {
    return ToInt(enum1) == ToInt(enum2);
  }
  // The index-th attribute of type A attached to the member, or null. A
  // negative index is an error.
  template <class A, class E>
    requires std::is_same_v<A, EnumToTextsAttribute> && std::is_enum_v<E>
  static const A* GetAttribute(E self, int index) {
    if (index < 0) throw std::out_of_range("GetAttribute index");
    const auto* all = EnumToTextsAttribute::Of(self);
    if (!all || static_cast<std::size_t>(index) >= all->size()) return nullptr;
    return &(*all)[static_cast<std::size_t>(index)];
  }
};

}  // namespace Core
