#pragma once

#include <vector>

#include "util/RuntimeType.h"

namespace Core {

// Inheritance tests over registered types; a missing type is null.
class ExtensionType {
 public:
  static bool InheritsFrom_(const RuntimeType* self, const RuntimeType* target, bool include_self);
  static bool InheritsFrom(const RuntimeType* self, const RuntimeType* target);
  // The interfaces, then the base chain up to the root; not the type itself.
  static std::vector<const RuntimeType*> GetParentTypes(const RuntimeType* type);
};

}  // namespace Core
