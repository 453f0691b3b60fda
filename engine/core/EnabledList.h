#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// The enabled components of one kind, in the order they were enabled, for
// modules that step them once a frame. Dead or no longer enabled entries
// drop out when read.
template <class T>
class EnabledList {
 public:
  void Add(T* item) {
    Remove(item);
    items_.emplace_back(item);
  }
  void Remove(T* item) {
    std::erase_if(items_, [item](const Ref<T>& r) { return !r || r.Get() == item; });
  }
  std::vector<T*> Live() {
    std::erase_if(items_, [](const Ref<T>& r) { return !r || !r->isActiveAndEnabled(); });
    std::vector<T*> out;
    out.reserve(items_.size());
    for (const Ref<T>& r : items_) out.push_back(r.Get());
    return out;
  }
  void Clear() { items_.clear(); }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace engine
