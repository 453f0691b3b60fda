/*
 * Checks the state the local player keeps between server messages and whom it tells when that
 * state changes: waiting entries, summon mode, attack and PK rules, options, servant powers,
 * portal areas, hops and the current capsule. Most tests spawn the player, feed it a record or a
 * call, and compare either its answers or the calls the doubles recorded. Setting up a capsule
 * reaches furthest, since its record decides the PK rule, town and sight and also drives the HUD,
 * dungeon trails, mini games and stream objects. The player slot and the waiting events are
 * static, so they outlive a single test object.
 */
#include "actor/MirelControlActor.h"

#include <gtest/gtest.h>

#include "util/MirelTimerEvent.h"

#include <string>
#include <vector>

#include "actor/testing/ActorTestFixture.h"
#include "core/MirelClock.h"
#include "net/connector/records/control.pb.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingConnector.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "core/MirelHelper.h"

namespace {

using namespace actortest;

// Both doubles are installed before a test body runs, so every spawn below already finds them.
class ControlActorTest : public ActorTest {
 protected:
  static KVNF::PCControlWaittingEntry Entry(const std::string& id, int type) {
    KVNF::PCControlWaittingEntry e;
    e.set_waitting_id(id);
    e.set_type(type);
    return e;
  }
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
  RecordingConnector connectorDouble_;
  ScopedFace<ConnectorFace> connectorDoubleFace{&connectorDouble_};
};

TEST_F(ControlActorTest, TheSlotAnswersSafelyWithoutAnActor) {
  // Before a spawn each query has a fallback: false, the id -1, an empty name and the sword as
  // weapon type. Callers can therefore ask without looking for a player first.
  MirelActor* actor = nullptr;
  EXPECT_FALSE(MirelControlActor::TryGet(actor));
  EXPECT_EQ(MirelControlActor::ControlActorId(), -1);
  EXPECT_EQ(MirelControlActor::GetNickName(), "");
  EXPECT_EQ(MirelControlActor::GetWeaponItemType(), MirelControlActor::kWeaponSword);
  MirelControlActor* self = SpawnSelf();
  EXPECT_TRUE(MirelControlActor::TryGet(actor));
  EXPECT_EQ(actor, self);
  // The player spawned by default has the id 1. Removing it must empty the slot too, or TryGet
  // would go on handing out an actor that is gone.
  MirelActorManager::RemoveActor(1, 0.0f, TemporaryActorType::None, 0);
  EXPECT_FALSE(MirelControlActor::TryGet(actor));
  EXPECT_EQ(MirelControlActor::ControlActorId(), -1);
}

TEST_F(ControlActorTest, WaitingEntriesRaiseAddUpdateAndDelete) {
  MirelControlActor* self = SpawnSelf();
  std::vector<std::string> heard;
  // The events are shared by every test: the listeners go with this one.
  const engine::EventToken add = MirelControlActor::EventWaittingEntryAdd().Add(
      [&](const KVNF::PCControlWaittingEntry& e) { heard.push_back("add " + e.waitting_id()); });
  const engine::EventToken update = MirelControlActor::EventWaittingEntryUpdate().Add(
      [&](const KVNF::PCControlWaittingEntry& e) { heard.push_back("update " + e.waitting_id()); });
  const engine::EventToken remove = MirelControlActor::EventWaittingEntryDelete().Add(
      [&](const KVNF::PCControlWaittingEntry& e, int reason) { heard.push_back("delete " + e.waitting_id() + " " + std::to_string(reason)); });
  // The first pass clears an empty list, which raises nothing, and adds a and b. The second finds
  // both, so its clearing raises a delete with reason 0 for each before they are added anew. That
  // accounts for the first six entries of the expected list.
  for (int pass = 0; pass < 2; ++pass) {
    self->ClearWaittingEntry();
    self->AddOrUpdateWaittingEntry(Entry("a", 1));
    self->AddOrUpdateWaittingEntry(Entry("b", 3));
  }
  // The id decides between add and update: b is known, so its type changes from 3 to 4 and the
  // lookup by type 4 finds it afterwards.
  self->AddOrUpdateWaittingEntry(Entry("b", 4));
  KVNF::PCControlDelWaittingEntry del;
  // An id that is not in the list raises nothing, which is why no "zz" shows up among the expected
  // entries. The same message is then reused for a real entry with a reason.
  del.set_waitting_id("zz");
  self->DeleteWaittingEntry(&del);
  del.set_waitting_id("a");
  del.set_cancel_reason_code(5);
  self->DeleteWaittingEntry(&del);
  const std::vector<std::string> expected = {"add a",      "add b", "delete a 0", "delete b 0", "add a",
                                             "add b",      "update b", "delete a 5"};
  EXPECT_EQ(heard, expected);
  ASSERT_NE(self->GetWaittingEntryByType(4), nullptr);
  EXPECT_EQ(self->GetWaittingEntryByType(4)->waitting_id(), "b");
  EXPECT_EQ(self->GetWaittingEntry("a"), nullptr);
  // The list has been compared by now, so whatever the clearing raises no longer counts. The
  // listeners refer to the local vector and have to be removed before it goes out of scope.
  MirelActorManager::Clear(true);
  MirelControlActor::EventWaittingEntryAdd().Remove(add);
  MirelControlActor::EventWaittingEntryUpdate().Remove(update);
  MirelControlActor::EventWaittingEntryDelete().Remove(remove);
}

TEST_F(ControlActorTest, TheSummonModeMessageComesOnlyOnAChange) {
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  MirelControlActor* self = SpawnSelf();
  hud.calls.clear();  // the portrait's calls of the spawn
  // Three calls give two messages: 2 is new, the second 2 changes nothing, and 1 is new again.
  self->SetSummonCommandMode(2, true);
  self->SetSummonCommandMode(2, true);
  self->SetSummonCommandMode(1, true);
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"OpenTopMessageByKey(sm_command_wait)", "OpenTopMessageByKey(sm_command_follow)"}));
}

TEST_F(ControlActorTest, AConfirmedSummonModeReachesTheOpenSkillHudOnce) {
  MirelControlActor* self = SpawnSelf();
  fieldCombat.skillHud = false;
  self->SetSummonCommandMode(1, false);  // no HUD yet: nothing to tell
  EXPECT_FALSE(fieldCombat.Has("SetSummonCommandSlot(1)"));
  fieldCombat.skillHud = true;
  // The step from 1 to 2 with the HUD open makes the one call. The different second argument of
  // the repeat does not count as a change of mode.
  self->SetSummonCommandMode(2, false);
  self->SetSummonCommandMode(2, true);  // unchanged: the button is not told again
  EXPECT_EQ(fieldCombat.Count("SetSummonCommandSlot(2)"), 1);
}

TEST_F(ControlActorTest, WhoMayBeAttackedDependsOnThePkRuleAndOwnership) {
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  MirelControlActor* self = SpawnSelf();
  MirelActor* player = SpawnOther(5, kPlayerKey, kPlayerType, {2, 0, 0});
  MirelActor* monster = SpawnOther(6, kMonsterKey, kMonsterType, {2, 0, 0});
  MirelActor* npc = SpawnOther(7, kNpcKey, kNpcType, {2, 0, 0});
  // The last argument is the owner's id. This summon and the second shadow belong to player 5, the
  // first shadow to the local player, whose id is 1.
  MirelActor* summoned = SpawnOther(8, kMonsterKey, kMonsterType, {2, 0, 0}, 5);
  MirelActor* myShadow = SpawnOther(9, kMonsterKey, kShadowType, {2, 0, 0}, 1);
  MirelActor* theirShadow = SpawnOther(10, kMonsterKey, kShadowType, {2, 0, 0}, 5);
  // The server state is part of the attack check, and a dead actor is refused whatever the PK
  // rule. Setting all six to Idle leaves kind, owner and rule as the only differences.
  for (MirelActor* a : {player, monster, npc, summoned, myShadow, theirShadow}) {
    a->PlayerData().SetServerActorState(ServerActorState::Idle);
  }
  self->SetCapsulePKType(MirelControlActor::PKType::Peace);
  EXPECT_FALSE(self->IsAttackAble(*player));
  EXPECT_TRUE(self->IsAttackAble(*monster));
  EXPECT_FALSE(self->IsAttackAble(*npc));
  EXPECT_FALSE(self->IsAttackAble(*summoned));  // a player's summon in peace
  EXPECT_TRUE(self->IsAttackAble(*myShadow));
  EXPECT_FALSE(self->IsAttackAble(*theirShadow));
  // A toggle area alone permits nothing while the player's own switch is still off.
  self->SetCapsulePKType(MirelControlActor::PKType::TogglePK);
  EXPECT_FALSE(self->IsAttackAble(*player));
  KVNF::PC pk = Record(1, kPlayerKey, kPlayerType);
  pk.set_pk(true);
  self->PlayerData().SetPlayerData(pk);
  // Set again after the new record, so the checks do not depend on the state that record leaves
  // behind.
  self->PlayerData().SetServerActorState(ServerActorState::Idle);
  // Only the attacker's switch is on here, and that is enough for IsAttackAble. IsPKStatusTarget
  // is stricter and also wants the target's switch on in a toggle area.
  EXPECT_TRUE(self->IsAttackAble(*player));
  EXPECT_TRUE(self->IsAttackAble(*summoned));
  parties.hasPartyManager = true;
  // Membership takes away the right to attack player 5, although rule and switch still allow it.
  parties.partyMembers.insert(5);
  EXPECT_FALSE(self->IsAttackAble(*player));
  EXPECT_FALSE(self->IsAttackAble(*self));
}

TEST_F(ControlActorTest, ReachIgnoresSmallHeightDifferences) {
  MirelControlActor* self = SpawnSelf();
  // Both monsters stand 3.5 away on the ground. A height of 9 is ignored, so the distance is 3.5;
  // a height of 11 counts, and the square root of 12.25 + 121 gives about 11.5. The distance is
  // filled in even when the answer is false.
  MirelActor* low = SpawnOther(5, kMonsterKey, kMonsterType, {3.5f, 9, 0});
  MirelActor* high = SpawnOther(6, kMonsterKey, kMonsterType, {3.5f, 11, 0});
  float dist = 0.0f;
  EXPECT_TRUE(self->IsCheckRangeDetect(*low, dist));
  EXPECT_FLOAT_EQ(dist, 3.5f);
  EXPECT_FALSE(self->IsCheckRangeDetect(*high, dist));
  EXPECT_GT(dist, 11.0f);
}

TEST_F(ControlActorTest, DisassemblyOptionsAreRangeChecked) {
  MirelControlActorOption options;
  // With no list received yet the answer is false, not a failed lookup.
  EXPECT_FALSE(options.IsInDisassembleOption(3, 4));
  google::protobuf::RepeatedPtrField<KVNF::Param> list;
  auto add = [&](int id, int value) {
    KVNF::Param* p = list.Add();
    p->set_id(id);
    p->set_value(value);
  };
  add(3, 5);
  add(103, 1);
  add(201, 1);
  options.UpdateOptionList(MirelControlActorOption::OptionType::DisassembleSetting, list);
  // The value stored for id 3 is an upper limit: 4 lies within 5, while 6 does not.
  EXPECT_TRUE(options.IsInDisassembleOption(3, 4));
  EXPECT_FALSE(options.IsInDisassembleOption(3, 6));
  // Neither 11 nor -2 is among the ids received. Both must be refused, the negative one even for
  // the lowest value asked here, 0.
  EXPECT_FALSE(options.IsInDisassembleOption(11, 1));
  EXPECT_FALSE(options.IsInDisassembleOption(-2, 0));
  EXPECT_TRUE(options.IsInExcludeTradeableItemOption());
  EXPECT_FALSE(options.IsInExcludeCollectibleItemOption());
  ASSERT_NE(options.GetOption(MirelControlActorOption::OptionType::DisassembleSetting, 3), nullptr);
  // A type that never got a list answers null, so callers have to tell that apart from an empty
  // list.
  EXPECT_EQ(options.GetOptionList(MirelControlActorOption::OptionType::AutoPotion), nullptr);
}

TEST_F(ControlActorTest, EachOptionAnswerReachesItsOwnListenerOnce) {
  MirelControlActorOption options;
  std::vector<std::string> heard;
  options.SendOptionChange(1, {}, {}, [&](bool ok) { heard.push_back(std::string("first ") + (ok ? "ok" : "refused")); });
  options.SendOptionChange(2, {}, {}, [&](bool ok) { heard.push_back(std::string("second ") + (ok ? "ok" : "refused")); });
  EXPECT_EQ(options.PendingChanges(), 2u);
  google::protobuf::RepeatedPtrField<KVNF::Param> none;
  // The contexts are the client clock's unique numbers, in order.
  const std::int64_t next = MirelHelper::GetGenerateContext();
  // If the number drawn above is 103, the second request holds 102 and the first 101. The answers
  // come in reverse order to prove that they are matched by context and not by arrival. This
  // arithmetic holds only while nothing else draws a context in between. The code 3 reads as
  // refused and 0 as ok.
  options.OnOptionChangeAnswer(2, none, next - 1, 3);
  options.OnOptionChangeAnswer(1, none, next - 2, 0);
  // The same answer a second time finds no pending change, so the listener is not called again.
  options.OnOptionChangeAnswer(1, none, next - 2, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"second refused", "first ok"}));
  EXPECT_NE(options.GetOptionList(1), nullptr);
  // Type 2 has a list as well, although its change was refused.
  EXPECT_NE(options.GetOptionList(2), nullptr);
  EXPECT_EQ(options.PendingChanges(), 0u);
}

TEST_F(ControlActorTest, ServantBattlePowersMergeByKey) {
  MirelActorBattlePowerData power;
  int servantCalls = 0;
  power.OnServantChangeBattlePower.Add([&](std::int64_t, std::int64_t, int) { ++servantCalls; });
  google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower> list;
  auto* a = list.Add();
  a->set_actor_key(1);
  a->set_battle_power(100);
  a->set_update_type(1);
  auto* b = list.Add();
  b->set_actor_key(2);
  b->set_battle_power(50);
  b->set_update_type(2);
  list.Add()->set_battle_power(999);  // key 0: ignored
  power.SetServantBattlePowerData(list);
  // The total is the 100 of key 1 alone: neither the 50 of key 2, whose update type is 2, nor the
  // 999 without a key goes into it.
  EXPECT_EQ(power.ServantBattlePowerValue(), 100);
  EXPECT_EQ(servantCalls, 2);
  // The pointer is still good after the later additions, because a RepeatedPtrField does not move
  // its elements when it grows. Power and key stay as they were, so the new type 0 must neither
  // replace the stored 1 nor raise the event.
  a->set_update_type(0);
  a->set_diff(5);
  power.SetServantBattlePowerData(list);
  EXPECT_EQ(power.Servants().at(1).update_type, 1);
  EXPECT_EQ(servantCalls, 2);  // unchanged powers tell nobody
}

TEST_F(ControlActorTest, PortalAreasReleaseThePlayerOnceItLeftThemAll) {
  MirelControlActor* self = SpawnSelf({0, 0, 0});
  MirelActorPortalOuted& portals = self->PortalOuted();
  // The two circles, centred 3 apart with a radius of 2 each, overlap. The player starts on the
  // centre of the first and is held at once.
  portals.SetPortals({{{0, 0, 0}, 2.0f, false}, {{3, 0, 0}, 2.0f, false}});
  portals.ManualUpdate();
  EXPECT_FALSE(portals.IsCan());
  self->ActorTransform()->SetPosition({6, 50, 0}, 0, true);  // out of the first at any height, in the second
  portals.ManualUpdate();
  EXPECT_FALSE(portals.IsCan());
  // This is 20 from the first centre and 23 from the second, far beyond both radii, so nothing
  // holds the player any longer.
  self->ActorTransform()->SetPosition({-20, 0, 0}, 0, true);
  portals.ManualUpdate();
  EXPECT_TRUE(portals.IsCan());
  portals.ReCalculate();  // re-armed where the player stands: out of both
  EXPECT_TRUE(portals.IsCan());
}

// The capsule is set up before the spawn puts the player where it arrives:
// in the portal it came through, which holds it until it walks out.
TEST_F(ControlActorTest, ThePortalItArrivesInHoldsThePlayerUntilItWalksOut) {
  // The areas have to be in the world before the spawn, because the spawn itself sets up the
  // capsule and takes them over.
  world.portalAreas[kCapsule] = {{{2, 0, 5}, 1.0f}};
  MirelControlActor* self = SpawnSelf({2, 0, 5});
  MirelActorPortalOuted& portals = self->PortalOuted();
  ASSERT_EQ(portals.Areas().size(), 1u);
  portals.ManualUpdate();
  EXPECT_FALSE(portals.IsCan());
  // The step leads 8 units from the centre of an area with radius 1. Until then the player counts
  // as just arrived and may not pass.
  self->ActorTransform()->SetPosition({10, 0, 5}, 0, true);
  portals.ManualUpdate();
  EXPECT_TRUE(portals.IsCan());
}

TEST_F(ControlActorTest, AHopNeedsAMoveOrIdleStateAndEightyPercentOfTheLastOne) {
  MirelControlActor* self = SpawnSelf();
  MirelActorHopping& hop = self->Hopping();
  EXPECT_FALSE(hop.DoHopping());  // no state yet
  std::vector<std::unique_ptr<MirelState>> states;
  states.push_back(std::make_unique<MirelState>(MirelActorStateType::Idle));
  states.push_back(std::make_unique<MirelState>(MirelActorStateType::Attack));
  self->ActorStateMachine().CreateState(std::move(states));
  // Idle is one of the states that allow a hop; without this step the state machine would have
  // states but no hop could start.
  self->DoIdle(IdleStatePlayType::None, false);
  self->Model().SetAnimationLength("hopping_run", 1.0f);
  MirelClock::SetRealtimeSinceStartup(10.0f);
  ASSERT_TRUE(hop.DoHopping());
  EXPECT_FLOAT_EQ(self->Model().LayerWeight(MirelActorHopping::kLayer), 1.0f);
  MirelClock::SetRealtimeSinceStartup(10.5f);
  EXPECT_FALSE(hop.DoHopping());
  // The animation lasts 1.0 s, so the next hop is allowed after 80 percent of it, 0.8 s after the
  // start at 10.0. The try at 10.5 comes too early, the one at 10.85 passes.
  MirelClock::SetRealtimeSinceStartup(10.85f);
  EXPECT_TRUE(hop.DoHopping());
  self->ChangeActorState(MirelActorStateType::Attack, {}, {});
  // A hop that is still active when an attack begins is cut: it ends and its layer drops from 1 to
  // 0. The order matters, since the check is given the state that has just been entered.
  MirelActorHopping::CheckStop(*self, self->ActorStateMachine().CurrentState());
  EXPECT_FALSE(hop.IsActive());
  EXPECT_FLOAT_EQ(self->Model().LayerWeight(MirelActorHopping::kLayer), 0.0f);
}

TEST_F(ControlActorTest, AHopEndsWhenItsTimerRunsOutAndTheLayerKeepsItsWeight) {
  MirelControlActor* self = SpawnSelf();
  MirelActorHopping& hop = self->Hopping();
  std::vector<std::unique_ptr<MirelState>> states;
  states.push_back(std::make_unique<MirelState>(MirelActorStateType::Idle));
  states.push_back(std::make_unique<MirelState>(MirelActorStateType::Attack));
  self->ActorStateMachine().CreateState(std::move(states));
  self->DoIdle(IdleStatePlayType::None, false);
  self->Model().SetAnimationLength("hopping_run", 1.0f);
  // Both clocks start at 10. The hop notes its start by one of them, while its timer runs out when
  // only core.realtime moves on.
  core.realtime = 10.0f;
  MirelClock::SetRealtimeSinceStartup(core.realtime);
  ASSERT_TRUE(hop.DoHopping());
  // With a length of 1.0 the timer ends at 11.0, so the hop is still active at 10.9 and over at
  // 11.1.
  core.realtime = 10.9f;
  MirelTimerEvent::Update();
  EXPECT_TRUE(hop.IsActive());
  core.realtime = 11.1f;
  MirelTimerEvent::Update();
  EXPECT_FALSE(hop.IsActive());
  // The finished hop no longer cuts the layer when an attack starts.
  self->ChangeActorState(MirelActorStateType::Attack, {}, {});
  MirelActorHopping::CheckStop(*self, self->ActorStateMachine().CurrentState());
  EXPECT_FLOAT_EQ(self->Model().LayerWeight(MirelActorHopping::kLayer), 1.0f);
}

TEST_F(ControlActorTest, ACapsuleWithoutPortalAreasNeverLetsThePlayerThrough) {
  MirelControlActor* self = SpawnSelf({0, 0, 0});
  MirelActorPortalOuted& portals = self->PortalOuted();
  // Having no areas must not count as having left them all. A plain check that every area has been
  // left would be true for an empty list, so this case needs its own rule, and arming again does
  // not change the answer.
  portals.SetPortals({});
  portals.ManualUpdate();
  EXPECT_FALSE(portals.IsCan());
  portals.ReCalculate();
  EXPECT_FALSE(portals.IsCan());
}

TEST_F(ControlActorTest, TheCapsuleBringsItsPkRuleTownAndSight) {
  using PK = MirelControlActor::PKType;
  // The records differ in three places. The first number is the PK rule, a 2 in the second makes a
  // town, and a 1 in the fourth is the distance mode, which gives the sight of 9999 where 0 gives
  // 10. Both must be stored before the spawn, which already reads the one for kCapsule.
  world.capsuleRecords["cap2"] = {PK::TogglePK, 2, 0, 0, {}, {}, {}, {}};
  world.capsuleRecords[kCapsule] = {PK::FreePK, 0, 0, 1, {}, {}, {}, {}};
  MirelControlActor* self = SpawnSelf();
  EXPECT_EQ(self->CapsulePKType(), PK::FreePK);
  EXPECT_FALSE(self->IsTown());
  EXPECT_FLOAT_EQ(self->BattleSight(), 9999.0f) << "a distance mode puts every actor in sight";
  self->SetupCurrentCapsule("cap2");
  EXPECT_EQ(self->CapsulePKType(), PK::TogglePK);
  EXPECT_TRUE(self->IsTown());
  EXPECT_FLOAT_EQ(self->BattleSight(), 10.0f);
  self->SetupCurrentCapsule("nowhere");  // not in the table: the capsule stays
  EXPECT_EQ(self->CapsulePKType(), PK::TogglePK);
}

// The local player placed in a capsule, with the faces its kind reaches.
class CapsuleSetupTest : public ControlActorTest {
 protected:
  // Stores the capsule under its kind, forgets earlier calls and then sets it up, so that the
  // checks see this one set-up alone. The world map double is not cleared here. A test that checks
  // calls on a further double has to add it to the list.
  void Place(const std::string& cuid, CapsuleExType type) {
    world.capsuleRecords[cuid] = {0, 0, static_cast<int>(type), 0, {}, {}, {}, {}};
    world.capsuleTable.insert(cuid);
    for (RecordingDouble* d : std::initializer_list<RecordingDouble*>{&world, &hud, &dungeons, &combat, &miniGames,
                                                                      &fieldPresentation}) {
      d->calls.clear();
    }
    self->SetupCurrentCapsule(cuid);
  }
  // The reach the last set-up left the plates.
  std::string Reach() const {
    std::string last;
    for (const std::string& c : fieldPresentation.calls) {
      // Each match overwrites the one before, so the last call wins; without a call the result is
      // empty.
      if (c.starts_with("SetTopInfoViewDistance")) last = c;
    }
    return last;
  }
  // The spawn already runs a set-up for cap1. Its calls are still recorded when a test starts,
  // until Place clears them.
  void SetUp() override {
    ControlActorTest::SetUp();
    self = SpawnSelf();
  }
  MirelControlActor* self = nullptr;
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
};

TEST_F(CapsuleSetupTest, TheCapsuleKindSetsTheBossRoomTheTrailsThePlatesReachAndTheCasinoMode) {
  struct Case {
    CapsuleExType type;
    std::vector<std::string> bossRoom;
    std::vector<std::string> trails;
    const char* reach;
    bool casino;
  };
  const std::string off = "SetEnterBossRoom(false)", on = "SetEnterBossRoom(true)";
  const std::string init = "InitBossClearTrail()", cleanup = "CleanupBossClearTrail()";
  // Every kind cleans up the trail first. Waiting and boss rooms then prepare a new one, normal
  // and PvP capsules clean up once more, and the casino stops after the first call and leaves the
  // boss room flag alone. The lists are compared whole, so a missing call, an extra one or a
  // changed order fails.
  const std::vector<Case> cases = {
      {CapsuleExType::NORMAL, {off}, {cleanup, cleanup}, "SetTopInfoViewDistance(20)", false},
      {CapsuleExType::WAITING, {off}, {cleanup, init}, "SetTopInfoViewDistance(20)", false},
      {CapsuleExType::BOSS, {on}, {cleanup, init}, "SetTopInfoViewDistance(50)", false},
      {CapsuleExType::ORDEAL_BOSS, {on}, {cleanup, init}, "SetTopInfoViewDistance(50)", false},
      {CapsuleExType::CASINO, {}, {cleanup}, "SetTopInfoViewDistance(20)", true},
      {CapsuleExType::PVP, {off}, {cleanup, cleanup}, "SetTopInfoViewDistance(20)", false},
  };
  // The HUD has to be open, because a closed one is not told its show mode and the combat check
  // below would find no call.
  combat.skillHud = true;
  for (const Case& c : cases) {
    const int type = static_cast<int>(c.type);
    Place("cap2", c.type);
    std::vector<std::string> bossRoom;
    for (const std::string& call : hud.calls) {
      if (call.starts_with("SetEnterBossRoom")) bossRoom.push_back(call);
    }
    EXPECT_EQ(bossRoom, c.bossRoom) << type;
    EXPECT_EQ(dungeons.calls, c.trails) << type;
    EXPECT_EQ(Reach(), c.reach) << type;
    // fmt writes the bool as true or false, which matches the recorded text. The comparison covers
    // all combat calls, so the set-up may make no other.
    EXPECT_EQ(combat.calls, std::vector<std::string>{fmt::format("SetSkillHudShowMode(1,{})", c.casino)}) << type;
    // The chips are cleared in every kind but the casino, where they are in use.
    EXPECT_EQ(miniGames.Count("ClearMiniGameChips"), c.casino ? 0 : 1) << type;
    EXPECT_TRUE(world.Has("EnableBlendObjects(cap2)")) << type;
  }
}

TEST_F(CapsuleSetupTest, ABossCapsuleWidensThePlatesReachUntilTheNextNormalOne) {
  Place("boss", CapsuleExType::BOSS);
  EXPECT_EQ(Reach(), "SetTopInfoViewDistance(50)");
  // The reach is written on every set-up and not just for a boss, which is what brings 50 back to
  // 20 here.
  Place("cap2", CapsuleExType::NORMAL);
  EXPECT_EQ(Reach(), "SetTopInfoViewDistance(20)");
}

TEST_F(CapsuleSetupTest, TheMinimapShowsUnlessTheWorldMapViewsTheCapsuleAsTypeOne) {
  Place("cap2", CapsuleExType::NORMAL);
  EXPECT_TRUE(hud.Has("ShowMinimapNpcTarget(true)"));
  // The view type is read again on each set-up, so placing the player in the same capsule is
  // enough to switch the minimap targets off.
  worldMap.mapViewType = 1;
  Place("cap2", CapsuleExType::NORMAL);
  EXPECT_TRUE(hud.Has("ShowMinimapNpcTarget(false)"));
  // A closed skill HUD takes no casino flag.
  EXPECT_EQ(combat.Count("SetSkillHudShowMode"), 0);
}

TEST_F(CapsuleSetupTest, AnotherCapsuleSwapsTheStreamObjectsAndTheSameOneKeepsThem) {
  Place("cap2", CapsuleExType::NORMAL);
  // The counts are asserted first, so that the comparison of positions below is about calls that
  // exist. The old capsule's objects have to go before the new ones are registered.
  ASSERT_EQ(world.Count("UnRegistStreamDeferredLoad"), 1);
  ASSERT_EQ(world.Count("RegistStreamDeferredLoad"), 1);
  EXPECT_LT(world.Index("UnRegistStreamDeferredLoad(cap1)"), world.Index("RegistStreamDeferredLoad(cap2)"));
  Place("cap2", CapsuleExType::NORMAL);
  EXPECT_EQ(world.Count("RegistStreamDeferredLoad"), 0);
  EXPECT_EQ(world.Count("UnRegistStreamDeferredLoad"), 0);
  // Staying in the capsule spares the stream objects but still enables the blend objects, so the
  // set-up is not skipped as a whole.
  EXPECT_TRUE(world.Has("EnableBlendObjects(cap2)"));
  // A capsule the table does not hold changes nothing.
  for (RecordingDouble* d : std::initializer_list<RecordingDouble*>{&world, &hud, &dungeons}) d->calls.clear();
  self->SetupCurrentCapsule("nowhere");
  EXPECT_EQ(world.Count("RegistStreamDeferredLoad") + world.Count("UnRegistStreamDeferredLoad") +
                world.Count("EnableBlendObjects"),
            0);
  EXPECT_TRUE(hud.calls.empty());
  EXPECT_TRUE(dungeons.calls.empty());
}

TEST_F(CapsuleSetupTest, TheFirstCapsuleOnlyRegisters) {
  // The spawn placed the player in cap1 from no capsule.
  MirelActorManager::Clear(true);
  world.calls.clear();
  // The pointer is assigned anew because the first player went with the clearing. This spawn comes
  // from no capsule, so there is nothing to unregister.
  self = SpawnSelf();
  EXPECT_TRUE(world.Has("RegistStreamDeferredLoad(cap1)"));
  EXPECT_EQ(world.Count("UnRegistStreamDeferredLoad"), 0);
}

TEST_F(ControlActorTest, TheCapsuleUidTellsTowerAndFieldAreas) {
  struct Case {
    const char* cuid;
    bool tower, field;
  };
  // Prefix and letter have to agree: ttower with _d_ is a tower and ttower with _f_ a field area.
  // The last row carries _d_ without the prefix and must be neither.
  const std::vector<Case> cases = {
      {"ttower_d_101_3", true, false}, {"ttower_f_101_2", false, true}, {"cap1", false, false}, {"town_d_1", false, false}};
  MirelControlActor* self = SpawnSelf();
  for (const Case& c : cases) {
    // The uid has to be in the table, since an unknown capsule leaves the current one in place and
    // the row would test the one before it.
    world.capsuleTable.insert(c.cuid);
    self->SetupCurrentCapsule(c.cuid);
    EXPECT_EQ(self->IsTowerArea(), c.tower) << c.cuid;
    EXPECT_EQ(self->IsFieldArea(), c.field) << c.cuid;
  }
}

TEST_F(ControlActorTest, PkStatusFollowsTheSwitchInToggleAreasAndIsForcedElsewhere) {
  using PK = MirelControlActor::PKType;
  struct Case {
    int pkType;
    bool pkSwitch;
    bool status;
  };
  // The switch is set against the expected result where it must not matter: Peace and
  // onlyBattlegroup stay false with it on, and the free, guild and waiting room rules are true
  // with it off. Only the toggle rules follow it.
  const std::vector<Case> cases = {
      {PK::Peace, true, false},          {PK::TogglePK, false, false},        {PK::TogglePK, true, true},
      {PK::DementionTogglePK, true, true}, {PK::AllianceTogglePK, false, false}, {PK::FreePK, false, true},
      {PK::GuildPK, false, true},        {PK::WaitingRoom, false, true},      {PK::DementionFreePK, false, true},
      {PK::AllianceFreePK, false, true}, {PK::onlyBattlegroup, true, false},
  };
  EXPECT_FALSE(ActorsFace::Get().IsControlActorPKStatus()) << "no local player";
  MirelControlActor* self = SpawnSelf();
  for (const Case& c : cases) {
    KVNF::PC pc = Record(1, kPlayerKey, kPlayerType);
    pc.set_pk(c.pkSwitch);
    self->PlayerData().SetPlayerData(pc);
    self->SetCapsulePKType(c.pkType);
    EXPECT_EQ(self->IsPKStatus(), c.status) << c.pkType << " " << c.pkSwitch;
    // The same question asked through ActorsFace, which other code uses without holding the
    // player, has to give the same answer.
    EXPECT_EQ(ActorsFace::Get().IsControlActorPKStatus(), c.status) << c.pkType;
  }
}

TEST_F(ControlActorTest, APkTargetIsInPkStatusAndAttackable) {
  using PK = MirelControlActor::PKType;
  MirelControlActor* self = SpawnSelf();
  KVNF::PC mine = Record(1, kPlayerKey, kPlayerType);
  mine.set_pk(true);
  self->PlayerData().SetPlayerData(mine);
  MirelActor* other = SpawnOther(5, kPlayerKey, kPlayerType, {2, 0, 0});
  other->PlayerData().SetServerActorState(ServerActorState::Idle);
  self->SetCapsulePKType(PK::TogglePK);
  // The local player's switch is on, yet the target's own switch has to be on as well before it
  // counts in a toggle area.
  EXPECT_FALSE(self->IsPKStatusTarget(*other)) << "its switch is off";
  KVNF::PC theirs = Record(5, kPlayerKey, kPlayerType);
  theirs.set_pk(true);
  other->PlayerData().SetPlayerData(theirs);
  other->PlayerData().SetServerActorState(ServerActorState::Idle);
  EXPECT_TRUE(self->IsPKStatusTarget(*other));
  // Both switches are on at this point, and the peace rule still overrules them.
  self->SetCapsulePKType(PK::Peace);
  EXPECT_FALSE(self->IsPKStatusTarget(*other));
  self->SetCapsulePKType(PK::FreePK);
  EXPECT_TRUE(self->IsPKStatusTarget(*other));
  // The area is still FreePK, so the refusal comes from the dead state alone: being in PK status
  // is not enough, the target must also be attackable.
  other->PlayerData().SetServerActorState(ServerActorState::Dead);
  EXPECT_FALSE(self->IsPKStatusTarget(*other)) << "the dead cannot be attacked";
}

}  // namespace
