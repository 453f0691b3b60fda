#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "actor/MirelActorManager.h"
#include "combat/range/TargetFocusEffectPool.h"

namespace engine {
class Transform;
}

// What one actor's focus effect holds: the items now shown and their
// target ids, in the same order, with the pool they come from and go back
// to. The variants start and move the items.
template <class ItemT>
class TargetFocusEffectList {
 public:
  using Item = std::shared_ptr<ItemT>;
  using Pool = TargetFocusEffectPool<ItemT>;

  TargetFocusEffectList(const TargetFocusEffectList&) = delete;
  TargetFocusEffectList& operator=(const TargetFocusEffectList&) = delete;

  void RemoveAll() {
    for (const Item& item : _activeEffectList) pool_().Push(item);
    _activeEffectList.clear();
    _targetActorIDList.clear();
  }
  const std::vector<Item>& ActiveEffects() const { return _activeEffectList; }

 protected:
  // The centre socket of an actor's model; none without the actor.
  using Sockets = engine::Transform* (*)(std::int64_t actorId);

  TargetFocusEffectList(std::int64_t ownerActorId, Pool& (*pool)(), Sockets centreOf)
      : owner_actor_(ownerActorId), pool_(pool), centreOf_(centreOf) {}
  ~TargetFocusEffectList() { RemoveAll(); }

  // A new item aimed at the target, listed, with both centre sockets;
  // none when the pool is not built, the target is already shown, or
  // either actor or socket is missing.
  Item Begin(std::int64_t targetId, engine::Transform*& start, engine::Transform*& target) {
    if (!pool_().IsBuilt()) return nullptr;
    if (std::find(_targetActorIDList.begin(), _targetActorIDList.end(), targetId) != _targetActorIDList.end()) {
      return nullptr;
    }
    if (!MirelActorManager::GetActor(targetId)) return nullptr;
    start = centreOf_(owner_actor_);
    target = centreOf_(targetId);
    if (!start || !target) return nullptr;
    Item item = pool_().Pop();
    if (!item) return nullptr;
    item->targetActorID = targetId;
    _activeEffectList.push_back(item);
    _targetActorIDList.push_back(targetId);
    return item;
  }
  // Ends the item at `index`: out of the lists and back to the pool.
  void EndAt(std::size_t index) {
    const Item item = _activeEffectList[index];
    _activeEffectList.erase(_activeEffectList.begin() + static_cast<std::ptrdiff_t>(index));
    _targetActorIDList.erase(_targetActorIDList.begin() + static_cast<std::ptrdiff_t>(index));
    pool_().Push(item);
  }

  std::int64_t owner_actor_;
  std::vector<Item> _activeEffectList;
  std::vector<std::int64_t> _targetActorIDList;

 private:
  Pool& (*pool_)();
  Sockets centreOf_;
};
