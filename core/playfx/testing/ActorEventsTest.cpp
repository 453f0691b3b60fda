/*
 * Sets up two actors and turns single channel commands into queued actor events for tests to
 * inspect. Convert feeds a command to the events object, which either queues an event on the
 * recording actors or hands the command to the callback that fills `waited`.
 */
#include "core/playfx/testing/ActorEventsTest.h"

#include <gtest/gtest.h>

#include "core/playfx/MirelActorEvent.h"
#include "net/connector/records/channel.pb.h"
#include "services/testing/RecordingActors.h"

namespace playfx_test {

ActorEvents::ActorEvents()
    : events([this](const KVNF::PCCommand& pc, std::int64_t ts, const std::string& cuid) {
        waited.emplace_back(pc, ts, cuid);
      }) {}

// Defined here because the header only forward-declares PCCommand, and destroying `waited` needs
// the full type.
ActorEvents::~ActorEvents() = default;

void ActorEvents::SetUp() {
  PlayFxTest::SetUp();
  AddActor(kActor);
  AddActor(kMe).isControlActor = true;
  actors.controlActorId = kMe;
}

void ActorEvents::SetPos(KVNF::Position* p, float x, float y, float z) {
  p->set_x(x);
  p->set_y(y);
  p->set_z(z);
}

KVNF::PCCommand ActorEvents::Command(std::int64_t actorId, MirelActorEventType type) {
  KVNF::PCCommand pc;
  pc.set_id(actorId);
  pc.mutable_command()->set_id(static_cast<int>(type));
  return pc;
}

// The reference points into the recorded queue, so it lasts only as long as that entry. A second
// call in one test fails the size check unless the queue was emptied.
const MirelActorEvent& ActorEvents::Convert(const KVNF::PCCommand& pc) {
  events.On_sc_channel_command_push_pccommand(pc, 1000, "cap");
  EXPECT_EQ(actors.queued.size(), 1u);
  return *actors.queued.back().event;
}

}  // namespace playfx_test
