#include "actor/event/MirelActorEventWork.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actor/MirelActors.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/playfx/MirelActorEvent.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "net/connector/records/channel.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelPickableObject.h"
#include "core/MirelHelper.h"
#include "net/session/model/KVNFCopyClassParam.h"
#include "util/MirelState.h"

namespace {

using namespace actortest;
using MirelActorEventWorkTestType = MirelActorEventType;

// A state that writes down every enter with its first parameter.
class RecordingState final : public MirelState {
 public:
  struct Entry {
    int key;
    std::shared_ptr<MirelActorEvent> event;
    int intParam;
  };
  RecordingState(int stateKey, std::vector<Entry>& log) : MirelState(stateKey), log_(log) {}
  void EnterState() override {
    Entry e{key, nullptr, -1};
    if (auto* ev = Param<std::shared_ptr<MirelActorEvent>>(paramObj0)) e.event = *ev;
    if (auto* i = Param<int>(paramObj0)) e.intParam = *i;
    log_.push_back(e);
  }

 private:
  std::vector<Entry>& log_;
};

class ActorEventQueue : public ActorTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameSkillData", R"([{"key": 100}, {"key": 200, "skilEmitterKeyArray": [5]}])")
        .Add("GameSkillActData", R"([{"key": 1, "skillKey": 100}])");
  }
  void SetUp() override {
    ActorTest::SetUp();
    MirelActorEvent::ClearVariables();
    self = SpawnSelf();
    monster = SpawnOther(5, kMonsterKey, kMonsterType, {3, 0, 0});
    monster->Model().SetLoadedBaseModel(true);
    for (MirelActor* a : {static_cast<MirelActor*>(self), monster}) InstallStates(*a);
  }
  void TearDown() override {
    states.clear();
    ActorTest::TearDown();
    MirelActorEvent::ClearVariables();
  }
  RecordingPvp queuePvp;
  ScopedFace<PvpFace> queuePvpFace{&queuePvp};

  void InstallStates(MirelActor& actor) {
    std::vector<std::unique_ptr<MirelState>> list;
    for (int key : {MirelActorStateType::Idle, MirelActorStateType::Move, MirelActorStateType::Attack,
                    MirelActorStateType::Skill, MirelActorStateType::Skill_Casting, MirelActorStateType::Dead,
                    MirelActorStateType::GroggyState, MirelActorStateType::Revive, MirelActorStateType::MoveTarget}) {
      list.push_back(std::make_unique<RecordingState>(key, states));
    }
    actor.ActorStateMachine().CreateState(std::move(list));
  }

  static int CurrentKey(const MirelActor& actor) { return actor.ActorStateMachine().CurrentKey(); }

  static std::shared_ptr<MirelActorEvent> Event(MirelActorEventWorkTestType type, std::int64_t stamp = 0, int delayMs = 0) {
    std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
    e->actorEventType = type;
    e->priority_time_stamp = stamp;
    e->SetDuration(delayMs, 0);
    return e;
  }

  // A level-up command: its value comes back through the level-up listener.
  static std::shared_ptr<MirelActorEvent> LevelUp(int value, std::int64_t stamp, int delayMs = 0) {
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::LevelUp, stamp, delayMs);
    e->value = value;
    return e;
  }

  void ListenLevelUps(MirelActor& actor) {
    actor.PlayerData().onLevelUp = [this](int cur, int, int) { levelUps.push_back(cur); };
  }

  void Advance(float seconds) {
    MirelHelper::SetRealtimeSinceStartup(MirelHelper::RealtimeSinceStartup() + seconds);
  }

  MirelControlActor* self = nullptr;
  MirelActor* monster = nullptr;
  std::vector<RecordingState::Entry> states;
  std::vector<int> levelUps;
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
};

TEST_F(ActorEventQueue, ADueCommandWithNothingOlderRunsAtOnceAndGoesBackToThePool) {
  ListenLevelUps(*monster);
  const int idle = MirelActorEvent::PoolCount();
  monster->ActorEventWork().AddActorEvent(LevelUp(3, 100), true);
  EXPECT_EQ(levelUps, std::vector<int>{3});
  EXPECT_EQ(monster->ActorEventWork().QueuedCount(), 0);
  EXPECT_EQ(MirelActorEvent::PoolCount(), idle);
}

TEST_F(ActorEventQueue, ADueCommandWaitsBehindAnOlderOneAndRunsInTimeStampOrder) {
  ListenLevelUps(*monster);
  MirelActorEventWork& queue = monster->ActorEventWork();
  queue.AddActorEvent(LevelUp(1, 100, 500), true);
  queue.AddActorEvent(LevelUp(2, 200), true);  // due, but an older one waits
  queue.AddActorEvent(LevelUp(3, 50, 300), true);
  EXPECT_TRUE(levelUps.empty());
  ASSERT_EQ(queue.QueuedCount(), 3);
  EXPECT_EQ(queue.QueuedAt(0)->value, 3);
  queue.UpdateActorEvent();
  EXPECT_EQ(levelUps, std::vector<int>{2});  // the older ones are not due yet
  Advance(0.35f);
  queue.UpdateActorEvent();
  EXPECT_EQ(levelUps, (std::vector<int>{2, 3}));
  Advance(0.2f);
  queue.UpdateActorEvent();
  EXPECT_EQ(levelUps, (std::vector<int>{2, 3, 1}));
  queue.UpdateActorEvent();
  EXPECT_EQ(queue.QueuedCount(), 0);
}

TEST_F(ActorEventQueue, TheActorsUpdateRunsItsQueue) {
  ListenLevelUps(*self);
  self->ActorEventWork().AddActorEvent(LevelUp(4, 10, 100), true);
  Frame();
  EXPECT_TRUE(levelUps.empty());
  Frame(5);
  EXPECT_EQ(levelUps, std::vector<int>{4});
}

TEST_F(ActorEventQueue, AnImmediateCancelDropsItsSeqButNotOtherCancels) {
  MirelActorEventWork& queue = monster->ActorEventWork();
  ListenLevelUps(*monster);
  for (MirelActorEventWorkTestType t : {MirelActorEventWorkTestType::LevelUp, MirelActorEventWorkTestType::CancelCommand, MirelActorEventWorkTestType::LevelUp}) {
    std::shared_ptr<MirelActorEvent> e = Event(t, 100, 1000);
    e->seq = 7;
    e->value = 5;
    queue.AddActorEvent(std::move(e), true);
  }
  std::shared_ptr<MirelActorEvent> cancel = Event(MirelActorEventWorkTestType::CancelCommand, 0, 0);
  cancel->value = 7;
  queue.AddActorEvent(std::move(cancel), true);
  ASSERT_EQ(queue.QueuedCount(), 4);  // the cancel itself waits only to be dropped
  EXPECT_TRUE(queue.QueuedAt(0)->bRemove);
  queue.UpdateActorEvent();
  ASSERT_EQ(queue.QueuedCount(), 1);
  EXPECT_EQ(queue.QueuedAt(0)->actorEventType, MirelActorEventWorkTestType::CancelCommand);
  Advance(2.0f);
  queue.UpdateActorEvent();
  EXPECT_TRUE(levelUps.empty());
}

TEST_F(ActorEventQueue, AReserveMoveFallsDueAfterItsValueAndCallsTheReservationOnce) {
  MirelActorEventWork& queue = self->ActorEventWork();
  std::vector<bool> answers;
  queue.ReserveActorEvent(77, [&](bool ok) { answers.push_back(ok); });
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::ReserveMove, 1000);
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
    MirelActor& actor = c.controlActor ? static_cast<MirelActor&>(*self) : *monster;
    MirelActorEventWork& queue = actor.ActorEventWork();
    queue.ResetActivedActorEvent();
    queue.SetActiveActorEventValue(c.activeSeq, c.activeContext, true, static_cast<int>(MirelActorEventWorkTestType::Attack));
    MirelActorEvent e;
    e.Reset();
    e.actorEventType = MirelActorEventWorkTestType::Attack;
    e.seq = c.seq;
    e.context = c.context;
    EXPECT_EQ(queue.CheckActiveEvent(e), c.accepted) << c.name;
    if (c.accepted) {
      EXPECT_EQ(queue.GetActiveEvent(static_cast<int>(MirelActorEventWorkTestType::Attack))->seq, c.seq) << c.name;
    }
  }
}

TEST_F(ActorEventQueue, AServerAttackEchoingThePlayersOwnIsRefused) {
  std::shared_ptr<MirelActorEvent> mine = Event(MirelActorEventWorkTestType::Attack);
  mine->value = 100;
  mine->context = 900;
  mine->bUserEvent = true;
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
  EXPECT_EQ(self->ActorEventWork().GetActiveEventSeqFromAttackOrSkill(), 0);
  // The echo hands the attack back to the server: its moves come through.
  std::shared_ptr<MirelActorEvent> later = Event(MirelActorEventWorkTestType::Move, 20);
  later->targetLocation.clientCoord = engine::Vector3(5, 0, 5);
  self->ActorEventWork().AddActorEvent(later, true);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states.back().key, MirelActorStateType::Move);
}

TEST_F(ActorEventQueue, AnAttackWhoseSkillFiresEmittersEntersTheSkillState) {
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::Attack);
  e->value = 200;
  e->seq = 9;
  monster->ActorEventWork().AddActorEvent(e, true);
  EXPECT_EQ(CurrentKey(*monster), MirelActorStateType::Skill);
  EXPECT_EQ(monster->ActorEventWork().GetActiveEventSeqFromAttackOrSkill(), 9);
  // A record a state still holds is not handed out again.
  for (int i = 0; i < 300; ++i) MirelActorEvent::Push(MirelActorEvent::Pop());
  EXPECT_EQ(states.back().event->seq, 9);
}

TEST_F(ActorEventQueue, AMonsterWhoseModelLoadsDropsDueAttacksButStillMoves) {
  monster->Model().SetLoadedBaseModel(false);
  std::shared_ptr<MirelActorEvent> attack = Event(MirelActorEventWorkTestType::Attack);
  attack->value = 100;
  monster->ActorEventWork().AddActorEvent(attack, true);
  EXPECT_TRUE(states.empty());
  ASSERT_EQ(monster->ActorEventWork().QueuedCount(), 1);
  EXPECT_TRUE(monster->ActorEventWork().QueuedAt(0)->bRemove);
  std::shared_ptr<MirelActorEvent> move = Event(MirelActorEventWorkTestType::Move);
  move->targetLocation.clientCoord = engine::Vector3(6, 0, 0);
  move->currentLocation.clientCoord = engine::Vector3(3, 0, 0);
  monster->ActorEventWork().AddActorEvent(move, true);
  monster->ActorEventWork().UpdateActorEvent();
  EXPECT_EQ(CurrentKey(*monster), MirelActorStateType::Move);
}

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
  for (MirelActorEventWorkTestType t : {MirelActorEventWorkTestType::Move, MirelActorEventWorkTestType::Attack, MirelActorEventWorkTestType::Skill_Cast, MirelActorEventWorkTestType::LevelUp}) queue.AddActorEvent(Event(t, 100, 1000), true);
  std::shared_ptr<MirelActorEvent> dead = Event(MirelActorEventWorkTestType::Dead, 1);
  monster->DoDead(MirelActor::DeadStateType::Normal, true);
  queue.UpdateActorEvent();
  ASSERT_EQ(queue.QueuedCount(), 1);
  EXPECT_EQ(queue.QueuedAt(0)->actorEventType, MirelActorEventWorkTestType::LevelUp);
  MirelActorEvent::Push(std::move(dead));
}

TEST_F(ActorEventQueue, AFullQueueRefusesMoreCommands) {
  engine::Log::SetLevel(engine::LogLevel::Fatal);
  MirelActorEventWork& queue = monster->ActorEventWork();
  for (int i = 0; i < MirelActorEventWork::kMaxQueued + 5; ++i) queue.AddActorEvent(LevelUp(i, 10 + i, 5000), true);
  EXPECT_EQ(queue.QueuedCount(), MirelActorEventWork::kMaxQueued);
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
  actors.AddPCControlUpdateEvent(command);
  ASSERT_EQ(self->ActorEventWork().QueuedCount(), 1);
  const float before = self->PlayerData().RunSpd();
  Frame(10);
  EXPECT_NE(self->PlayerData().RunSpd(), before);
  // A command for an actor that is not there goes back to the pool.
  const int idle = MirelActorEvent::PoolCount();
  actors.AddActorEvent(404, Event(MirelActorEventWorkTestType::Move), true);
  EXPECT_EQ(MirelActorEvent::PoolCount(), idle);
}

// The commands that end in other subsystems' views and managers.
class ActorEventViews : public ActorEventQueue {
 protected:
  static constexpr int kSkinKey = 700, kSwordKey = 701, kRingKey = 702;
  void AddTables(tablebuilder::FixtureTables& t) override {
    ActorEventQueue::AddTables(t);
    t.Add("GameItemData", R"([
        {"Key": 700, "equipItemType": 24, "model_pc": "Character/skin_pc", "model_mon": "Monster/skin"},
        {"Key": 701, "equipItemType": 14, "model_pc": "Weapon/sword"},
        {"Key": 702, "equipItemType": 7}])");
  }
  void Run(MirelActor& actor, std::shared_ptr<MirelActorEvent> e) { actor.ActorEventWork().AddActorEvent(std::move(e), true); }

  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
};

TEST_F(ActorEventViews, LevelUpsShowForThePlayersOwnActorOnlyAndTutorialsStop) {
  struct Case {
    MirelActorEventWorkTestType type;
    bool onSelf;
    std::vector<std::string> hudCalls;
  };
  const std::vector<Case> cases = {
      {MirelActorEventWorkTestType::StampLevelUp, true, {"OpenStampLevelUp(2,3)"}},
      {MirelActorEventWorkTestType::StampLevelUp, false, {}},
      {MirelActorEventWorkTestType::PrivateLandLevelUp, true, {"OpenPrivateLandLevelUp(3,housing_sysmsg_43)"}},
      {MirelActorEventWorkTestType::PrivateLandLevelUp, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    hud.calls.clear();
    std::shared_ptr<MirelActorEvent> e = Event(c.type);
    e->value = 3;
    e->value2 = 2;
    Run(c.onSelf ? *self : *monster, e);
    EXPECT_EQ(hud.calls, c.hudCalls);
  }
  std::shared_ptr<MirelActorEvent> end = Event(MirelActorEventWorkTestType::TutorialEnd);
  end->value = 77;
  Run(*monster, end);
  EXPECT_EQ(tutorials.calls, std::vector<std::string>{"StopTutorial(77)"});
}

TEST_F(ActorEventViews, BuffCommandsReachTheBuffManagerWithoutAHudPanel) {
  ASSERT_FALSE(hud.HasCharacterInfoHud());
  struct Case {
    int status;
    std::vector<std::string> calls;
  };
  for (const Case& c : {Case{0, {"AddBuff(false)"}}, Case{3, {"AddBuff(true)"}}, Case{1, {"UpdateBuff()"}},
                        Case{2, {"RemoveBuff(42)"}}, Case{7, {}}}) {
    SCOPED_TRACE(c.status);
    combat.calls.clear();
    combat.buffActors.clear();
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::Buff);
    e->buffStatus = c.status;
    e->buffId = 42;
    Run(*monster, e);
    EXPECT_EQ(combat.calls, c.calls);
    EXPECT_EQ(combat.buffActors, std::vector<const MirelActor*>(c.calls.size(), monster));
  }
}

TEST_F(ActorEventViews, AServantLevelUpWaitsForItsTurnAndShowsTheServant) {
  MirelActor* servant = SpawnOther(8, kMonsterKey, kMonsterType, {2, 0, 0}, self->InstanceID());
  servant->Model().SetLoadedBaseModel(true);
  hud.calls.clear();  // the portrait's calls of the player's spawn
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::SummonStone);
  e->value = 5;
  Run(*servant, e);
  EXPECT_EQ(hud.calls, std::vector<std::string>{"CloseServantLevelUps()"});
  EXPECT_TRUE(ui.Has("PlayGameEnterEvent(7,10)"));
  // Its turn comes after the record went back to the pool.
  ASSERT_TRUE(ui.gameEnterStart);
  ui.gameEnterStart();
  EXPECT_EQ(hud.calls.back(), "OpenServantLevelUp(20001,5)");
  // Someone else's servant shows nothing.
  hud.calls.clear();
  ui.calls.clear();
  Run(*monster, Event(MirelActorEventWorkTestType::SummonStone));
  EXPECT_TRUE(hud.calls.empty());
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(ActorEventViews, TheQuickEquipPopupShowsTheFirstGainedItem) {
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::ShowFastEquip);
  e->item_update_list.push_back(ItemChangeStruct{});
  e->item_update_list.back().item_id = 555;
  e->item_update_list.push_back(ItemChangeStruct{});
  e->item_update_list.back().item_id = 556;
  Run(*self, e);
  Run(*self, Event(MirelActorEventWorkTestType::ShowFastEquip));  // nothing gained: nothing shown
  EXPECT_EQ(items.calls, std::vector<std::string>{"ForceShowItem(555)"});
}

TEST_F(ActorEventViews, AShopPurchaseHandsItsChangesToTheItemsRewardDisplay) {
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  core.playerId = self->InstanceID();
  for (const char* reason : {"shop", "quest_finish_reward"}) {
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::ChangeItem);
    e->item_change_reason = reason;
    e->item_change_reason_strvalue1 = "@exchange_crystal";
    e->item_update_list.push_back(ItemChangeStruct{});
    e->item_update_list.back().key = kRingKey;
    Run(*self, e);
  }
  EXPECT_EQ(items.Count("SetIngameShopItemRewardByActorEvent(@exchange_crystal,1)"), 1);
}

TEST_F(ActorEventViews, TheLocalPlayerWearsWhatTheItemModelSaysItWears) {
  MirelActors actorsFace;
  actorsFace.FollowControlActorEquipment({{910, kSwordKey, {7}}, {911, kRingKey, {}}});
  std::vector<std::int64_t> worn;
  for (const auto& item : self->PlayerData().PlayerEquipItem()) worn.push_back(item.id);
  EXPECT_EQ(worn, (std::vector<std::int64_t>{910, 911}));
  EXPECT_EQ(self->PlayerData().FindEquipItem(910)->colors, std::vector<std::uint32_t>{7});
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(16)"});
  combat.calls.clear();
  actorsFace.FollowControlActorEquipment({{910, kSwordKey, {7}}, {911, kRingKey, {}}});
  EXPECT_TRUE(combat.calls.empty()) << "nothing changed";
  actorsFace.FollowControlActorEquipment({{911, kRingKey, {}}});
  EXPECT_EQ(self->PlayerData().FindEquipItem(910), nullptr);
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(256)"});
}

TEST_F(ActorEventViews, SpeechBalloonsAttachInOrderWhileTheChatManagerExists) {
  const auto bubbles = [this] {
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::SpeechBubbleAction);
    for (int sender : {7, 8}) {
      e->chatMessageList.emplace_back();
      e->chatMessageList.back().set_sender_id(sender);
    }
    e->delay = 1.5f;
    return e;
  };
  chat.calls.clear();  // the local player's spawn refreshed its info
  Run(*monster, bubbles());
  EXPECT_TRUE(chat.calls.empty());
  chat.checkInstantiation = true;
  Run(*monster, bubbles());
  EXPECT_EQ(chat.calls, (std::vector<std::string>{"AttachSpeechBaloon(7,true,,1.5)", "AttachSpeechBaloon(8,true,,1.5)"}));
}

TEST_F(ActorEventViews, TheScenarioDialogOpensWithTheScenesData) {
  const auto dialog = [](bool hide) {
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::ShowDialog);
    auto scene = std::make_shared<KVNF::NPCScene>();
    scene->set_quest_id("q_100");
    scene->set_quest_stat("accept");
    scene->set_position_type(2);
    scene->set_hide(hide);
    scene->set_show_time(3000);
    e->_paramValue0 = scene;
    return e;
  };
  Run(*self, dialog(false));
  Run(*self, dialog(true));
  Run(*self, Event(MirelActorEventWorkTestType::ShowDialog));  // no scene
  quests.npcInteractionSimpleShown = true;
  Run(*self, dialog(false));
  EXPECT_EQ(quests.calls, (std::vector<std::string>{"SetScenarioSimpleDialog(true,q_100,accept,2,3000)",
                                                    "SetScenarioSimpleDialog(false,q_100,accept,2,3000)"}));
}

// A player update of `id`, queued on the local player's queue.
std::shared_ptr<MirelActorEvent> PlayerUpdate(const KVNF::PCUpdate& update) {
  std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
  e->actorEventType = MirelActorEventType::PCUpdate;
  e->pcUpdate = std::make_shared<KVNF::PCUpdate>(update);
  return e;
}

KVNF::Item Item(std::int64_t id, int key) {
  KVNF::Item item;
  item.set_id(id);
  item.set_key(key);
  return item;
}

TEST_F(ActorEventViews, APlayerUpdateChangesEquipmentAndTheModelItSelects) {
  MirelActor* neighbour = SpawnOther(7, kPlayerKey, kPlayerType, {1, 0, 0});
  struct Case {
    std::string name;
    std::function<void(KVNF::PCUpdate&)> fill;
    std::vector<std::string> model;
    std::vector<std::int64_t> worn;
  };
  const std::vector<Case> cases = {
      {"a skin worn takes its player model", [](KVNF::PCUpdate& u) { *u.add_add_list() = Item(900, kSkinKey); },
       {"PushChangeBaseModel(Character/skin_pc)"}, {900}},
      {"a ring only reloads the parts", [](KVNF::PCUpdate& u) { *u.add_update_list() = Item(901, kRingKey); }, {},
       {900, 901}},
      {"the skin taken off restores the row's model", [](KVNF::PCUpdate& u) { u.add_del_list(900); },
       {"PushChangeBaseModel(Characters/Players00/pc_humanM_0000/body)"}, {901}},
      {"a key list names an actor row", [](KVNF::PCUpdate& u) { u.add_key(kMonsterKey); },
       {"PushChangeBaseModel(Monster/wolf)"}, {901}},
      {"an unknown key changes nothing", [](KVNF::PCUpdate& u) { u.add_key(424242); }, {}, {901}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    presentation.calls.clear();
    KVNF::PCUpdate update;
    update.set_id(7);
    c.fill(update);
    Run(*self, PlayerUpdate(update));
    EXPECT_EQ(presentation.calls, c.model);
    std::vector<std::int64_t> worn;
    for (const auto& item : neighbour->PlayerData().PlayerEquipItem()) worn.push_back(item.id);
    EXPECT_EQ(worn, c.worn);
  }
}

TEST_F(ActorEventViews, ThePlayersWeaponChoosesItsSkillSlots) {
  KVNF::PCUpdate update;
  update.set_id(self->InstanceID());
  *update.add_add_list() = Item(910, kSwordKey);
  Run(*self, PlayerUpdate(update));
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(16)"});
  combat.calls.clear();
  KVNF::PCUpdate off;
  off.set_id(self->InstanceID());
  off.add_del_list(910);
  Run(*self, PlayerUpdate(off));
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(256)"});
  // A hit on the player without a weapon (its hit points only) keeps the
  // slots as they are.
  combat.calls.clear();
  KVNF::PCUpdate hit;
  hit.set_id(self->InstanceID());
  hit.add_hp_diff(-5);
  hit.add_hp(95);
  Run(*self, PlayerUpdate(hit));
  EXPECT_TRUE(combat.calls.empty()) << "a hit took the skill slots away";
  // Another player's weapon leaves the slots alone.
  combat.calls.clear();
  SpawnOther(7, kPlayerKey, kPlayerType, {1, 0, 0});
  update.set_id(7);
  Run(*self, PlayerUpdate(update));
  EXPECT_TRUE(combat.calls.empty());
}

TEST_F(ActorEventViews, APlayerUpdateReachesThePlateTheFocusEffectsAndTheAllianceBattle) {
  MirelActor* neighbour = SpawnOther(7, kPlayerKey, kPlayerType, {1, 0, 0});
  KVNF::PCUpdate update;
  update.set_id(7);
  update.add_groggy_time(5000);
  update.add_killer_aid(9);
  update.add_update_current_target_id(0);
  update.add_update_current_target_id(5);
  update.add_alliancebattle_status();
  update.mutable_update_display()->add_display_info()->set_context("guild master");
  presentation.calls.clear();  // the local player's capsule set-up set the plates' reach
  Run(*self, PlayerUpdate(update));
  EXPECT_EQ(presentation.calls, (std::vector<std::string>{"SetGroggy(7,5000,9,false)", "SetNickName(7)"}));
  EXPECT_EQ(combat.calls, std::vector<std::string>{"PlayTargetFocusEffect(5)"});
  EXPECT_EQ(combat.buffActors, std::vector<const MirelActor*>{neighbour});
  EXPECT_EQ(pvp.occupancyActors, std::vector<const MirelActor*>{neighbour});
  EXPECT_EQ(neighbour->PlayerData().DisplayInfo(), std::vector<std::string>{"guild master"});
}

TEST_F(ActorEventViews, AnActionMenuSendsThePlayerToTalkWithWhatTheMenuAsked) {
  MirelActor* npc = SpawnOther(50, kNpcKey, kNpcType, {2, 0, 0});
  EXPECT_EQ(npc->GetPickableObject().id, 50);
  EXPECT_EQ(npc->GetPickableObject().stringId, "g50");
  const auto menu = [](int type) {
    std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
    e->actorEventType = MirelActorEventType::ActiveNPCActionMenu;
    e->value = 50;
    auto m = std::make_shared<KVNF::ActionMenu>();
    m->set_type(type);
    m->set_quest_id("q_7");
    m->set_index(4);
    m->set_ability("craft");
    m->add_ability_values("a");
    m->add_ability_values("b");
    m->set_ability_seasontype(2);
    e->actionMenu = m;
    return e;
  };
  // Another actor's queue: nothing.
  Run(*monster, menu(1));
  EXPECT_TRUE(npc->GetPickableObject().runQuestId.empty());

  self->ActorTransform()->SetStatus(MirelActorTransform::STATUS_CUTSCENE);
  Run(*self, menu(1));
  const MirelPickableObject& pick = npc->GetPickableObject();
  EXPECT_EQ(pick.runQuestId, "q_7");
  EXPECT_EQ(self->ActorTransform()->Status(), MirelActorTransform::STATUS_DEFAULT);
  EXPECT_TRUE(presentation.Has("ResetModelObjectTransform()"));
  EXPECT_TRUE(self->ActorStateMachine().IsState(MirelActorStateType::MoveTarget));

  Run(*self, menu(3));
  EXPECT_TRUE(pick.runQuestId.empty());
  EXPECT_EQ(pick.ActionMenuAbility, "craft");
  EXPECT_EQ(pick.ActionMenuAbilityValues, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(pick.ActionMenuAbilitySeasonType, 2);
  Run(*self, menu(2));
  EXPECT_EQ(pick.ActionMenuIndex, 4);
  npc->Reset();
  EXPECT_EQ(npc->GetPickableObject().id, 0);
}

TEST_F(ActorEventViews, DeathCutScenesWaitForTheirPresentationAndEndItWhenTheyStop) {
  struct Case {
    const char* key;
    int seqKey;  // the presentation it waits for, 0 for none
    float showSec;
    bool played;  // played at once, without a presentation
  } cases[] = {
      {"dead2camp/dead_cam", EventSquanceType::SEQ_KEY_PLAYER_DEAD, 100.0f, false},
      {"boss_golem_dead", EventSquanceType::SEQ_KEY_NEXT_FLOOR, 0.0f, false},
      {"boss_dead", 0, 0.0f, true},  // not "boss_" + name + "_dead"
      {"story_00/intro", 0, 0.0f, true},
      {"../secret/dead_cam", 0, 0.0f, false},  // not a plain address: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    camera.calls.clear();
    camera.onStopped = nullptr;
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::CutScene);
    e->cutscene = c.key;
    e->target_cuid = "cap1";
    Run(*self, e);
    const std::string play = std::string("Play(") + c.key + ",cap1,3,INGAME,false)";
    const auto& queue = MirelEventSequanceManager::Entries();
    if (c.seqKey == 0) {
      EXPECT_TRUE(queue.empty());
      EXPECT_EQ(camera.calls, c.played ? std::vector<std::string>{play} : std::vector<std::string>{});
      EXPECT_FALSE(camera.onStopped);
      continue;
    }
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->SeqKey, c.seqKey);
    EXPECT_FLOAT_EQ(queue[0]->ShowSec, c.showSec);
    EXPECT_TRUE(camera.calls.empty());  // the cut scene waits for its turn
    MirelEventSequanceManager::ManualUpdate(0.0f);
    EXPECT_EQ(camera.calls, std::vector<std::string>{play});
    ASSERT_TRUE(camera.onStopped);
    EXPECT_EQ(queue.size(), 1u);
    camera.onStopped();  // the cut scene stopped: its presentation ends
    EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
  }
}

}  // namespace
