#pragma once

#include <any>
#include <vector>

class MirelActor;

// One state of an actor's state machine, installed under its key. A state
// is entered with the command's parameter objects, updated with the
// accumulated delta while current, and left when another state comes.
class MirelActorState {
 public:
  using Params = std::vector<std::any>;

  MirelActorState(int key, MirelActor& actor) : key_(key), actor_(actor) {}
  virtual ~MirelActorState() = default;

  int Key() const { return key_; }
  MirelActor& Actor() const { return actor_; }

  virtual void Enter(const Params& params) = 0;
  virtual void Update(float deltaTime) = 0;
  virtual void Leave() = 0;

 private:
  int key_;
  MirelActor& actor_;
};
