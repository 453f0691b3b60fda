/*
 * Sets up the field on which the combat tests run: recorders behind the service faces, skill rows
 * in the tables, a spawned local player and a frame that also drives the timers. The doubles live
 * in one private struct that the fixture owns, and its protected references point into that
 * struct. SetUp lets the actor fixture prepare the field before it spawns the player, and TearDown
 * clears the skill slots' static state before that fixture goes down.
 */
#include "combat/testing/CombatTestFixture.h"

#include <memory>
#include <vector>

#include "actor/MirelActors.h"
#include "actor/MirelControlActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "util/MirelTimerEvent.h"

namespace combattest {

// Each double stands before the face that takes its address. Members are destroyed in reverse
// order, so a face is gone before the object it points to; keep the pairs in this order.
struct CombatTest::Doubles {
  MirelActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  // The skill screens' requests show the busy indicator.
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
};

// The references bind to members of `*doubles_`, which works because the class declares `doubles_`
// ahead of them and members are initialised in declaration order.
CombatTest::CombatTest()
    : doubles_(std::make_unique<Doubles>()),
      actors(doubles_->actors),
      connector(doubles_->connector),
      hud(doubles_->hud),
      rows(doubles_->rows),
      strings(doubles_->strings) {}

// Defined here because the unique_ptr can delete `Doubles` only where that type is complete.
CombatTest::~CombatTest() = default;

void CombatTest::SetUp() {
  ActorTest::SetUp();
  self = SpawnSelf({1, 0, 1});
  self->SetEnablePhysics(true);
  core.engineClock = true;
}

void CombatTest::TearDown() {
  MirelControlActorSkillSlot::ClearVariables();
  ActorTest::TearDown();
}

// Ranges are in hundredths of a unit, so 300 on row 102 is 3 units. Some rows are deliberately
// uneven: row 7 lists act 9999, which has no row here, and skill 160 has emitter 62 with an
// unknown socket between two emitters on hands.
void CombatTest::AddTables(tablebuilder::FixtureTables& t) {
  t.Add("GameSkillActData", R"([{"key": 1001, "skillKey": 101, "skillFireRes": "attack01"},
                                {"key": 1002, "skillKey": 102, "skillFireRes": "attack02"},
                                {"key": 1070, "skillKey": 170, "skillReadyRes": "rush_go", "skillCastRes": "null",
                                 "skillFireRes": "rush_run"}])")
      .Add("GameSkillData", R"([
        {"key": 100, "skillUseType": "direct_none", "skillActKey": "null", "skillRange": 500},
        {"key": 101, "skillUseType": "direct_none", "skillActKey": "1001"},
        {"key": 102, "skillUseType": "direct_enemy", "skillActKey": "1002", "skillRange": 300},
        {"key": 103, "skillUseType": "onoff", "skillActKey": "1001"},
        {"key": 104, "skillUseType": "direct_enemy_rangeCheck", "skillActKey": "1001", "skillRange": 200},
        {"key": 5, "originSkill": 7},
        {"key": 7, "skillUseType": "select_position", "skillDistanceType": "TargetCone", "distanceValue1": 60,
         "distanceValue2": 500, "skillActKey": "1001,9999", "skilEmitterKeyArray": [3],
         "skillLineKeyArray": [4]},
        {"key": 160, "skillUseType": "direct_enemy", "skillActKey": "1001", "skilEmitterKeyArray": [61, 62, 63]}])")
      .Add("GameSkillEmitterActData", R"([
        {"key": 61, "emitterStartNode": "R_Hand", "emitterFlyType": 1, "flyTypeValue01": 1500},
        {"key": 62, "emitterStartNode": "NoSuchSocket", "emitterFlyType": 1, "flyTypeValue01": 1500},
        {"key": 63, "emitterStartNode": "L_Hand", "emitterFlyType": 1, "flyTypeValue01": 1500}])");
}

void CombatTest::Tick(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The timers run after the actors' frame, so a timer started in that frame is already there
    // for the update of the same tick.
    Frame();
    MirelTimerEvent::Update();
  }
}

// The pointers lead into the requests kept by the connector's recorder; the caller doesn't own
// them.
std::vector<const KVNF::Command*> CombatTest::Actions() const {
  std::vector<const KVNF::Command*> out;
  for (const KVNF::cs_channel_action_req* req : connector.SentOf<KVNF::cs_channel_action_req>()) {
    out.push_back(&req->command());
  }
  return out;
}

KVNF::Skill CombatTest::SkillRecord(int key, int state, int duration) {
  KVNF::Skill skill;
  skill.set_key(key);
  skill.set_level(1);
  // mutable_active() creates the sub-message, so the record has its active part even when state
  // and duration are both 0.
  skill.mutable_active()->set_state(state);
  skill.mutable_active()->set_duration(duration);
  return skill;
}

}  // namespace combattest
