#pragma once

#include <vector>

#include "engine/math/Vector3.h"

class MirelActor;

// Wants an actor's position after each of its updates.
class IMirelActorRefreshTransform {
 public:
  virtual ~IMirelActorRefreshTransform() = default;
  virtual void Refresh(const engine::Vector3& position) = 0;
};

// An actor's listeners for its position after each update (skill range
// displays follow their caster with it).
class MirelRefreshActorInfo {
 public:
  // Duplicates are allowed.
  void Add(IMirelActorRefreshTransform* listener);
  // Removes its first occurrence.
  void Remove(IMirelActorRefreshTransform* listener);
  void ManualUpdate(const MirelActor& actor);
  void Clear() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }

 private:
  std::vector<IMirelActorRefreshTransform*> listeners_;
};
