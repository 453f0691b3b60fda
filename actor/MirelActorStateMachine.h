#pragma once

#include <memory>
#include <vector>

#include "actor/MirelActorState.h"

// An actor's state machine: one state object per key, the current state,
// and the states reserved for later. A change into the current key enters
// it again without leaving it; a change into a key with no state installed
// changes nothing. The actor's states are installed by whoever builds them
// (the actor holds the machine from its creation on).
class MirelActorStateMachine {
 public:
  struct Reserved {
    int key;
    MirelActorState::Params params;
  };

  // Installs states; a later state under a key replaces the earlier one.
  void Install(std::vector<std::unique_ptr<MirelActorState>> states);
  MirelActorState* GetState(int key) const;
  MirelActorState* CurrentState() const { return current_; }
  // The current state's key; -1 without one.
  int CurrentKey() const { return current_ ? current_->Key() : -1; }
  bool IsCurrent(int key) const { return current_ && current_ == GetState(key); }
  // False when no state is installed under the key.
  bool ChangeState(int key, MirelActorState::Params params = {});
  void Update(float deltaTime);
  // Leaves the current state, if any, and ends with none.
  void Stop();
  void Reserve(int key, MirelActorState::Params params = {});
  const std::vector<Reserved>& ReservedStates() const { return reserved_; }
  void ClearReserved() { reserved_.clear(); }

 private:
  std::vector<std::unique_ptr<MirelActorState>> states_;
  MirelActorState* current_ = nullptr;
  std::vector<Reserved> reserved_;
};
