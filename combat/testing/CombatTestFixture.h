#pragma once

#include <memory>
#include <vector>

#include "actor/testing/ActorTestFixture.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_items.pb.h"

class MirelActors;
class MirelControlActor;
class RecordingConnector;
class RecordingContentRows;
class RecordingHud;
class RecordingStrings;

namespace combattest {

// Skills of the tests: 100 sends at once (no act rows); 101 aims at
// nothing, 102 at an enemy within 3 units, 103 turns on and off, 104 checks
// for an enemy within 2 units, all with act rows; 5 is built from row 7,
// a target cone.
constexpr int kImmediate = 100, kDirectNone = 101, kDirectEnemy = 102, kOnOff = 103, kRangeCheck = 104;
constexpr int kSword = 16, kBow = 32;

// The actor field of the actor tests with the skill rows above, the local
// player at (1, 0, 1), the actors' and the connector's recorders, and a
// frame that also runs the timers. The doubles are declared here and
// built in CombatTestFixture.cpp: a test includes the double it reads or
// sets.
class CombatTest : public actortest::ActorTest {
 protected:
  CombatTest();
  ~CombatTest() override;

  void SetUp() override;
  void TearDown() override;

  void AddTables(tablebuilder::FixtureTables& t) override;

  // One frame of the actors and the timers.
  void Tick(int frames = 1);

  std::vector<const KVNF::Command*> Actions() const;

  static KVNF::Skill SkillRecord(int key, int state, int duration = 0);

  MirelControlActor* self = nullptr;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  MirelActors& actors;
  RecordingConnector& connector;
  RecordingHud& hud;
  RecordingContentRows& rows;
  RecordingStrings& strings;
};

}  // namespace combattest
