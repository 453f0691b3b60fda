#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

class UIDungeonSelectItem;

// The dungeon selection screen's cards, pooled by card template path (a
// page-group row's background): cards wait inactive under the pool's
// container until a list cell takes one, and go back when the cell needs
// another template. A card is made from its template; a path whose
// template does not load gets the screen's plain card (and a log line), so
// a row without a background still shows. Main thread only.
class DungeonSelectCardPool {
 public:
  // Cards a path's pool starts with, and how many more it makes when none
  // is free.
  static constexpr int kFirstLoad = 5;
  static constexpr int kGrowBy = 10;

  void SetContainer(engine::Transform* container);
  // At least `count` cards of the path's template in its pool.
  void Load(const std::string& path, int count);
  // A free card of the path, moved under `parent`, stretched over it and
  // shown; none when no card can be made.
  UIDungeonSelectItem* Pop(const std::string& path, engine::Transform* parent);
  // The card back into the pool, hidden.
  void Push(UIDungeonSelectItem* card);
  // Every pooled card destroyed, every pool forgotten.
  void Clear();
  // The cards of a path's pool, in the order they were made.
  int Count(const std::string& path) const;

 private:
  UIDungeonSelectItem* Make(const std::string& path);
  UIDungeonSelectItem* FirstFree(const std::string& path) const;

  engine::Ref<engine::Transform> _container;
  std::map<std::string, std::vector<engine::Ref<UIDungeonSelectItem>>> _dicDungeonSelectItemPool;
};
