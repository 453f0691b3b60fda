/*
 * Converts between typed C++ members and one variant that can hold any of them. From picks the
 * alternative from the member's type at compile time; To goes back, choosing by the wanted type
 * first and by the held alternative at run time, with an empty optional for a refusal.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

// A member's value as the by-name helpers pass it around: none, a bool, an
// integer, a floating-point number or a text.
using MemberValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

class MemberValues {
 public:
  template <class V>
  static MemberValue From(const V& v) {
    // Has to come before the integral branch, since bool is an integral type too and would be
    // stored as a number.
    if constexpr (std::is_same_v<V, bool>) {
      return v;
    } else if constexpr (std::is_enum_v<V>) {
      return static_cast<std::int64_t>(v);
    } else if constexpr (std::is_integral_v<V>) {
      return static_cast<std::int64_t>(v);
    } else if constexpr (std::is_floating_point_v<V>) {
      return static_cast<double>(v);
    } else if constexpr (std::is_convertible_v<V, std::string>) {
      return std::string(v);
    } else {
      // The condition depends on V, so it fires only when this branch is instantiated for an
      // unsupported type.
      static_assert(sizeof(V) == 0, "a member of this type cannot be read by name");
    }
  }

  // The value as a V when it converts exactly (an integer fits, a text
  // parses in the invariant form); nothing otherwise.
  template <class V>
  static std::optional<V> To(const MemberValue& value);

  // The plain text form: "" for none, True/False, numbers in their general
  // form.
  static std::string Text(const MemberValue& value);
  static const char* TypeName(const MemberValue& value);
};

template <class V>
std::optional<V> MemberValues::To(const MemberValue& value) {
  // Stricter than the integer branch: the number 1 is no bool, while true does convert to the
  // integer 1.
  if constexpr (std::is_same_v<V, bool>) {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* s = std::get_if<std::string>(&value)) {
      if (*s == "True" || *s == "true") return true;
      if (*s == "False" || *s == "false") return false;
    }
    return std::nullopt;
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    std::int64_t i = 0;
    if (auto* p = std::get_if<std::int64_t>(&value)) {
      i = *p;
    } else if (auto* b = std::get_if<bool>(&value)) {
      i = *b ? 1 : 0;
    } else if (auto* d = std::get_if<double>(&value)) {
      if (*d != static_cast<double>(static_cast<std::int64_t>(*d))) return std::nullopt;
      i = static_cast<std::int64_t>(*d);
    } else if (auto* s = std::get_if<std::string>(&value)) {
      try {
        std::size_t used = 0;
        i = std::stoll(*s, &used);
        // The whole text must be used up: "12x" stops after 2 of 3 characters and gives nothing.
        // Text without digits or out of range throws and ends in the catch.
        if (used != s->size()) return std::nullopt;
      } catch (...) {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
    if constexpr (std::is_integral_v<V>) {
      // Casting there and back shows whether the number fits: 300 becomes 44 in an unsigned 8-bit
      // type, so it is refused.
      if (static_cast<std::int64_t>(static_cast<V>(i)) != i) return std::nullopt;
    }
    return static_cast<V>(i);
  } else if constexpr (std::is_floating_point_v<V>) {
    if (auto* d = std::get_if<double>(&value)) return static_cast<V>(*d);
    if (auto* p = std::get_if<std::int64_t>(&value)) return static_cast<V>(*p);
    if (auto* s = std::get_if<std::string>(&value)) {
      try {
        std::size_t used = 0;
        double d = std::stod(*s, &used);
        if (used != s->size()) return std::nullopt;
        return static_cast<V>(d);
      } catch (...) {
        return std::nullopt;
      }
    }
    return std::nullopt;
  } else if constexpr (std::is_same_v<V, std::string>) {
    // None is told apart from an empty text here, although Text gives "" for both.
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    return Text(value);
  } else {
    static_assert(sizeof(V) == 0, "no conversion to this type");
  }
}
