#pragma once

#include <memory>
#include <vector>

class MirelActor;
class MirelState;

// The actor states: while an instance lives, every actor made gets its
// model and its states, installed in the order that fixes their indices.
// The client context keeps one for its lifetime.
class MirelActorStates {
 public:
  MirelActorStates();
  ~MirelActorStates();
  MirelActorStates(const MirelActorStates&) = delete;
  MirelActorStates& operator=(const MirelActorStates&) = delete;

  // The model component (made when missing) and the states of one actor.
  static std::vector<std::unique_ptr<MirelState>> Make(MirelActor& actor);
};
