#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "util/Default.h"

class Outlined;
namespace engine {
class Renderer;
}

// The objects to outline: each registered Outlined with the renderers it
// registered, in the order of registration. One instance, made on first
// use. Main thread only.
class OutlineSystem : public Default<OutlineSystem> {
 public:
  using Entry = std::pair<engine::Ref<Outlined>, std::vector<engine::Ref<engine::Renderer>>>;

  static OutlineSystem& instance() { return *getDefault(); }
  static bool CheckInstance() { return IsDefault(); }

  // Sets the component's entry to its current renderers (once per
  // component: a second add replaces the first).
  void Add(const Outlined& outlined);
  void Remove(const Outlined& outlined);
  // Forgets every entry; the components are not told.
  void Clear();
  const std::vector<Entry>& list() const { return _list; }

 private:
  std::vector<Entry> _list;
};
