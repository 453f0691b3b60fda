#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"

class Outlined;
namespace engine {
class Renderer;
}

// The objects to outline: each registered Outlined with the renderers it
// registered, in the order of registration. One instance, made on first
// use. Main thread only.
class OutlineSystem {
 public:
  using Entry = std::pair<engine::Ref<Outlined>, std::vector<engine::Ref<engine::Renderer>>>;

  static OutlineSystem& instance();
  static bool CheckInstance();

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
