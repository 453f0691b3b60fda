#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable C++ name of a type ("engine::Image"), or the compiler's own
// name when it cannot be demangled.
std::string DemangledName(const std::type_info& type);

}  // namespace engine
