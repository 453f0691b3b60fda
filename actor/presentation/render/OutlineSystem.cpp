/*
 * Entries are matched by the component's address, and adding takes a copy of its renderer list, so
 * later changes need another add.
 */
#include "actor/presentation/render/OutlineSystem.h"

#include <algorithm>

#include "actor/presentation/render/Outlined.h"

void OutlineSystem::Add(const Outlined& outlined) {
  const auto it = std::find_if(_list.begin(), _list.end(), [&](const Entry& e) { return e.first.Get() == &outlined; });
  if (it != _list.end()) {
    it->second = outlined.renderers();
    return;
  }
  _list.emplace_back(engine::Ref<Outlined>(const_cast<Outlined*>(&outlined)), outlined.renderers());
}

void OutlineSystem::Remove(const Outlined& outlined) {
  // Entries whose component is already gone are swept out in the same pass.
  std::erase_if(_list, [&](const Entry& e) { return e.first.Get() == &outlined || !e.first.Get(); });
}

void OutlineSystem::Clear() { _list.clear(); }
