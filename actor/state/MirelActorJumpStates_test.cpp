/*
 * Drives actors through short, long, boss and cut-path jumps frame by frame and checks phases,
 * animations, callbacks, sounds, camera calls and final positions. The fixture gives the models
 * clips of known length, because the jump states take their phase times from them, and spawns a
 * player and a monster. A typical test starts a jump, asserts the state, steps frames until the
 * actor is idle and then compares what the recording doubles collected. The state must be asserted
 * before the current state is cast to its concrete type, since the cast itself checks nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/MirelAnimationEventType.h"
#include "actor/state/MirelActorCutNaviMoveState.h"
#include "actor/state/MirelActorMoveTargetState.h"
#include "actor/state/MirelActorJumpLongState.h"
#include "actor/state/MirelActorJumpState.h"
#include "actor/state/MirelActorStates.h"
#include "actor/state/MirelModel.h"
#include "actor/testing/ActorTestFixture.h"
#include "actor/testing/AnimatorClips.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"
#include "world/portal/MirelPortalIdentifier.h"
#include "services/testing/RecordingConnector.h"
#include "net/connector/records/channel.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"

namespace {

using namespace actortest;
using T = MirelActorStateType;
using Phase = MirelActorBaseJumpState::JumpStateType;

// Holds the local player and a monster with id 5 at (3, 0, 0). Distances in the tests count from
// that point: a jump to (43, 0, 0) is 40 units long.
class JumpStatesTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    // The lengths set the timing that the tests rely on, for example 0.2 s of start before the
    // loop and 0.3 s of landing before idle. Changing one can move a phase past the frame counts
    // used below.
    const std::vector<std::pair<std::string, float>> clips = {
        {"idle01", 2.0f},          {"jumpshort_start", 0.2f},    {"jumpshort_loop", 0.5f},
        {"jumpshort_end", 0.3f},   {"jumplong_start", 0.3f},     {"jumplong_startloop", 0.5f},
        {"jumplong_transition", 0.4f}, {"jumplong_endloop", 0.5f}, {"jumplong_end", 0.3f},
        {"run", 1.0f},             {"walk", 1.0f}};
    AddClips("Monster/wolf", clips);
    AddClips("Characters/Players00/pc_humanM_0000/body", clips);
    self = SpawnSelf();
    monster = SpawnOther(5, kMonsterKey, kUncullType, {3, 0, 0});
    // The monster needs its model before it can jump; an actor whose load is still pending refuses
    // DoJump, as the log state test shows.
    monster->RunPendingModelLoad();
    Frame(3);
  }

  static MirelModel* ModelOf(MirelActor* actor) { return actor->sceneObject()->GetComponent<MirelModel>(); }

  // A destination portal of the capsule "cap2" at a position.
  MirelPortalIdentifier* Portal(const engine::Vector3& at) {
    // The portal has no capsule above it unless a test sets a parent, so by default only
    // capsuleUid tells where it leads.
    engine::SceneObject* object = engine::SceneObject::Create("portal");
    object->transform()->SetPosition(at);
    auto* portal = object->AddComponent<MirelPortalIdentifier>();
    portal->capsuleUid = "cap2";
    return portal;
  }

  // The condition is tested before each frame, so stepping stops on the first frame where it
  // fails. Running out of frames is not reported, so callers check the outcome themselves.
  template <typename Pred>
  void StepWhile(Pred pred, int maxFrames) {
    for (int i = 0; i < maxFrames && pred(); ++i) Frame();
  }

  // The animations the actor plays, each once in turn, until it is idle
  // again or the frames run out.
  std::vector<std::string> AnimationsUntilIdle(MirelActor* actor, int maxFrames) {
    // A name is added only when it differs from the last one, and before the idle check. The list
    // can therefore end with the idle animation, which is why callers compare only its first
    // entries.
    std::vector<std::string> seen;
    StepWhile(
        [&] {
          const std::string& name = ModelOf(actor)->CurAnimName();
          if (seen.empty() || seen.back() != name) seen.push_back(name);
          return !actor->IsActorIdleState();
        },
        maxFrames);
    return seen;
  }

  MirelActorStates states;
  MirelControlActor* self = nullptr;
  MirelActor* monster = nullptr;
  // Declared before the face that points to it: members are destroyed in reverse order, so the
  // double outlives its registration.
  RecordingContentRows contentRowsDouble_;
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
};

TEST_F(JumpStatesTest, ABossFlightLandsAtItsDestinationAndStands) {
  // The flight covers 10 units, from x = 3 to x = 13. Of the 1.5 s requested, the state keeps 0.3
  // s for the landing clip and passes 1.2 s to the flight.
  const engine::Vector3 dest(13, 0, 0);
  monster->FlyMove(1.5f, dest, nullptr);
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Jump));
  auto* jump = static_cast<MirelActorJumpState*>(monster->ActorStateMachine().CurrentState());
  EXPECT_TRUE(monster->IsJumpState());
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "jumpshort_start");
  // Eight frames outlast the 0.2 s start clip but not the flight, so the loop must be playing
  // here.
  Frame(8);
  EXPECT_EQ(jump->GetJumpStateType(), Phase::JumpLoop);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "jumpshort_loop");
  // Stops on the very frame the landing begins, so the clip name is read before idle can replace
  // it.
  StepWhile([&] { return jump->GetJumpStateType() != Phase::JumpLanding; }, 60);
  EXPECT_EQ(ModelOf(monster)->CurAnimName(), "jumpshort_end");
  StepWhile([&] { return !monster->IsActorIdleState(); }, 30);
  EXPECT_TRUE(monster->IsActorIdleState());
  EXPECT_FALSE(monster->IsJumpState());
  EXPECT_NEAR(engine::Vector3::Distance(monster->Position(), dest), 0.0f, 0.05f);
}

TEST_F(JumpStatesTest, AShortPortalJumpFliesArrivesAndReportsOnce) {
  MirelPortalIdentifier* portal = Portal({6, 0, 0});
  std::vector<std::string> results;
  const engine::Vector3 dest(6, 0, 1);
  // The distance is the root of 3² + 1², about 3.16, well under kJumpLongDistance of 15, so DoJump
  // must choose the short state.
  ASSERT_FALSE(MirelActorJumpLongState::CanJumpLong(*monster, dest));
  monster->DoJump(engine::Ref<engine::Component>(portal), dest,
                  [&](bool ok, const std::string& cuid) { results.push_back((ok ? "ok " : "failed ") + cuid); });
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Jump));
  EXPECT_EQ(monster->ActorTransform()->Status(), MirelActorTransform::STATUS_PORTAL_JUMP);
  StepWhile([&] { return !monster->IsActorIdleState(); }, 120);
  ASSERT_TRUE(monster->IsActorIdleState());
  // Comparing the whole list catches a second report as well as a wrong result or capsule id.
  EXPECT_EQ(results, (std::vector<std::string>{"ok cap2"}));
  EXPECT_EQ(monster->ActorTransform()->Status(), MirelActorTransform::STATUS_DEFAULT);
  EXPECT_NEAR(engine::Vector3::Distance(monster->Position(), dest), 0.0f, 0.05f);
  ASSERT_NE(monster->Context().InCapsule(), nullptr);
  EXPECT_EQ(monster->Context().InCapsule()->cuid, "cap2");
}

// A turn still running when the jump starts must not take the actor's
// facing back from the flight's direction.
TEST_F(JumpStatesTest, AJumpFacesItsFlightEvenWhenATurnWasStillRunning) {
  // The turn aims at -x while the flight goes from (3, 0, 0) to (3, 0, -8), straight along -z, so
  // a turn that won over the flight would show in the facing.
  monster->ActorTransform()->SetRotationDirSlerp({-1, 0, 0}, 0.05f);
  Frame();
  MirelPortalIdentifier* portal = Portal({3, 0, -8});
  monster->DoJump(engine::Ref<engine::Component>(portal), {3, 0, -8}, nullptr);
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Jump));
  Frame(3);
  const engine::Vector3 facing = monster->ActorTransform()->CachedTransform()->forward();
  // A forward z below -0.99 allows about 8 degrees of deviation from the flight's direction.
  EXPECT_LT(facing.z, -0.99f);
  // The actor's own record of its rotation agrees with the body.
  EXPECT_LT((monster->ActorTransform()->Rotation() * engine::Vector3::Forward()).z, -0.99f);
}

TEST_F(JumpStatesTest, AFinishEventGivenDuringTheJumpRunsAtItsEndAndNoneIsKeptOutsideIt) {
  int landed = 0;
  // The refused event shares the counter with the accepted one, so the final count of 1 also
  // proves that it was not kept for the next jump.
  EXPECT_FALSE(monster->AddJumpFinishEvent([&] { ++landed; }));  // not jumping
  MirelPortalIdentifier* portal = Portal({6, 0, 0});
  monster->DoJump(engine::Ref<engine::Component>(portal), {6, 0, 1}, nullptr);
  ASSERT_TRUE(monster->AddJumpFinishEvent([&] { ++landed; }));
  EXPECT_EQ(landed, 0);
  StepWhile([&] { return !monster->IsActorIdleState(); }, 120);
  EXPECT_EQ(landed, 1);
}

TEST_F(JumpStatesTest, AJumpLeftEarlyRunsItsFinishOnceAndClearsTheJumpFlag) {
  MirelPortalIdentifier* portal = Portal({9, 0, 0});
  int finished = 0;
  monster->DoJump(engine::Ref<engine::Component>(portal), {9, 0, 0}, [&](bool, const std::string&) { ++finished; });
  Frame(3);
  // Goes idle in mid-flight, so the result callback has to come from leaving the state and not
  // from an arrival.
  monster->DoIdle(IdleStatePlayType::None, false);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(monster->IsJumpState());
  // The further frames give the abandoned flight time to report a second time if it were still
  // running.
  Frame(60);
  EXPECT_EQ(finished, 1);
}

TEST_F(JumpStatesTest, ThePlayersJumpHidesItsNameRidesTheJumpCameraTrailsAndSoundsItsArrival) {
  // The player's flight asks for the relay start.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  engine::SceneObject* centre = engine::SceneObject::Create("CENTER");
  // The trail is parented to this socket, so the number of its children shows whether a trail is
  // still there.
  fieldPresentation.socket = centre->transform();
  const std::string id = std::to_string(self->InstanceID());
  MirelPortalIdentifier* portal = Portal({6, 0, 0});
  self->DoJump(engine::Ref<engine::Component>(portal), {6, 0, 1}, nullptr);
  ASSERT_TRUE(self->ActorStateMachine().IsState(T::Jump));
  EXPECT_TRUE(fieldPresentation.Has("SetActiveNickName(" + id + ",false)"));
  EXPECT_TRUE(camera.Has("SetMainVirtualCameraJumpMode()"));
  ASSERT_EQ(fieldPresentation.effects.size(), 1u);
  const ActorPresentationFace::EffectRequest& trail = fieldPresentation.effects.back();
  EXPECT_EQ(trail.effectPath, MirelActorBaseJumpState::kJumpTrailEffect);
  EXPECT_EQ(trail.parent, centre->transform());
  EXPECT_TRUE(trail.isLocalPos && trail.isLocalRot && trail.isParentScale && trail.isCheckIgnoreMaxCnt);
  engine::SceneObject* shown = engine::SceneObject::Create("shortjump(Clone)", centre->transform());
  // Calling the stored callback by hand plays the part of the loader and lets the test choose the
  // moment: once during the flight and once after the landing.
  trail.loaded(shown);  // loaded in flight: it stays
  StepWhile([&] { return !self->IsActorIdleState(); }, 120);
  ASSERT_TRUE(self->IsActorIdleState());
  EXPECT_TRUE(camera.Has("EndMainVirtualCameraJumpMode()"));
  EXPECT_EQ(fieldPlatform.Count("Play3dShot(event:/se3d/effect/portal_in,"), 1);
  EXPECT_TRUE(fieldPresentation.Has("SetActiveNickName(" + id + ",true)"));
  // Destroyed objects go at the end of a frame, so the child count is right only after one more.
  Frame();
  EXPECT_EQ(centre->transform()->childCount(), 0);  // the trail went with the jump
  // A trail that loads after the landing is destroyed.
  engine::SceneObject* late = engine::SceneObject::Create("shortjump(Clone)", centre->transform());
  // The jump is over, so the condition given with the effect no longer holds and the newly loaded
  // object must not stay on the socket.
  trail.loaded(late);
  Frame();
  EXPECT_EQ(centre->transform()->childCount(), 0);
}

// Leaving the player's jump asks for the play start only while no new field
// entry began during the jump.
TEST_F(JumpStatesTest, LeavingThePlayersJumpAsksForThePlayStartOnlyWithinTheSameEntry) {
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  struct Case {
    const char* what;
    bool newEntry;
    std::size_t sent;
  };
  const Case cases[] = {{"same entry", false, 1u}, {"a new entry meanwhile", true, 0u}};
  std::int64_t seq = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A connector for each case starts the count of sent requests at zero.
    RecordingConnector connector;
    ScopedFace<ConnectorFace> connectorFace{&connector};
    // Each case jumps under its own number. The first enters and leaves at 41 and sends one
    // request; the second enters at 42, is moved to 43 during the flight and sends none.
    MirelEnterPacketContext::getDefault()->SetSeq(++seq);
    self->DoJump(engine::Ref<engine::Component>(Portal({6, 0, 0})), {6, 0, 1}, nullptr);
    ASSERT_TRUE(self->ActorStateMachine().IsState(T::Jump));
    Frame(2);
    if (c.newEntry) MirelEnterPacketContext::getDefault()->SetSeq(++seq);
    // Going idle after two frames is enough, since the request belongs to leaving the state and
    // not to landing.
    self->DoIdle(IdleStatePlayType::None, false);
    EXPECT_EQ(connector.SentOf<KVNF::cs_channel_playstart_req>().size(), c.sent);
  }
}

// The flight's whoosh: near and loud for the player, faint for others; the
// player's flight heads for the capsule that holds the portal.
TEST_F(JumpStatesTest, AFlightSoundsItsWhooshAndThePlayersHeadsForThePortalsCapsule) {
  // The player's flight asks for the relay start.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  engine::SceneObject* capsule = engine::SceneObject::Create("field02@cap2");
  capsule->AddComponent<MirelCapsuleIdentifier>();
  MirelPortalIdentifier* portal = Portal({6, 0, 0});
  // Only this portal is placed under a capsule, so the id expected from the camera call below can
  // come from nowhere else.
  portal->transform()->SetParent(capsule->transform(), true);
  monster->DoJump(engine::Ref<engine::Component>(Portal({6, 0, 0})), {6, 0, 1}, nullptr);
  EXPECT_EQ(fieldPlatform.Count("Play3dShot(event:/se3d/effect/portal_moving,3,0,0,1,20)"), 1);
  // Checked before the player jumps, because the player's own jump makes this call.
  EXPECT_EQ(camera.Count("SetNextCapsuleInstance("), 0);
  self->DoJump(engine::Ref<engine::Component>(portal), {6, 0, 1}, nullptr);
  ASSERT_EQ(fieldPlatform.Count("Play3dShot(event:/se3d/effect/portal_moving,"), 2);
  // Reads the last platform call, so the whoosh must be the last one that DoJump makes. The
  // player's ends in 20,40 where the monster's ended in 1,20.
  EXPECT_TRUE(fieldPlatform.calls.back().ends_with(",20,40)")) << fieldPlatform.calls.back();
  EXPECT_TRUE(camera.Has("SetNextCapsuleInstance(" + std::to_string(capsule->GetInstanceID()) + ")"));
}

TEST_F(JumpStatesTest, AFarPortalTakesTheLongJumpThroughItsPhases) {
  // From x = 3 the portal is 40 units away, beyond the 15 at which a jump may become long.
  MirelPortalIdentifier* portal = Portal({43, 0, 0});
  const engine::Vector3 dest(43, 0, 0);
  ASSERT_TRUE(MirelActorJumpLongState::CanJumpLong(*monster, dest));
  int finished = 0;
  monster->DoJump(engine::Ref<engine::Component>(portal), dest, [&](bool, const std::string&) { ++finished; });
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::JumpLong));
  auto* jump = static_cast<MirelActorJumpLongState*>(monster->ActorStateMachine().CurrentState());
  const auto& periods = jump->Periods();
  const float total = jump->FlyMoveControl()->TotalMoveTime();
  // The phases up to the end fill the flight.
  EXPECT_NEAR(periods[0].Period + periods[1].Period + periods[2].Period + periods[3].Period, total, 1e-4f);
  // The fifth phase is not part of the sum above: it plays after arrival, and idle follows it.
  const std::vector<std::string> seen = AnimationsUntilIdle(monster, 200);
  EXPECT_TRUE(monster->IsActorIdleState());
  EXPECT_EQ(finished, 1);
  const std::vector<std::string> phases = {"jumplong_start", "jumplong_startloop", "jumplong_transition",
                                           "jumplong_endloop", "jumplong_end"};
  // Must be an assert: with fewer entries, begin() + 5 in the next check would run past the end of
  // the list.
  ASSERT_GE(seen.size(), phases.size());
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5), phases);
  EXPECT_NEAR(engine::Vector3::Distance(monster->Position(), dest), 0.0f, 0.05f);
}

// A transition longer than the way down from the top point leaves out the
// end loop: the transition starts at arrival minus its length.
TEST_F(JumpStatesTest, ALongJumpsLongTransitionEndsAtArrivalWithoutAnEndLoop) {
  // The fixture's monster loaded its model with the 0.4 s transition, so a new actor is spawned
  // once the 3 s clip is in place.
  AddClips("Monster/wolf", {{"idle01", 2.0f},
                            {"jumplong_start", 0.3f},
                            {"jumplong_startloop", 0.5f},
                            {"jumplong_transition", 3.0f},
                            {"jumplong_endloop", 0.5f},
                            {"jumplong_end", 0.3f}});
  monster = SpawnOther(6, kMonsterKey, kUncullType, {3, 0, 0});
  monster->RunPendingModelLoad();
  Frame(3);
  const engine::Vector3 dest(103, 0, 0);
  MirelPortalIdentifier* portal = Portal(dest);
  ASSERT_TRUE(MirelActorJumpLongState::CanJumpLong(*monster, dest));
  monster->DoJump(engine::Ref<engine::Component>(portal), dest, nullptr);
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::JumpLong));
  auto* jump = static_cast<MirelActorJumpLongState*>(monster->ActorStateMachine().CurrentState());
  const auto& periods = jump->Periods();
  const float total = jump->FlyMoveControl()->TotalMoveTime();
  // The case holds only if the way down is shorter than the 3 s transition; otherwise an end loop
  // would be right and the checks below would mean nothing.
  ASSERT_LT(total - jump->FlyMoveControl()->FindTopPointTime(), 3.0f);
  EXPECT_FLOAT_EQ(periods[3].Period, 0.0f);
  EXPECT_FLOAT_EQ(periods[2].Period, 3.0f);
  EXPECT_FLOAT_EQ(periods[0].Period, 0.3f);
  // Start and start loop share what the transition leaves. In a flight of 5 s, for example, they
  // would last 2 s: 0.3 s of start and 1.7 s of loop.
  EXPECT_NEAR(periods[0].Period + periods[1].Period, total - 3.0f, 1e-4f);
  const std::vector<std::string> seen = AnimationsUntilIdle(monster, 400);
  EXPECT_TRUE(monster->IsActorIdleState());
  const std::vector<std::string> phases = {"jumplong_start", "jumplong_startloop", "jumplong_transition",
                                           "jumplong_end"};
  // Four names are expected here, as a phase with a period of zero must not show its animation
  // even for one frame.
  ASSERT_GE(seen.size(), phases.size());
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), phases);
}

TEST_F(JumpStatesTest, APortalJumpWaitsForItsCapsule) {
  MirelPortalIdentifier* portal = Portal({6, 0, 0});
  // Without the capsules' manager there is nothing to wait for.
  EXPECT_TRUE(monster->DoJumpPortal(engine::Ref<engine::Component>(portal), {6, 0, 0}, nullptr));
  Frame(2);
  // The true result above only says that the request was taken. The jump itself has not begun two
  // frames later, and the log state holds the reason.
  EXPECT_FALSE(monster->ActorStateMachine().IsState(T::Jump));
  EXPECT_EQ(MirelEntryCapsule::EnterLogState, "MirelCapsuleManager.IsCheckInstance() is Null");
  // An empty portal reference is refused at once with false.
  EXPECT_FALSE(monster->DoJumpPortal(engine::Ref<engine::Component>(), {}, nullptr));
}

TEST_F(JumpStatesTest, AJumpTracesItsStartInTheEntrysLogState) {
  // EnterLogState is shared by all actors and overwritten by each jump, so it is read before the
  // next DoJump.
  monster->DoJump(engine::Ref<engine::Component>(Portal({6, 0, 0})), {6, 0, 1}, nullptr);
  EXPECT_EQ(MirelEntryCapsule::EnterLogState, "START DOJUMP 1");
  MirelActor* unloaded = SpawnOther(9, kMonsterKey, kUncullType, {3, 0, 0});  // its model waits
  unloaded->DoJump(engine::Ref<engine::Component>(Portal({6, 0, 0})), {6, 0, 1}, nullptr);
  // Without the trailing 1 the trace shows that the jump stopped early, here because the model is
  // not loaded.
  EXPECT_EQ(MirelEntryCapsule::EnterLogState, "START DOJUMP");
  EXPECT_FALSE(unloaded->IsJumpState());
}

TEST_F(JumpStatesTest, ACutLinkHopsToTheNextPointAndWalksTheRest) {
  monster->PlayerData().SetMoveSpd(2.0f, 5.0f, 8.0f);
  monster->ActorStateMachine().ChangeState(T::Move, std::any(), 1);  // walking (a d-pad move)
  // The first point is the hop's target; the other two remain for the walk after it.
  const std::vector<PathGuiderData> rest = {{{5, 0, 0}, 0}, {{7, 0, 0}, 0}, {{9, 0, 0}, 0}};
  monster->DoPlayCutNaviMove(rest, 5.0f);
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::CutNaviMove));
  auto* hop = static_cast<MirelActorCutNaviMoveState*>(monster->ActorStateMachine().CurrentState());
  EXPECT_EQ(hop->TargetPos(), engine::Vector3(5, 0, 0));
  StepWhile([&] { return monster->ActorStateMachine().IsState(T::CutNaviMove); }, 90);
  // The rest goes on as a way-point move over both points left.
  ASSERT_TRUE(monster->ActorStateMachine().IsState(T::Move));
  // The remaining path must be empty once the walk has taken it over, or it could be used again.
  EXPECT_TRUE(monster->GetCutNaviRemainPath().empty());
  StepWhile([&] { return !monster->IsActorIdleState(); }, 120);
  EXPECT_NEAR(monster->Position().x, 9.0f, 0.05f);
}

// A cut out of the local player's walk to a tapped target: after the hop
// the walk to the same target starts again with the same action, unless
// the target is down; the landing lifts the d-pad's short block and takes
// the hop's trail off the centre socket.
TEST_F(JumpStatesTest, ACutOutOfAWalkToATargetWalksToItAgainAfterTheHop) {
  struct Case {
    int targetState;
    bool walksAgain;
  };
  RecordingConnector connector;  // the walk's requests
  ScopedFace<ConnectorFace> connectorFace(&connector);
  for (const Case& c : {Case{ServerActorState::Idle, true}, Case{ServerActorState::Dead, false}}) {
    // Puts the target back on its feet, since a case may have left it dead.
    monster->PlayerData().SetServerActorState(ServerActorState::Idle);
    engine::SceneObject* centre = engine::SceneObject::Create("centre");
    engine::SceneObject* trail = engine::SceneObject::Create("shortjump(Clone)");
    trail->transform()->SetParent(centre->transform(), false);
    fieldPresentation.socket = centre->transform();
    // Forgets the calls of the case before, which would otherwise satisfy the d-pad check below.
    camera.calls.clear();
    const int gather = static_cast<int>(MirelControlActor::MoveAfterActionType::Gather);
    // The target id 5 is the fixture's monster. Gather is passed along so that the test can see
    // whether the action survives the hop.
    self->ActorStateMachine().ChangeState(T::MoveTarget, std::any(std::int64_t{5}), std::any(gather));
    ASSERT_TRUE(self->ActorStateMachine().IsState(T::MoveTarget));
    self->DoPlayCutNaviMove({{{-8, 0, 0}, 0}}, 5.0f);
    ASSERT_TRUE(self->ActorStateMachine().IsState(T::CutNaviMove));
    // The target's state changes only after the hop has begun, so the decision to walk again must
    // be made at the landing and not at the cut.
    monster->PlayerData().SetServerActorState(c.targetState);
    StepWhile([&] { return self->ActorStateMachine().IsState(T::CutNaviMove); }, 90);
    EXPECT_TRUE(camera.Has("SetDpadShortTimeDisable(false)")) << c.targetState;
    ASSERT_EQ(self->ActorStateMachine().IsState(T::MoveTarget), c.walksAgain) << c.targetState;
    if (c.walksAgain) {
      auto* walk = static_cast<MirelActorMoveTargetState*>(self->ActorStateMachine().CurrentState());
      EXPECT_EQ(walk->TargetId(), 5);
      EXPECT_EQ(walk->Action(), MirelControlActor::MoveAfterActionType::Gather);
    } else {
      EXPECT_TRUE(self->IsActorIdleState());
    }
    Frame();  // destroyed objects go at the frame's end
    EXPECT_EQ(centre->transform()->childCount(), 0) << "the hop's trail goes";
    // The socket is cleared before its object is destroyed, so the presentation double does not
    // keep a pointer to it.
    fieldPresentation.socket = nullptr;
    engine::SceneObject::Destroy(centre);
    self->DoIdle(IdleStatePlayType::None, true);
  }
}

}  // namespace
