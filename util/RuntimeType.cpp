/*
 * Gathers a type's interfaces depth first, from the type itself up its base chain; the linear
 * search of the result drops repeats and keeps first-found order.
 */
#include "util/RuntimeType.h"

#include <algorithm>

namespace Core {

namespace {

void AddInterfaces(const RuntimeType* t, std::vector<const RuntimeType*>& out) {
  for (const RuntimeType* i : t->interfaces) {
    if (!i) continue;
    if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    AddInterfaces(i, out);
  }
}

}  // namespace

std::vector<const RuntimeType*> RuntimeType::AllInterfaces() const {
  std::vector<const RuntimeType*> out;
  for (const RuntimeType* t = this; t; t = t->base) AddInterfaces(t, out);
  return out;
}

}  // namespace Core
