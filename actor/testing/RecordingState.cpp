/*
 * Appends one entry per enter to the caller's log, which must outlive the state.
 */
#include "actor/testing/RecordingState.h"

#include "core/playfx/MirelActorEvent.h"

namespace actortest {

RecordingState::RecordingState(int stateKey, std::vector<Entry>& log) : MirelState(stateKey), log_(log) {}

void RecordingState::EnterState() {
  // A null event and -1 remain when the parameter is neither type.
  Entry e{key, nullptr, -1};
  if (auto* ev = Param<std::shared_ptr<MirelActorEvent>>(paramObj0)) e.event = *ev;
  if (auto* i = Param<int>(paramObj0)) e.intParam = *i;
  log_.push_back(e);
}

}  // namespace actortest
