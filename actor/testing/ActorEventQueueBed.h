#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "actor/testing/ActorTestFixture.h"
#include "actor/testing/RecordingState.h"
#include "core/playfx/MirelActorEventType.h"
#include "services/FaceSlot.h"
#include "services/PvpFace.h"
#include "services/UIFrameworkFace.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingUIFramework.h"

class MirelActor;
class MirelActorEvent;
class MirelControlActor;

namespace actortest {

// The actor event queue's field: the local player and a loaded monster, each
// with recording states that write down what they enter, and the skill rows
// of the commands.
class ActorEventQueue : public ActorTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override;
  void SetUp() override;
  void TearDown() override;

  RecordingPvp queuePvp;
  ScopedFace<PvpFace> queuePvpFace{&queuePvp};

  void InstallStates(MirelActor& actor);

  static int CurrentKey(const MirelActor& actor);

  static std::shared_ptr<MirelActorEvent> Event(MirelActorEventType type, std::int64_t stamp = 0, int delayMs = 0);

  // A level-up command: its value comes back through the level-up listener.
  static std::shared_ptr<MirelActorEvent> LevelUp(int value, std::int64_t stamp, int delayMs = 0);

  void ListenLevelUps(MirelActor& actor);

  void Advance(float seconds);

  MirelControlActor* self = nullptr;
  MirelActor* monster = nullptr;
  std::vector<RecordingState::Entry> states;
  std::vector<int> levelUps;
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
};

}  // namespace actortest
