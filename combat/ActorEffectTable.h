#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "actor/MirelActorManager.h"

// What each actor of the field carries of a combat look, by the actor's
// instance id: made when the look first reaches the actor, updated each
// play frame, and dropped (its destructor putting everything back) once
// the actor has gone. T is made from the actor id and has Update(float).
// Main thread only.
template <class T>
class ActorEffectTable {
 public:
  T& Of(std::int64_t actorId) {
    std::unique_ptr<T>& slot = effects_[actorId];
    if (!slot) slot = std::make_unique<T>(actorId);
    return *slot;
  }
  T* Find(std::int64_t actorId) const {
    const auto it = effects_.find(actorId);
    return it == effects_.end() ? nullptr : it->second.get();
  }
  void Update(float deltaTime) {
    for (auto it = effects_.begin(); it != effects_.end();) {
      if (!MirelActorManager::GetActor(it->first)) {
        it = effects_.erase(it);
        continue;
      }
      it->second->Update(deltaTime);
      ++it;
    }
  }
  void Clear() { effects_.clear(); }
  std::size_t Count() const { return effects_.size(); }

 private:
  std::map<std::int64_t, std::unique_ptr<T>> effects_;
};
