#include "util/ExtensionType.h"

#include <algorithm>

namespace Core {

namespace {

bool IsProperBase(const RuntimeType* self, const RuntimeType* target) {
  for (const RuntimeType* b = self->base; b; b = b->base)
    if (b == target) return true;
  return false;
}

}  // namespace

bool ExtensionType::InheritsFrom_(const RuntimeType* self, const RuntimeType* target, bool include_self) {
  if (!self || !target) return false;
  if (include_self && self == target) return true;
  if (target->isInterface) {
    auto all = self->AllInterfaces();
    return std::find(all.begin(), all.end(), target) != all.end();
  }
  return IsProperBase(self, target);
}

bool ExtensionType::InheritsFrom(const RuntimeType* self, const RuntimeType* target) {
  if (!self || !target || self == target) return false;
  return InheritsFrom_(self, target, false);
}

std::vector<const RuntimeType*> ExtensionType::GetParentTypes(const RuntimeType* type) {
  std::vector<const RuntimeType*> out;
  if (!type) return out;
  out = type->AllInterfaces();
  for (const RuntimeType* b = type->base; b; b = b->base) out.push_back(b);
  return out;
}

}  // namespace Core
