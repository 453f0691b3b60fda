#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "util/MemberValue.h"

namespace Core {

class ExtensionObject {
 public:
  // The value as a T with invariant formatting; T{} for none, and T{} with
  // an error log line when the value does not convert.
  template <class T>
  static T ConvertTo(const MemberValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return T{};
    if (auto converted = MemberValues::To<T>(value)) return *converted;
    engine::Log::Error("ExtensionConvert", "ExtensionConvert.ConvertTo()\nMessage - cannot convert {} \"{}\"\nStack - ",
                       MemberValues::TypeName(value), MemberValues::Text(value));
    return T{};
  }
};

}  // namespace Core
