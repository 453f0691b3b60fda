#pragma once

#include <memory>
#include <vector>

#include "actor/MirelActors.h"
#include "actor/testing/ActorTestFixture.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "util/MirelTimerEvent.h"
#include "actor/MirelControlActor.h"

namespace combattest {

// Skills of the tests: 100 sends at once (no act rows); 101 aims at
// nothing, 102 at an enemy within 3 units, 103 turns on and off, 104 checks
// for an enemy within 2 units, all with act rows; 5 is built from row 7,
// a target cone.
constexpr int kImmediate = 100, kDirectNone = 101, kDirectEnemy = 102, kOnOff = 103, kRangeCheck = 104;
constexpr int kSword = 16, kBow = 32;

// The actor field of the actor tests with the skill rows above, the local
// player at (1, 0, 1), the actors' and the connector's recorders, and a
// frame that also runs the timers.
class CombatTest : public actortest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    self = SpawnSelf({1, 0, 1});
    self->SetEnablePhysics(true);
    core.engineClock = true;
  }

  void TearDown() override {
    MirelControlActorSkillSlot::ClearVariables();
    ActorTest::TearDown();
  }

  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameSkillActData", R"([{"key": 1001, "skillKey": 101, "skillFireRes": "attack01"},
                                  {"key": 1002, "skillKey": 102, "skillFireRes": "attack02"}])")
        .Add("GameSkillData", R"([
          {"key": 100, "skillUseType": "direct_none", "skillActKey": "null", "skillRange": 500},
          {"key": 101, "skillUseType": "direct_none", "skillActKey": "1001"},
          {"key": 102, "skillUseType": "direct_enemy", "skillActKey": "1002", "skillRange": 300},
          {"key": 103, "skillUseType": "onoff", "skillActKey": "1001"},
          {"key": 104, "skillUseType": "direct_enemy_rangeCheck", "skillActKey": "1001", "skillRange": 200},
          {"key": 5, "originSkill": 7},
          {"key": 7, "skillUseType": "select_position", "skillDistanceType": "TargetCone", "distanceValue1": 60,
           "distanceValue2": 500, "skillActKey": "1001,9999", "skilEmitterKeyArray": [3],
           "skillLineKeyArray": [4]}])");
  }

  // One frame of the actors and the timers.
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      MirelTimerEvent::Update();
    }
  }

  std::vector<const KVNF::Command*> Actions() const {
    std::vector<const KVNF::Command*> out;
    for (const KVNF::cs_channel_action_req* req : connector.SentOf<KVNF::cs_channel_action_req>()) {
      out.push_back(&req->command());
    }
    return out;
  }

  static KVNF::Skill SkillRecord(int key, int state, int duration = 0) {
    KVNF::Skill skill;
    skill.set_key(key);
    skill.set_level(1);
    skill.mutable_active()->set_state(state);
    skill.mutable_active()->set_duration(duration);
    return skill;
  }

  MirelControlActor* self = nullptr;
  MirelActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
};

}  // namespace combattest
