#pragma once

#include <any>
#include <unordered_set>
#include <vector>

#include "util/MirelStateMachine.h"

class MirelActor;

// An actor's state machine: the machine of its sixteen states (installed
// through MirelActor::SetStateFactory) with reserved changes, which the
// dead and groggy commands make while a forced abnormal movement plays and
// the abnormal state plays when its effects end. At most one reservation
// per state code; the first one's parameters stay.
class MirelActorStateMachine final : public MirelStateMachine {
 public:
  struct ActorReserveState {
    int reserveStateType = -1;
    std::any param0, param1, param2, param3;
  };

  MirelActor* OwnerActor() const { return _ownerActor; }
  void SetOwnerActor(MirelActor* actor) { _ownerActor = actor; }

  void AddReserveState(int stateType, std::any param0 = {}, std::any param1 = {}, std::any param2 = {},
                       std::any param3 = {});
  bool IsReserveState(int stateType) const { return _reserveSetTypes.count(stateType) != 0; }
  // Neither a dead nor a groggy change is reserved.
  bool IsPossibleAbnormalState() const;
  // Plays the first reservation of the code, when the code is reserved.
  void DoChangeReserveState(int stateType);
  void ClearReserveState();

 private:
  MirelActor* _ownerActor = nullptr;
  std::vector<ActorReserveState> _lstReserveState;
  std::unordered_set<int> _reserveSetTypes;
};
