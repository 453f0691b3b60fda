/*
 * Holds state changes back until a caller asks for them by code. The set answers whether a code is
 * reserved and the list keeps its parameters, so both must change together. Playing a reservation
 * takes it out of both and goes through the ordinary ChangeState.
 */
#include "actor/MirelActorStateMachine.h"

#include <algorithm>
#include <utility>

#include "actor/ActorCodes.h"

void MirelActorStateMachine::AddReserveState(int stateType, std::any param0, std::any param1, std::any param2,
                                             std::any param3) {
  if (!_reserveSetTypes.insert(stateType).second) return;
  if (_lstReserveState.empty()) _lstReserveState.reserve(8);
  _lstReserveState.push_back(
      {stateType, std::move(param0), std::move(param1), std::move(param2), std::move(param3)});
}

bool MirelActorStateMachine::IsPossibleAbnormalState() const {
  return !IsReserveState(MirelActorStateType::Dead) && !IsReserveState(MirelActorStateType::GroggyState);
}

void MirelActorStateMachine::DoChangeReserveState(int stateType) {
  if (!IsReserveState(stateType)) return;
  auto it = std::find_if(_lstReserveState.begin(), _lstReserveState.end(),
                         [stateType](const ActorReserveState& r) { return r.reserveStateType == stateType; });
  // Both records go before ChangeState runs, so a reservation of the same code made during the
  // change is accepted instead of being dropped as a duplicate.
  _reserveSetTypes.erase(stateType);
  if (it == _lstReserveState.end()) return;
  ActorReserveState reserved = std::move(*it);
  _lstReserveState.erase(it);
  ChangeState(stateType, std::move(reserved.param0), std::move(reserved.param1), std::move(reserved.param2),
              std::move(reserved.param3));
}

void MirelActorStateMachine::ClearReserveState() {
  _lstReserveState.clear();
  _reserveSetTypes.clear();
}
