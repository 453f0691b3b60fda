/*
 * Builds a field where the local player and a monster write the states they enter into one shared
 * list, and makes the events that tests feed them. SetUp spawns both on top of the base field and
 * then gives each its recording states. Level-up values are collected once a test attaches the
 * listener.
 */
#include "actor/testing/ActorEventQueueBed.h"

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"

namespace actortest {

void ActorEventQueue::AddTables(tablebuilder::FixtureTables& t) {
  t.Add("GameSkillData", R"([{"key": 100}, {"key": 200, "skilEmitterKeyArray": [5]}, {"key": 400}])")
      .Add("GameSkillActData", R"([{"key": 1, "skillKey": 100}, {"key": 2, "skillKey": 200}])");
}

void ActorEventQueue::SetUp() {
  ActorTest::SetUp();
  MirelActorEvent::ClearVariables();
  self = SpawnSelf();
  monster = SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
  // Marks the model as loaded directly, without running the pending load that a spawned actor
  // waits with.
  monster->Model().SetLoadedBaseModel(true);
  for (MirelActor* a : {static_cast<MirelActor*>(self), monster}) InstallStates(*a);
}

void ActorEventQueue::TearDown() {
  states.clear();
  ActorTest::TearDown();
  MirelActorEvent::ClearVariables();
}

void ActorEventQueue::InstallStates(MirelActor& actor) {
  std::vector<std::unique_ptr<MirelState>> list;
  for (int key : {MirelActorStateType::Idle, MirelActorStateType::Move, MirelActorStateType::Attack,
                  MirelActorStateType::Skill, MirelActorStateType::Skill_Casting, MirelActorStateType::Dead,
                  MirelActorStateType::GroggyState, MirelActorStateType::Revive, MirelActorStateType::MoveTarget}) {
    // Each state writes to the same list, so the entries of both actors stand there in the order
    // they happened.
    list.push_back(std::make_unique<RecordingState>(key, states));
  }
  actor.ActorStateMachine().CreateState(std::move(list));
}

int ActorEventQueue::CurrentKey(const MirelActor& actor) { return actor.ActorStateMachine().CurrentKey(); }

std::shared_ptr<MirelActorEvent> ActorEventQueue::Event(MirelActorEventType type, std::int64_t stamp, int delayMs) {
  std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
  e->actorEventType = type;
  e->priority_time_stamp = stamp;
  e->SetDuration(delayMs, 0);
  return e;
}

std::shared_ptr<MirelActorEvent> ActorEventQueue::LevelUp(int value, std::int64_t stamp, int delayMs) {
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventType::LevelUp, stamp, delayMs);
  e->value = value;
  return e;
}

void ActorEventQueue::ListenLevelUps(MirelActor& actor) {
  actor.PlayerData().onLevelUp = [this](int cur, int, int) { levelUps.push_back(cur); };
}

void ActorEventQueue::Advance(float seconds) {
  // Moves this clock alone and steps no frame. A later Frame() sets the clock from engine time
  // again, so an advance of 2 seconds holds until then.
  MirelClock::SetRealtimeSinceStartup(MirelClock::RealtimeSinceStartup() + seconds);
}

}  // namespace actortest
