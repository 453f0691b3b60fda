#pragma once

// The field of the actor state tests: the actor fixture with the emotion,
// skill and death physics rows the states read, the clips of a wolf and of a
// human player (each clip ends with its end event), the states' registry and
// the connector and content row doubles.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actor/state/MirelActorStates.h"
#include "actor/testing/ActorTestFixture.h"
#include "services/ConnectorFace.h"
#include "services/ContentRowsFace.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"

class MirelActor;
class MirelActorEvent;
class MirelModel;
namespace KVNF {
class Command;
}  // namespace KVNF

class ActorStatesTest : public actortest::ActorTest {
 public:
  struct Clip {
    std::string name;
    float length;
    bool loop;
  };

  // The clip data of one model: each clip ends with its end event.
  static void AddClipData(const std::string& controller, const std::vector<Clip>& clips);

  // A hit event at `time` seconds into one clip of a model's clip data.
  static void AddHitEvent(const std::string& controller, const std::string& clip, float time);

  // The clips every model of these tests plays.
  static const std::vector<Clip> kClips;

 protected:
  void AddTables(tablebuilder::FixtureTables& t) override;
  void SetUp() override;

  // A monster near the player with its model loaded and its animator started.
  MirelActor* Monster(std::int64_t id = 5) { return LoadedMonster(id); }

  static MirelModel* ModelOf(MirelActor* actor);

  static std::shared_ptr<MirelActorEvent> AttackEvent(std::int64_t target);

  // A skill event on `target`, created now, that waits `delayMs` first.
  static std::shared_ptr<MirelActorEvent> SkillEvent(int skill, int act, std::int64_t target, float delayMs = 0.0f);

  // The command of the last channel action sent whose command id is `id`
  // (null when none was sent).
  const KVNF::Command* LastSentCommand(int id) const;

  // Steps until the actor's state changes to `key` (at most `seconds`).
  void StepUntilState(MirelActor* actor, int key, float seconds);

  MirelActorStates states;
  RecordingConnector connectorDouble_;
  ScopedFace<ConnectorFace> connectorDoubleFace{&connectorDouble_};
  RecordingContentRows contentRowsDouble_;
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
};
