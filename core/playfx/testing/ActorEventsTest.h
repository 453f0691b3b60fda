#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/playfx/MirelActorEventType.h"
#include "core/playfx/PlaySceneActorEvents.h"
#include "core/playfx/testing/PlayFxTest.h"

namespace KVNF {
class PCCommand;
class Position;
}  // namespace KVNF

class MirelActorEvent;

namespace playfx_test {

// The actor events' tests' fixture: actor 42 and the control actor 7 in
// capsule "cap", and the conversion under test with its wait queue
// recorded in `waited`.
class ActorEvents : public PlayFxTest {
 protected:
  static constexpr std::int64_t kActor = 42;
  static constexpr std::int64_t kMe = 7;

  ActorEvents();
  ~ActorEvents() override;
  void SetUp() override;

  static void SetPos(KVNF::Position* p, float x, float y, float z);
  KVNF::PCCommand Command(std::int64_t actorId, MirelActorEventType type);
  // Converts one command in capsule "cap" at time stamp 1000 and returns
  // the one event it queued.
  const MirelActorEvent& Convert(const KVNF::PCCommand& pc);

  std::vector<std::tuple<KVNF::PCCommand, std::int64_t, std::string>> waited;
  PlaySceneActorEvents events;
};

}  // namespace playfx_test
