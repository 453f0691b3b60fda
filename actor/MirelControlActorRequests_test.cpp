/*
 * Drives a spawned local player through taps, rescues, skills and walks to targets, then reads
 * which commands reached the connector double and which calls the HUD, combat, camera and platform
 * doubles recorded. A free ground tap sends Move and starts walking at once, while a busy or
 * blocked one sends ReserveMove and walks only after an answer with the same context has been fed
 * in and has fallen due. Tests choose between these routes through the server action state, the
 * control flags or the d-pad before they act. A derived fixture swaps in a path with a marked link
 * to follow the walk into its hop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/MirelActorTargetChange.h"
#include "actor/MirelActors.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/state/MirelActorCutNaviMoveState.h"
#include "actor/state/MirelActorStates.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "net/connector/records/control.pb.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "ui/framework/UIViewState.h"

namespace {

using namespace actortest;
using Type = MirelActorEventType;

class ControlActorRequests : public ActorTest {
 protected:
  // The doubles are members, so they are already installed when the spawn runs here. The value
  // 5005 of row 40 comes back as the command value of the help request, and the text with {0}
  // becomes its wait message. Walks start from the spawn point (1, 0, 1).
  void SetUp() override {
    ActorTest::SetUp();
    self = SpawnSelf({1, 0, 1});
    rows.values[40] = 5005;
    strings.texts["ingameUI_remain_resuce_skilk_time"] = "wait {0} s";
    platform.hasAudioManager = true;
  }

  std::vector<const KVNF::Command*> Actions() const { return connector.SentCommands(); }

  // Changes only the action the server reports. The player's own state machine is left alone,
  // which is why a reserved move sent after this still carries the value -1.
  void Busy() { self->PlayerData().ServerActorStateActionValue = ServerActorStateAction::AttackUse; }

  MirelControlActor* self = nullptr;
  // Each double stands before the ScopedFace that takes its address. Members are built in this
  // order and destroyed in reverse, so no face outlives its double; keep the pairs in order when
  // adding one.
  MirelActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
};

TEST_F(ControlActorRequests, AGroundTapWhileFreeWalksAheadAndSendsTheMove) {
  int aheadMoves = 0;
  self->OnMoveAheadEvent.Add([&] { ++aheadMoves; });
  self->DoMoveHitPoint({6, 0, 1});
  const std::vector<const KVNF::Command*> sent = Actions();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->id(), static_cast<int>(Type::Move));
  EXPECT_NE(sent[0]->context(), 0);
  EXPECT_FLOAT_EQ(sent[0]->target_pos2().x(), 6.0f);
  EXPECT_EQ(aheadMoves, 1);
  ASSERT_EQ(self->LastWayPoints().size(), 2u);
  // The walk ahead is the active move: the server's echo of it is refused.
  const MirelActorEvent* active = self->ActorEventWork().GetActiveEvent(static_cast<int>(Type::Move));
  EXPECT_EQ(active->context, sent[0]->context());
  EXPECT_TRUE(active->bUserEvent == false);
}

// The mesh marks the start of a navigation link on its path; both the tap
// walk and the d-pad walk carry the mark to the walk, which hands over to
// the cut-scene hop at the marked point.
class ControlActorWalks : public ControlActorRequests {
 protected:
  void SetUp() override {
    ControlActorRequests::SetUp();
    world.naviPath = kPath;
    self->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
  }
  // The walk reaches the marked point and hops from there to the next one.
  void ExpectTheHopFromTheMark() {
    // Frames run one at a time so that the position is read in the very frame of the hand-over.
    // The cap of 90 turns a walk that never hops into a failed assertion instead of an endless
    // loop. The tolerance of 0.15 is there because a frame's step need not end exactly on x = 4.
    for (int i = 0; i < 90 && !self->ActorStateMachine().IsState(MirelActorStateType::CutNaviMove); ++i) Frame();
    ASSERT_TRUE(self->ActorStateMachine().IsState(MirelActorStateType::CutNaviMove));
    EXPECT_NEAR(self->Position().x, 4.0f, 0.15f);
    // The cast holds only because the assertion above has already left this helper for every other
    // state. That assertion does not leave the calling test, so the helper belongs at a test's
    // end.
    auto* hop = static_cast<MirelActorCutNaviMoveState*>(self->ActorStateMachine().CurrentState());
    EXPECT_EQ(hop->TargetPos(), engine::Vector3(5, 0, 1));
  }
  // The second number of a point is its mark: the 1 at (4, 0, 1) starts the hop, and the next
  // point, (5, 0, 1), is where it lands.
  const std::vector<PathGuiderData> kPath = {{{3, 0, 1}, 0}, {{4, 0, 1}, 1}, {{5, 0, 1}, 0}, {{6, 0, 1}, 0}};
  MirelActorStates states;  // the actor's walk and hop states
};

TEST_F(ControlActorWalks, ATappedWalkAcrossANavigationLinkHopsFromTheMarkedPoint) {
  self->DoMoveHitPoint({6, 0, 1});
  ASSERT_EQ(self->LastWayPoints().size(), kPath.size());
  EXPECT_EQ(self->LastWayPoints()[1].ext, 1);
  ExpectTheHopFromTheMark();
}

TEST_F(ControlActorWalks, ADpadWalkAcrossANavigationLinkHopsFromTheMarkedPoint) {
  // The path is handed over directly, so this walk gets its mark without passing through
  // DoMoveHitPoint.
  actors.UpdateDPadMove(self->InstanceID(), kPath, 5.0f);
  ExpectTheHopFromTheMark();
}

TEST_F(ControlActorRequests, AGroundTapWhileAttackingReservesTheMoveUntilTheAnswer) {
  Busy();
  int aheadMoves = 0;
  self->OnMoveAheadEvent.Add([&] { ++aheadMoves; });
  self->DoMoveHitPoint({6, 0, 1});
  std::vector<const KVNF::Command*> sent = Actions();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->id(), static_cast<int>(Type::ReserveMove));
  EXPECT_EQ(sent[0]->value(), -1);  // no attack or skill state runs a command
  EXPECT_EQ(aheadMoves, 0);
  const std::int64_t context = sent[0]->context();
  // The context is the only link between the request and its answer, so the answer built below has
  // to carry the same number.
  EXPECT_EQ(self->ActorEventWork().ReserveContext(), context);
  // The server's answer falls due after its delay and starts the walk.
  std::shared_ptr<MirelActorEvent> answer = MirelActorEvent::Pop();
  answer->actorEventType = Type::ReserveMove;
  answer->value = 300;
  answer->context = context;
  self->ActorEventWork().AddActorEvent(answer, true);
  Frame(15);
  EXPECT_EQ(aheadMoves, 1);
  // The calls are not cleared between the tap and the answer, so these two checks prove that
  // combat was told, not at which of the two steps.
  EXPECT_TRUE(combat.Has("ResetSkillSlotReserveServerStatus()"));
  EXPECT_TRUE(combat.Has("StopSkillControlState()"));
}

// The player is not busy here, so the flag alone picks the reserve way. Unlike a free tap without
// a path, the blocked one leaves the cursor showing.
TEST_F(ControlActorRequests, ABlockedMoveGoesTheReserveWayAndWithoutAPathSendsNothing) {
  KVNF::PCControlFlag flag;
  flag.set_block_move(true);
  self->SetControlFlag(flag);
  world.noPath = true;
  self->DoMoveHitPoint({6, 0, 1});
  EXPECT_TRUE(Actions().empty());
  EXPECT_FALSE(camera.Has("HideMoveCursor()"));
  world.noPath = false;
  self->DoMoveHitPoint({6, 0, 1});
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->id(), static_cast<int>(Type::ReserveMove));
}

// The server's skill block switches every skill slot, and only when the
// play scene has its skill slot manager.
TEST_F(ControlActorRequests, TheSkillBlockDisablesEverySkillSlotAndItsEndEnablesThemAgain) {
  KVNF::PCControlFlag flag;
  flag.set_block_skill(true);
  self->SetControlFlag(flag);
  EXPECT_FALSE(combat.Has("DisableAllSlot()")) << "no slot manager, nothing to switch";
  combat.skillSlotManager = true;
  // The very same flag is sent again, so an unchanged value must not keep the slots from being
  // switched once the manager is there.
  self->SetControlFlag(flag);
  EXPECT_TRUE(self->ControlFlag().block_skill);
  EXPECT_EQ(combat.Count("DisableAllSlot"), 1);
  EXPECT_FALSE(combat.Has("EnableAllSlot()"));
  flag.set_block_skill(false);
  // Another block arrives in the same message to show that only the skill flag decides about the
  // slots.
  flag.set_block_move(true);
  self->SetControlFlag(flag);
  EXPECT_EQ(combat.Count("EnableAllSlot"), 1);
  EXPECT_EQ(combat.Count("DisableAllSlot"), 1);
}

TEST_F(ControlActorRequests, AFreeTapWithoutAPathOnlyHidesTheCursor) {
  world.noPath = true;
  self->DoMoveHitPoint({6, 0, 1});
  EXPECT_TRUE(Actions().empty());
  EXPECT_TRUE(camera.Has("HideMoveCursor()"));
}

TEST_F(ControlActorRequests, TheHelpRequestSendsContextOneAndWaitsTenSeconds) {
  self->DoRescue(*self);
  ASSERT_EQ(Actions().size(), 1u);
  const KVNF::Command& help = *Actions()[0];
  EXPECT_EQ(help.id(), static_cast<int>(Type::Skill));
  EXPECT_EQ(help.context(), 1);
  EXPECT_EQ(help.value(), 5005);
  EXPECT_EQ(help.target_id(), self->InstanceID());
  // Four of the ten seconds pass, so the second request is refused and the message names the rest:
  // 10 - 4 = 6, put into the text of the set-up as "wait 6 s".
  MirelClock::SetRealtimeSinceStartup(MirelClock::RealtimeSinceStartup() + 4.0f);
  self->DoRescue(*self);
  EXPECT_EQ(Actions().size(), 1u);
  EXPECT_TRUE(hud.Has("OpenTopMessage(wait 6 s,3,100)"));
}

// One row of the rescue table. The slot is what combat hands out as the revive slot, blocked goes
// into the move flag, and the name is printed when a check fails.
struct RescueCase {
  const char* name;
  std::optional<MirelControlSkillSlot> slot;
  bool blocked;
  const char* message;  // none: the player walks to the target
};

TEST_F(ControlActorRequests, RescuingAnotherActorByTheReviveSlot) {
  MirelActor* fallen = SpawnOther(9, kPlayerKey, kPlayerType, {3, 0, 0});
  ASSERT_NE(fallen, nullptr);
  // The three refused rows each differ from the walking one in a single thing: the first slot
  // number is 2 instead of 0, the second is 0 instead of 1, or the move is blocked. A new row
  // should keep to that, so that its message has one cause.
  const RescueCase cases[] = {
      {"the slot is disabled", MirelControlSkillSlot{2, 1, 3, 0}, false, "UI_Roguelike_config_00"},
      {"no uses left", MirelControlSkillSlot{0, 0, 3, 0}, false, "ingameUI_AEDempty"},
      {"the player may not move", MirelControlSkillSlot{0, 1, 3, 0}, true, "System_error"},
      {"a walk to the target", MirelControlSkillSlot{0, 1, 3, 0}, false, nullptr},
  };
  for (const RescueCase& c : cases) {
    // HUD calls and target are reset for each row, because the last row expects an untouched HUD
    // and a target that its own walk selected.
    hud.calls.clear();
    combat.reviveSlot = c.slot;
    KVNF::PCControlFlag flag;
    flag.set_block_move(c.blocked);
    self->SetControlFlag(flag);
    MirelActorTargetChange::ResetTarget();
    self->DoRescue(*fallen);
    if (c.message) {
      EXPECT_TRUE(hud.Has(std::string("OpenTopMessageByKey(") + c.message + ")")) << c.name;
    } else {
      EXPECT_TRUE(hud.calls.empty()) << c.name;
      EXPECT_EQ(MirelActorTargetChange::GetSelectedAID(), fallen->InstanceID()) << c.name;
    }
  }
  // Even the row that walks sends no command; it only selects the fallen actor.
  EXPECT_TRUE(Actions().empty());
}

TEST_F(ControlActorRequests, TheReturnSkillAndTheRushGoOutAsSkills) {
  // The fourth slot number, 777, is what the rush sends as its command value.
  combat.rushAttackSlot = MirelControlSkillSlot{0, 1, 1, 777};
  MirelActor* target = SpawnOther(9, kMonsterKey, kMonsterType, {3, 0, 0});
  self->ExcuteReturnSkill();
  self->ReqRushSkill(*target);
  const std::vector<const KVNF::Command*> sent = Actions();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->id(), static_cast<int>(Type::Skill));
  EXPECT_EQ(sent[0]->target_id(), 0);
  EXPECT_TRUE(platform.Has("Play3dShot(event:/se3d/effect/return_skill,1,0,1,1,20)"));
  EXPECT_EQ(sent[1]->value(), 777);
  EXPECT_EQ(sent[1]->target_id(), 9);
  EXPECT_NE(sent[1]->context(), 0);
}

// A talk while the server decides goes out as a reserved move to the
// point in front of the NPC along the path from where the server has the
// player (round a corner here), the player's body short of it.
TEST_F(ControlActorRequests, ATalkThroughTheServerReservesAMoveToTheNpcsFrontAlongThePath) {
  MirelActor* npc = SpawnOther(9, kNpcKey, kNpcType, {13, 0, 1});
  ASSERT_NE(npc, nullptr);
  self->PlayerData().SetBodyRadius(1.5f);
  world.path = {{1, 0, 1}, {1, 0, 7}, {13, 0, 7}, {13, 0, 1}};
  Busy();
  EXPECT_TRUE(self->DoMoveTargetActor(*npc, MirelControlActor::MoveAfterActionType::NpcTalk, false));
  const std::vector<const KVNF::Command*> sent = Actions();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->id(), static_cast<int>(Type::ReserveMove));
  // The last leg of the path comes down from (13, 0, 7) to the NPC at (13, 0, 1), so the goal lies
  // on that leg at z = 2, one unit before the NPC. Measured along the straight line from the
  // player it would have had z = 1 and an x below 13.
  EXPECT_NEAR(sent[0]->target_pos2().x(), 13.0f, 1e-3f);
  EXPECT_NEAR(sent[0]->target_pos2().z(), 2.0f, 1e-3f);
}

// A walk of the player's own to a target waits for no dialog, cut scene or
// fade; one the server asks for still goes; none goes in the instant maze.
TEST_F(ControlActorRequests, AWalkToATargetIsRefusedWhileADialogOrCutSceneIsUpOrInTheMaze) {
  MirelActor* npc = SpawnOther(9, kNpcKey, kNpcType, {13, 0, 1});
  ASSERT_NE(npc, nullptr);
  world.path = {{1, 0, 1}, {13, 0, 1}};
  // A busy player sends an accepted walk through the server, which makes it countable as one
  // command.
  Busy();
  // The last two rows set the order of the rules: a server request overrides a dialog and a cut
  // scene together, but not the maze.
  const struct {
    bool dialog, cutScene, maze, serverAction, goes;
  } cases[] = {
      {true, false, false, false, false},
      {false, true, false, false, false},
      {false, false, true, false, false},
      {true, true, false, true, true},
      {false, false, true, true, false},
  };
  for (const auto& c : cases) {
    connector.sent.clear();
    quests.isDialogShow = c.dialog;
    camera.loaded = c.cutScene;
    UI::Util::UIViewState::SetIsInstantMazePlay(c.maze);
    EXPECT_EQ(self->DoMoveTargetActor(*npc, MirelControlActor::MoveAfterActionType::NpcTalk, c.serverAction), c.goes);
    EXPECT_EQ(Actions().size(), c.goes ? 1u : 0u) << c.dialog << c.cutScene << c.maze << c.serverAction;
  }
  // The maze flag is static and would leak into later tests. The loop uses EXPECT rather than
  // ASSERT, so a failing row still reaches this reset.
  UI::Util::UIViewState::SetIsInstantMazePlay(false);
}

TEST_F(ControlActorRequests, TappingAMonsterAlwaysReservesTheTarget) {
  MirelActor* target = SpawnOther(9, kMonsterKey, kMonsterType, {3, 0, 0});
  // Free has to come first, since nothing in the loop takes the busy state back.
  for (bool busy : {false, true}) {
    if (busy) Busy();
    self->DoMoveTargetActor(*target, MirelControlActor::MoveAfterActionType::Attack, false);
  }
  const std::vector<const KVNF::Command*> sent = Actions();
  ASSERT_EQ(sent.size(), 2u);
  for (const KVNF::Command* c : sent) EXPECT_EQ(c->id(), static_cast<int>(Type::ReserveTarget));
}

// A tapped monster replaces a ground move still waiting for the server.
TEST_F(ControlActorRequests, TappingAMonsterDropsTheReservedGroundMove) {
  Busy();
  int aheadMoves = 0;
  self->OnMoveAheadEvent.Add([&] { ++aheadMoves; });
  self->DoMoveHitPoint({6, 0, 1});
  const std::int64_t context = Actions().at(0)->context();
  std::shared_ptr<MirelActorEvent> answer = MirelActorEvent::Pop();
  answer->actorEventType = Type::ReserveMove;
  answer->value = 300;
  answer->context = context;
  self->ActorEventWork().AddActorEvent(answer, true);
  // No frame has run since the answer was queued, so the move is still waiting when the monster is
  // tapped. The fifteen frames below are as many as start the walk in the test of the reserved
  // move; here they must start none.
  MirelActor* target = SpawnOther(9, kMonsterKey, kMonsterType, {3, 0, 0});
  self->DoMoveTargetActor(*target, MirelControlActor::MoveAfterActionType::Attack, false);
  Frame(15);
  EXPECT_EQ(aheadMoves, 0);
}

// With the d-pad held a talk goes through the server even when the player
// is free and has no target.
TEST_F(ControlActorRequests, ATalkWithTheDpadHeldGoesThroughTheServer) {
  MirelActor* npc = SpawnOther(9, kNpcKey, kNpcType, {13, 0, 1});
  ASSERT_NE(npc, nullptr);
  world.path = {{1, 0, 1}, {13, 0, 1}};
  camera.onDpad = true;
  EXPECT_TRUE(self->DoMoveTargetActor(*npc, MirelControlActor::MoveAfterActionType::NpcTalk, false));
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->id(), static_cast<int>(Type::ReserveMove));
  camera.onDpad = false;
}

// The d-pad rule holds for a tapped housing seat too: the server leads the
// walk to the seat's start point.
TEST_F(ControlActorRequests, ASeatTappedWithTheDpadHeldGoesThroughTheServer) {
  const MirelPickableObject seat = HousingSeat(engine::Vector3(6, 0, 1));
  world.path = {{1, 0, 1}, {6, 0, 1}};
  camera.onDpad = true;
  EXPECT_TRUE(self->DoMoveTargetHousingObject(seat, false));
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->id(), static_cast<int>(Type::ReserveMove));
  // The goal is the seat's own point at the end of the path, not a point short of it as with an
  // NPC. The state check below shows that the player did not also set out by itself.
  EXPECT_NEAR(Actions()[0]->target_pos2().x(), 6.0f, 1e-3f);
  EXPECT_FALSE(self->ActorStateMachine().IsState(MirelActorStateType::MoveTarget));
  camera.onDpad = false;
}

}  // namespace
