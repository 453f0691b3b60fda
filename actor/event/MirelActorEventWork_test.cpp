/*
 * Checks how an actor's command queue delays, orders, cancels, refuses and drops commands, and
 * which state changes come out of it. The tests hand records to AddActorEvent, which may run a due
 * one at once, and then let UpdateActorEvent pick up the rest, called directly or through the
 * actor's frames. Results are read from what the fixture collects, levelUps (after ListenLevelUps)
 * and states, and from what is still queued. Time stamps and delays are in milliseconds, while
 * Advance takes seconds. A dropped record can stay queued with bRemove set until a later pass, so
 * a queue count may include records that will not run.
 */
#include "actor/event/MirelActorEventWork.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actor/MirelActorSpawn.h"
#include "actor/MirelActors.h"
#include "actor/testing/ActorEventQueueBed.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/playfx/MirelActorEvent.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/records/control.pb.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"

namespace {

using namespace actortest;
using MirelActorEventWorkTestType = MirelActorEventType;

TEST_F(ActorEventQueue, ADueCommandWithNothingOlderRunsAtOnceAndGoesBackToThePool) {
  ListenLevelUps(*monster);
  // The count is read before the command is made, so the equal count at the end shows that the run
  // left no record outside the pool.
  const int idle = MirelActorEvent::PoolCount();
  // No UpdateActorEvent follows: with an empty queue AddActorEvent itself must run a command that
  // is due.
  monster->ActorEventWork().AddActorEvent(LevelUp(3, 100), true);
  EXPECT_EQ(levelUps, std::vector<int>{3});
  EXPECT_EQ(monster->ActorEventWork().QueuedCount(), 0);
  EXPECT_EQ(MirelActorEvent::PoolCount(), idle);
}

// Commands queued for an actor's earlier body do not outlive a new base
// model push (a respawn).
TEST_F(ActorEventQueue, ABaseModelPushDropsTheQueuedCommands) {
  MirelActorEventWork& queue = monster->ActorEventWork();
  // The 500 ms delay keeps the command from running at once, so there is something for the push to
  // drop.
  queue.AddActorEvent(LevelUp(1, 100, 500), true);
  ASSERT_EQ(queue.QueuedCount(), 1);
  MirelActorSpawn spawn;
  spawn.spawnType = ActorSpawnType::DEFAULT_ACTOR;
  spawn.cuid = kCapsule;
  spawn.startPos = monster->Position();
  // No queue pass runs between this call and the count, so the push itself must empty the queue.
  monster->PushLoadBaseModel(spawn);
  EXPECT_EQ(queue.QueuedCount(), 0);
}

TEST_F(ActorEventQueue, ADueCommandWaitsBehindAnOlderOneAndRunsInTimeStampOrder) {
  ListenLevelUps(*monster);
  MirelActorEventWork& queue = monster->ActorEventWork();
  // The third argument of LevelUp is its delay in milliseconds. The stamps 100, 200 and 50 sort
  // the values as 3, 1, 2, which is why value 3 ends up at index 0 although it is added last.
  queue.AddActorEvent(LevelUp(1, 100, 500), true);
  queue.AddActorEvent(LevelUp(2, 200), true);  // due, but an older one waits
  queue.AddActorEvent(LevelUp(3, 50, 300), true);
  EXPECT_TRUE(levelUps.empty());
  ASSERT_EQ(queue.QueuedCount(), 3);
  EXPECT_EQ(queue.QueuedAt(0)->value, 3);
  // A pass does not stop at the first record that is not due: 3 still needs 300 ms and 1 needs 500
  // ms, yet 2 runs now.
  queue.UpdateActorEvent();
  EXPECT_EQ(levelUps, std::vector<int>{2});  // the older ones are not due yet
  // 350 ms is past the 300 of value 3 but short of the 500 of value 1; the next step brings the
  // clock to 550 ms and releases value 1.
  Advance(0.35f);
  queue.UpdateActorEvent();
  EXPECT_EQ(levelUps, (std::vector<int>{2, 3}));
  Advance(0.2f);
  queue.UpdateActorEvent();
  EXPECT_EQ(levelUps, (std::vector<int>{2, 3, 1}));
  // The level ups are all in by now; this further pass lets records that have already run leave
  // the queue before it is counted.
  queue.UpdateActorEvent();
  EXPECT_EQ(queue.QueuedCount(), 0);
}

TEST_F(ActorEventQueue, TheActorsUpdateRunsItsQueue) {
  ListenLevelUps(*self);
  self->ActorEventWork().AddActorEvent(LevelUp(4, 10, 100), true);
  // The 100 ms delay has to outlast one frame and end within six, so a change to the fixture's
  // frame step can break this test.
  Frame();
  EXPECT_TRUE(levelUps.empty());
  Frame(5);
  EXPECT_EQ(levelUps, std::vector<int>{4});
}

TEST_F(ActorEventQueue, AnImmediateCancelDropsItsSeqButNotOtherCancels) {
  MirelActorEventWork& queue = monster->ActorEventWork();
  ListenLevelUps(*monster);
  // All three share seq 7 and wait 1000 ms. The CancelCommand among them shows that matching the
  // seq is not enough to be dropped: the type counts too.
  for (MirelActorEventWorkTestType t : {MirelActorEventWorkTestType::LevelUp, MirelActorEventWorkTestType::CancelCommand, MirelActorEventWorkTestType::LevelUp}) {
    std::shared_ptr<MirelActorEvent> e = Event(t, 100, 1000);
    e->seq = 7;
    e->value = 5;
    queue.AddActorEvent(std::move(e), true);
  }
  std::shared_ptr<MirelActorEvent> cancel = Event(MirelActorEventWorkTestType::CancelCommand, 0, 0);
  // A cancel names its victims through value, which is compared with their seq, so 7 hits the
  // records above.
  cancel->value = 7;
  queue.AddActorEvent(std::move(cancel), true);
  ASSERT_EQ(queue.QueuedCount(), 4);  // the cancel itself waits only to be dropped
  // With time stamp 0 the cancel sorts ahead of the others, which carry 100, so index 0 is the
  // cancel itself.
  EXPECT_TRUE(queue.QueuedAt(0)->bRemove);
  queue.UpdateActorEvent();
  ASSERT_EQ(queue.QueuedCount(), 1);
  EXPECT_EQ(queue.QueuedAt(0)->actorEventType, MirelActorEventWorkTestType::CancelCommand);
  // Two seconds go past the 1000 ms delay, so a level up that was still alive would run in the
  // next pass.
  Advance(2.0f);
  queue.UpdateActorEvent();
  EXPECT_TRUE(levelUps.empty());
}

TEST_F(ActorEventQueue, AReserveMoveFallsDueAfterItsValueAndCallsTheReservationOnce) {
  MirelActorEventWork& queue = self->ActorEventWork();
  std::vector<bool> answers;
  // The answers go into a vector so that a second call, or a call with false, would show up in the
  // comparison below.
  queue.ReserveActorEvent(77, [&](bool ok) { answers.push_back(ok); });
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::ReserveMove, 1000);
  // For a ReserveMove, value is a wait added to the time stamp: 1000 + 500 gives the 1500 checked
  // below. At 450 ms the reservation is still silent, at 550 ms it has been answered.
  e->value = 500;
  e->context = 77;
  queue.AddActorEvent(std::move(e), true);
  ASSERT_EQ(queue.QueuedCount(), 1);
  EXPECT_EQ(queue.QueuedAt(0)->priority_time_stamp, 1500);
  Advance(0.45f);
  queue.UpdateActorEvent();
  EXPECT_TRUE(answers.empty());
  Advance(0.1f);
  queue.UpdateActorEvent();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(queue.ReserveContext(), 77);  // the context stays: its moves are consumed
}

// One row sets the seq and context of the active command, then offers another command and says
// whether it is accepted. For the local player a context at or below the active one is refused:
// 500 against 500 and 500 against 600 fail, 600 against 500 passes.
struct ReconcileCase {
  const char* name;
  std::int64_t activeSeq, activeContext;
  std::int64_t seq, context;
  bool controlActor;
  bool accepted;
};

TEST_F(ActorEventQueue, TheActiveCommandRefusesRepeatsAndOvertakenAnswers) {
  const ReconcileCase cases[] = {
      {"the same seq is a repeat", 4, 0, 4, 0, false, false},
      {"seq 0 is never a repeat", 0, 0, 0, 0, false, true},
      {"an answer the player already carried out", 0, 500, 1, 500, true, false},
      {"an answer of an overtaken request", 0, 600, 2, 500, true, false},
      {"an answer of a later request", 0, 500, 3, 600, true, true},
      {"contexts count only for the local player", 0, 600, 3, 500, false, true},
  };
  for (const ReconcileCase& c : cases) {
    // The cast gives both branches of the conditional the same type, MirelActor&.
    MirelActor& actor = c.controlActor ? static_cast<MirelActor&>(*self) : *monster;
    MirelActorEventWork& queue = actor.ActorEventWork();
    // The rows reuse the same two actors, so the active command of the row before has to be
    // cleared first.
    queue.ResetActivedActorEvent();
    queue.SetActiveActorEventValue(c.activeSeq, c.activeContext, true, static_cast<int>(MirelActorEventWorkTestType::Attack));
    MirelActorEvent e;
    e.Reset();
    e.actorEventType = MirelActorEventWorkTestType::Attack;
    e.seq = c.seq;
    e.context = c.context;
    EXPECT_EQ(queue.CheckActiveEvent(e), c.accepted) << c.name;
    if (c.accepted) {
      // CheckActiveEvent does more than answer: an accepted command becomes the active one, so its
      // seq must now be found there.
      EXPECT_EQ(queue.GetActiveEvent(static_cast<int>(MirelActorEventWorkTestType::Attack))->seq, c.seq) << c.name;
    }
  }
}

TEST_F(ActorEventQueue, AServerAttackEchoingThePlayersOwnIsRefused) {
  std::shared_ptr<MirelActorEvent> mine = Event(MirelActorEventWorkTestType::Attack);
  mine->value = 100;
  mine->context = 900;
  mine->bUserEvent = true;
  // The player's own attack is added with false, the server's commands below with true. The shared
  // context 900 is what ties the server's answer to this attack.
  self->ActorEventWork().AddActorEvent(mine, false);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states.back().key, MirelActorStateType::Attack);
  EXPECT_EQ(states.back().event, mine);
  // A server move while the player's own attack runs does not move it.
  std::shared_ptr<MirelActorEvent> move = Event(MirelActorEventWorkTestType::Move, 5);
  move->targetLocation.clientCoord = engine::Vector3(5, 0, 5);
  self->ActorEventWork().AddActorEvent(move, true);
  EXPECT_EQ(states.size(), 1u);
  std::shared_ptr<MirelActorEvent> echo = Event(MirelActorEventWorkTestType::Attack, 10);
  echo->value = 100;
  echo->seq = 31;
  echo->context = 900;
  self->ActorEventWork().AddActorEvent(echo, true);
  EXPECT_EQ(states.size(), 1u);
  // Seq 31 must not be taken over from the refused echo; the active attack keeps the 0 it started
  // with.
  EXPECT_EQ(self->ActorEventWork().GetActiveEventSeqFromAttackOrSkill(), 0);
  // The echo hands the attack back to the server: its moves come through.
  std::shared_ptr<MirelActorEvent> later = Event(MirelActorEventWorkTestType::Move, 20);
  later->targetLocation.clientCoord = engine::Vector3(5, 0, 5);
  self->ActorEventWork().AddActorEvent(later, true);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states.back().key, MirelActorStateType::Move);
}

// A skill without clips to play leaves the actor as it is.
TEST_F(ActorEventQueue, AnAttackWithoutClipsChangesNoState) {
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::Attack);
  // In these tests an Attack's value picks the skill, and the skill decides the outcome: 100 leads
  // to the Attack state, 200 to the Skill state, and 400 to no state change.
  e->value = 400;
  e->seq = 9;
  monster->ActorEventWork().AddActorEvent(e, true);
  EXPECT_TRUE(states.empty());
  EXPECT_NE(CurrentKey(*monster), MirelActorStateType::Attack);
}

TEST_F(ActorEventQueue, AnAttackWhoseSkillFiresEmittersEntersTheSkillState) {
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::Attack);
  e->value = 200;
  e->seq = 9;
  monster->ActorEventWork().AddActorEvent(e, true);
  EXPECT_EQ(CurrentKey(*monster), MirelActorStateType::Skill);
  // The command came in as an Attack but runs in the Skill state; its seq must be found all the
  // same.
  EXPECT_EQ(monster->ActorEventWork().GetActiveEventSeqFromAttackOrSkill(), 9);
  // A record a state still holds is not handed out again.
  for (int i = 0; i < 300; ++i) MirelActorEvent::Push(MirelActorEvent::Pop());
  // If the held record had been lying idle in the pool, the 300 rounds of Pop and Push above could
  // have handed it out and reused it, and seq 9 would be lost.
  EXPECT_EQ(states.back().event->seq, 9);
}

// A test actor takes only skills and buffs: any other command is dropped
// when it is looked at, a skill or a buff waits until it falls due.
TEST_F(ActorEventQueue, ATestActorDropsEveryCommandButSkillsAndBuffs) {
  ListenLevelUps(*monster);
  monster->SetTestActor(true);
  MirelActorEventWork& queue = monster->ActorEventWork();
  std::shared_ptr<MirelActorEvent> attack = Event(MirelActorEventWorkTestType::Attack);
  attack->value = 100;
  queue.AddActorEvent(attack, true);
  queue.AddActorEvent(LevelUp(3, 100), true);
  // The 500 ms delay keeps the skill and the buff waiting, so they can be told apart from commands
  // dropped at once.
  queue.AddActorEvent(Event(MirelActorEventWorkTestType::Skill, 200, 500), true);
  queue.AddActorEvent(Event(MirelActorEventWorkTestType::Buff, 300, 500), true);
  queue.UpdateActorEvent();
  EXPECT_TRUE(states.empty());
  EXPECT_TRUE(levelUps.empty());
  std::vector<MirelActorEventType> waiting;
  for (int i = 0; i < queue.QueuedCount(); ++i) {
    // Dropped commands may still lie in the queue marked bRemove, so the type list leaves them out
    // instead of relying on QueuedCount.
    if (!queue.QueuedAt(i)->bRemove) waiting.push_back(queue.QueuedAt(i)->actorEventType);
  }
  EXPECT_EQ(waiting,
            (std::vector<MirelActorEventType>{MirelActorEventWorkTestType::Skill, MirelActorEventWorkTestType::Buff}));
}

TEST_F(ActorEventQueue, AMonsterWhoseModelLoadsDropsDueAttacksButStillMoves) {
  monster->Model().SetLoadedBaseModel(false);
  std::shared_ptr<MirelActorEvent> attack = Event(MirelActorEventWorkTestType::Attack);
  attack->value = 100;
  monster->ActorEventWork().AddActorEvent(attack, true);
  EXPECT_TRUE(states.empty());
  ASSERT_EQ(monster->ActorEventWork().QueuedCount(), 1);
  // The attack is refused by marking it, not by taking it out at once, which is why it still
  // counts as queued.
  EXPECT_TRUE(monster->ActorEventWork().QueuedAt(0)->bRemove);
  std::shared_ptr<MirelActorEvent> move = Event(MirelActorEventWorkTestType::Move);
  move->targetLocation.clientCoord = engine::Vector3(6, 0, 0);
  move->currentLocation.clientCoord = engine::Vector3(3, 0, 0);
  monster->ActorEventWork().AddActorEvent(move, true);
  // The marked attack may still lie ahead of the move, so the move is given a pass of its own to
  // run in.
  monster->ActorEventWork().UpdateActorEvent();
  EXPECT_EQ(CurrentKey(*monster), MirelActorStateType::Move);
}

// One value of a Dead command with the state and the parameter it must lead to; a negative
// expectedState means that no state may be entered, and expectedParam is then not looked at.
struct DeathCase {
  int value;
  int expectedState;  // -1: no state change
  int expectedParam;
};

TEST_F(ActorEventQueue, DeathByItsValue) {
  const DeathCase cases[] = {{0, MirelActorStateType::Dead, MirelActor::DeadStateType::Normal},
                             {1, MirelActorStateType::Dead, MirelActor::DeadStateType::Play_Other_Dead_Anim},
                             {2, -1, -1},
                             {9, -1, -1}};
  for (const DeathCase& c : cases) {
    states.clear();
    // The monster is shared by all rows, so the death of the row before is stopped first;
    // otherwise it could influence the next one.
    monster->ActorStateMachine().StopCurState();
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::Dead);
    e->value = c.value;
    monster->ActorEventWork().AddActorEvent(e, true);
    if (c.expectedState < 0) {
      EXPECT_TRUE(states.empty()) << c.value;
      continue;
    }
    ASSERT_EQ(states.size(), 1u) << c.value;
    EXPECT_EQ(states[0].key, c.expectedState);
    EXPECT_EQ(states[0].intParam, c.expectedParam);
  }
}

TEST_F(ActorEventQueue, ARecordForADeadActorIsPurgedOfMovesAndAttacks) {
  MirelActorEventWork& queue = monster->ActorEventWork();
  // With a delay of 1000 ms none of the four can run here, so whatever disappears was purged
  // because of the death. Skill_Cast goes together with the move and the attack; the level up
  // survives.
  for (MirelActorEventWorkTestType t : {MirelActorEventWorkTestType::Move, MirelActorEventWorkTestType::Attack, MirelActorEventWorkTestType::Skill_Cast, MirelActorEventWorkTestType::LevelUp}) queue.AddActorEvent(Event(t, 100, 1000), true);
  std::shared_ptr<MirelActorEvent> dead = Event(MirelActorEventWorkTestType::Dead, 1);
  monster->DoDead(MirelActor::DeadStateType::Normal, true);
  queue.UpdateActorEvent();
  ASSERT_EQ(queue.QueuedCount(), 1);
  EXPECT_EQ(queue.QueuedAt(0)->actorEventType, MirelActorEventWorkTestType::LevelUp);
  MirelActorEvent::Push(std::move(dead));
}

// The queue grows past its first capacity and keeps every command.
TEST_F(ActorEventQueue, ALongQueueKeepsEveryCommand) {
  MirelActorEventWork& queue = monster->ActorEventWork();
  const int count = MirelActorEventWork::kInitialCapacity * 4 + 5;
  // A delay of 5000 ms keeps the commands from falling due while the queue grows, so the count
  // must match exactly.
  for (int i = 0; i < count; ++i) queue.AddActorEvent(LevelUp(i, 10 + i, 5000), true);
  EXPECT_EQ(queue.QueuedCount(), count);
  queue.ClearRecvActorEvent();
  EXPECT_EQ(queue.QueuedCount(), 0);
}

TEST_F(ActorEventQueue, ThePlayersControlUpdateRunsThroughItsQueue) {
  MirelActors actors;
  ScopedFace<ActorsFace> face{&actors};
  auto command = std::make_shared<MirelPCControlUpdateEvent>();
  auto update = std::make_shared<KVNF::PCControlUpdate>();
  update->mutable_update_movespd()->set_movespd_run(700);
  update->mutable_update_movespd()->set_movespd_walk(100);
  update->mutable_update_movespd()->set_movespd_fastrun(900);
  command->pcControlUpdate = update;
  command->duration = 200;
  command->priority_time_stamp = 1200;
  // The call names no actor: the update must find its way to the local player's queue by itself.
  actors.AddPCControlUpdateEvent(command);
  ASSERT_EQ(self->ActorEventWork().QueuedCount(), 1);
  // Queued as the client's own command, with a context of its own.
  EXPECT_NE(self->ActorEventWork().QueuedAt(0)->context, 0);
  const float before = self->PlayerData().RunSpd();
  Frame(10);
  // Compared with the earlier value instead of a fixed number, so the test does not depend on how
  // 700 is converted into RunSpd.
  EXPECT_NE(self->PlayerData().RunSpd(), before);
  // A command for an actor that is not there goes back to the pool.
  const int idle = MirelActorEvent::PoolCount();
  actors.AddActorEvent(404, Event(MirelActorEventWorkTestType::Move), true);
  EXPECT_EQ(MirelActorEvent::PoolCount(), idle);
}

}  // namespace
