#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

// The pairs of a trigger and a solid collider that overlap, kept from one
// fixed step to the next to tell entering, staying and leaving apart.
class TriggerPairs {
 public:
  // One fixed step over the world's colliders: finds the overlapping pairs
  // and sends the trigger calls (see TriggerListener).
  void Step(const std::vector<Ref<Collider>>& colliders);
  void Clear() { pairs_.clear(); }
  int pairCount() const { return static_cast<int>(pairs_.size()); }

 private:
  struct Pair {
    Ref<Collider> trigger;
    Ref<Collider> other;
    int triggerId = 0;
    int otherId = 0;
  };
  enum class Call { Enter, Stay, Exit };
  static void Send(Collider* to, Collider* other, Call call);

  std::vector<Pair> pairs_;
};

}  // namespace engine
