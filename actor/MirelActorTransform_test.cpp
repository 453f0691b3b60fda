/*
 * Checks actor movement by driving one transform through its public calls and comparing positions,
 * speeds, yaws and callbacks with values worked out by hand. Each test starts from a fresh object
 * standing in a test capsule, with the client clock at zero. Walks follow one order: the start
 * time is set, a target or path is given, then the clock is moved on and the move updated frame by
 * frame. Heights, navigation paths and the camera yaw come from the fixture's doubles, so a test
 * sets those before the call that reads them.
 */
#include "actor/MirelActorTransform.h"

#include <gtest/gtest.h>

#include "actor/MirelControlActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"

namespace {

using actortest::ActorTest;

class TransformTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    obj = engine::SceneObject::Create("mover");
    t = obj->AddComponent<MirelActorTransform>();
    t->SetCurrentCapsule(actortest::kCapsule);
    // The clock is set through a static call and outlives a test, so it is put back to this
    // fixture's zero before anything reads it.
    MirelClock::SetRealtimeSinceStartup(clock);
  }
  // Steps the walk for a number of frames of 1/30 s of the client clock.
  int Walk(int frames) {
    int completed = 0;
    // Each call installs its own counter, so the result covers only the arrivals within these
    // frames, not those of an earlier Walk.
    t->onCompletedMoveToTarget = [&] { ++completed; };
    for (int i = 0; i < frames; ++i) {
      // UpdateMove is given no time step; the walk takes its time from the clock, so the clock has
      // to move before each update.
      clock += 1.0f / 30.0f;
      MirelClock::SetRealtimeSinceStartup(clock);
      t->UpdateMove(nullptr, false);
    }
    return completed;
  }
  engine::SceneObject* obj = nullptr;
  MirelActorTransform* t = nullptr;
  float clock = 0.0f;
};

TEST_F(TransformTest, PositionsForAnotherStatusAreOnlyRememberedUntilItsReturn) {
  world.navMeshHeights[actortest::kCapsule] = 2.0f;
  t->SetStatus(MirelActorTransform::STATUS_CUTSCENE);
  // The height given is 0, but the navigation mesh answers 2 for this capsule. The position
  // applied on the return to the default status is therefore (4, 2, 4).
  t->SetPosition({4, 0, 4}, MirelActorTransform::STATUS_DEFAULT, true);
  EXPECT_EQ(t->GetCurPosition(), engine::Vector3());
  t->SetStatus(MirelActorTransform::STATUS_DEFAULT);
  EXPECT_EQ(t->GetCurPosition(), engine::Vector3(4, 2, 4));
  EXPECT_EQ(obj->transform()->position(), engine::Vector3(4, 2, 4));
}

// The yaw the player turns to: kept only under a game camera, and the
// camera's own yaw when the two are less than 35 degrees apart the
// shortest way round.
TEST_F(TransformTest, TheTargetYawKeepsTheCamerasYawForSmallTurns) {
  struct Case {
    float cameraYaw;
    float given;
    float kept;
  };
  // The pairs lie on both sides of the limit: 350 to 20 is 30 degrees across north and keeps 350,
  // 90 to 56 is 34 and keeps 90, while 90 to 50 is 40 and takes 50. The last row must leave 50
  // behind, because the check without a camera below expects that value to survive.
  const Case cases[] = {
      {10.0f, 40.0f, 10.0f}, {350.0f, 20.0f, 350.0f}, {10.0f, 50.0f, 50.0f}, {0.0f, 180.0f, 180.0f}, {90.0f, 56.0f, 90.0f}, {90.0f, 50.0f, 50.0f},
  };
  for (const Case& c : cases) {
    camera.gameCameraYaw = c.cameraYaw;
    t->SetToTargetYaw(c.given);
    EXPECT_FLOAT_EQ(t->ToTargetYaw(), c.kept) << c.cameraYaw << " / " << c.given;
  }
  camera.gameCamera.reset();
  t->SetToTargetYaw(200.0f);
  EXPECT_FLOAT_EQ(t->ToTargetYaw(), 50.0f) << "no game camera, no change";
}

TEST_F(TransformTest, ThePlayersWalkTurnsTheTargetYawToItsEnd) {
  camera.gameCameraYaw = 0.0f;
  t->isControlActor = true;
  // A walk along +x has yaw 90. That is 90 degrees off the camera's 0, so the small-turn rule does
  // not hold it back, and the yaw is already set by SetMoveTarget, before any update.
  ASSERT_TRUE(t->SetMoveTarget(engine::Vector3(), engine::Vector3(5, 0, 0), 0.0f, 1.0f, 1000.0f));
  EXPECT_NEAR(t->ToTargetYaw(), 90.0f, 1e-3f);
}

TEST_F(TransformTest, AddPositionMovesWhateverTheStatusAndShiftsTheNamedSlot) {
  t->SetStatus(MirelActorTransform::STATUS_ABNORMAL);
  // Unlike SetPosition, which holds back a position meant for another status, this moves the actor
  // at once and also adds the same offset to the default slot.
  t->AddPosition({1, 0, 0}, MirelActorTransform::STATUS_DEFAULT, true);
  EXPECT_EQ(t->GetCurPosition(), engine::Vector3(1, 0, 0));
  EXPECT_EQ(t->GetStatusPosition(MirelActorTransform::STATUS_DEFAULT), engine::Vector3(1, 0, 0));
}

TEST_F(TransformTest, AWalkIsFittedToTheArrivalTimeAndEndsOnceOnTime) {
  t->SetMoveDeltaStartTime();
  // Five units in 1000 ms need a speed of 5, which replaces the given speed of 1.
  ASSERT_TRUE(t->SetMoveTarget(engine::Vector3(), engine::Vector3(5, 0, 0), 0.0f, 1.0f, 1000.0f));
  EXPECT_FLOAT_EQ(t->MoveSpeed(), 5.0f);
  EXPECT_FALSE(t->IsMovingAhead());
  // 15 frames are half a second, so half the way. The next 20 bring the total to about 1.17 s,
  // past the arrival time, and must report the end once and stay on the target.
  EXPECT_EQ(Walk(15), 0);
  EXPECT_NEAR(t->GetCurPosition().x, 2.5f, 1e-3f);
  EXPECT_EQ(Walk(20), 1);
  EXPECT_NEAR(t->GetCurPosition().x, 5.0f, 1e-4f);
  EXPECT_FALSE(t->IsMoving());
}

TEST_F(TransformTest, LeftOverTimeIsSpentOnTheNextWayPointInTheSameFrame) {
  const std::vector<PathGuiderData> path = {{{1, 0, 0}, 0}, {{1, 0, 10}, 0}};
  t->SetMoveDeltaStartTime();
  // An arrival time of 0 leaves the speed at 3, so a frame covers 0.1: four frames give 0.4, and
  // after nine the actor stands close enough to the corner for its way point to be dropped.
  ASSERT_TRUE(t->SetMoveTarget(&path, engine::Vector3(), 3.0f, 0.0f));
  EXPECT_TRUE(t->IsMovingAhead());
  // A way point counts as reached within about 0.14 of it; the step past
  // the corner goes on towards the next one.
  Walk(4);
  EXPECT_NEAR(t->GetCurPosition().x, 0.4f, 1e-3f);
  Walk(5);
  EXPECT_EQ(t->WayPoints().size(), 1u);
  EXPECT_NEAR(t->GetCurPosition().x, 1.0f, 0.15f);
  Walk(3);
  EXPECT_GT(t->GetCurPosition().z, 0.2f);
}

TEST_F(TransformTest, AMarkedWayPointHandsTheRestToTheCutSceneMove) {
  std::vector<PathGuiderData> handed;
  t->onCutNaviMove = [&](const std::vector<PathGuiderData>& rest, float) { handed = rest; };
  const std::vector<PathGuiderData> path = {{{1, 0, 0}, 1}, {{2, 0, 0}, 0}, {{3, 0, 0}, 0}};
  t->SetMoveDeltaStartTime();
  ASSERT_TRUE(t->SetMoveTarget(&path, engine::Vector3(), 3.0f, 1000.0f));
  EXPECT_FLOAT_EQ(t->MoveSpeed(), 3.0f);  // a marked path keeps the given speed
  // 15 frames would cover 1.5 units, enough to pass the marked point at 1. The walk ends there,
  // and the list handed over starts with the point after the marked one.
  Walk(15);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[0].pos, engine::Vector3(2, 0, 0));
  EXPECT_FALSE(t->IsMoving());
}

// A walk to a target keeps the navigation mesh's link marks: the cut
// stretch keeps the given speed and its rest goes to the cut-scene move.
TEST_F(TransformTest, AWalkToATargetAcrossANavigationLinkKeepsItsMark) {
  std::vector<PathGuiderData> handed;
  t->onCutNaviMove = [&](const std::vector<PathGuiderData>& rest, float) { handed = rest; };
  world.naviPath = {{{1, 0, 0}, 0}, {{2, 0, 0}, 1}, {{3, 0, 0}, 0}};
  t->SetMoveDeltaStartTime();
  // Three units in 200 ms would need a speed of 15, so a speed still at 3 shows that the mark
  // switched the fitting off.
  ASSERT_TRUE(t->SetMoveTarget(engine::Vector3(), engine::Vector3(3, 0, 0), 0.0f, 3.0f, 200.0f));
  EXPECT_FLOAT_EQ(t->MoveSpeed(), 3.0f) << "not fitted to the arrival time";
  // One second at speed 3 would reach the target at 3; the actor stays near 2 because the walk
  // stops at the marked point.
  Walk(30);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].pos, engine::Vector3(3, 0, 0));
  EXPECT_NEAR(t->GetCurPosition().x, 2.0f, 0.15f);
}

TEST_F(TransformTest, AServerStartFarAwaySnapsTheActorFirst) {
  const std::pair<float, bool> cases[] = {{5.5f, true}, {4.5f, false}};
  for (const auto& [distance, snaps] : cases) {
    // Back to the origin before each case, so that the distance is measured from there and not
    // from where a snap left the actor.
    t->SetPosition(engine::Vector3(), MirelActorTransform::STATUS_DEFAULT, true);
    EXPECT_EQ(t->SetForceFixPosition({distance, 0, 0}, 5.0f, false), snaps) << distance;
  }
}

TEST_F(TransformTest, AGlideJumpsWhenFarAndClosesAThirtiethPerFrameWhenNear) {
  t->EnableFixMove({10, 0, 0});
  t->UpdateFixMove();
  EXPECT_EQ(t->GetCurPosition(), engine::Vector3(10, 0, 0));
  // The gap is now 2 instead of 10, which is near enough to glide: the first update covers 2/30,
  // about 0.067.
  t->EnableFixMove({12, 0, 0});
  t->UpdateFixMove();
  EXPECT_NEAR(t->GetCurPosition().x, 10.0f + 2.0f / 30.0f, 1e-4f);
  // The limit of 300 updates makes a glide that never finishes fail the checks below instead of
  // hanging the test.
  for (int i = 0; i < 300 && t->IsFixMove(); ++i) t->UpdateFixMove();
  EXPECT_FALSE(t->IsFixMove());
  EXPECT_EQ(t->GetCurPosition(), engine::Vector3(12, 0, 0));
}

TEST_F(TransformTest, SmallTurnsAndTheSameScaleChangeNothing) {
  t->SetRotationDegree(90.0f, true);
  const engine::Quaternion before = t->Rotation();
  // A target only 0.05 away and a zero direction give no usable heading, so neither may start a
  // slerp or alter the rotation.
  t->SetRoatationToTargetSlerp({0, 0, 0}, {0.05f, 0, 0}, 1.0f);
  t->SetRotationDirSlerp(engine::Vector3(), 1.0f);
  EXPECT_EQ(t->RotationType(), MirelTransform::ApplyType::IMMEDIATELY);
  EXPECT_EQ(t->Rotation(), before);
  t->SetScale(1.0f, true);
  t->UpdateManual(0.1f);
  EXPECT_EQ(t->Scale(), engine::Vector3::One());
  t->SetScale(2.0f, true);
  // A quarter of a second brings the scale from 1 to 1.5. The further half second runs past the
  // end of the change and must land exactly on 2, without overshooting.
  t->UpdateManual(0.25f);
  EXPECT_NEAR(t->Scale().x, 1.5f, 1e-4f);
  t->UpdateManual(0.5f);
  EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(2, 2, 2));
}

// The controller carries the actor's body collider without meeting it: a
// walk advances by its own speed, not pushed on by the body it carries,
// and the body collider stays on.
TEST_F(TransformTest, AControllerWalkIsNotPushedOnByTheActorsOwnBody) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_NE(self, nullptr);
  MirelActorTransform* walk = self->ActorTransform();
  engine::SceneObject* body = engine::SceneObject::Create("body", self->transform());
  auto* collider = body->AddComponent<engine::CapsuleCollider>();
  // The body has the same centre, radius and height as the controller below, so the two overlap
  // completely and any collision between them would show up as extra distance.
  collider->center = {0, 1.12f, 0};
  collider->radius = 0.4f;
  collider->height = 2.2f;
  engine::CharacterController* controller = walk->MoveController();
  if (!controller) controller = self->sceneObject()->AddComponent<engine::CharacterController>();
  controller->center = {0, 1.12f, 0};
  controller->radius = 0.4f;
  controller->height = 2.2f;
  walk->SetMoveController(controller);
  walk->SetActorCollider(collider);
  const engine::Vector3 from = walk->GetCurPosition();
  walk->SetMoveDeltaStartTime();
  ASSERT_TRUE(walk->SetMoveTarget(from, from + engine::Vector3(5, 0, 0), 0.0f, 3.0f, 0.0f));
  // Three steps of 0.1 s at speed 3 make 0.9 units; a push from the body would exceed the
  // tolerance of 0.05.
  for (int i = 0; i < 3; ++i) {
    clock += 0.1f;
    MirelClock::SetRealtimeSinceStartup(clock);
    walk->UpdateMove(self, false);
  }
  EXPECT_NEAR(walk->GetCurPosition().x - from.x, 0.9f, 0.05f);
  EXPECT_TRUE(collider->enabled());
}

// A transform taken back into the pool gives up its character controller
// for good, and forgets one that went away with its object.
TEST_F(TransformTest, ResetDestroysTheCharacterController) {
  auto* controller = obj->AddComponent<engine::CharacterController>();
  t->SetMoveController(controller);
  t->Reset();
  EXPECT_EQ(t->MoveController(), nullptr);
  EXPECT_EQ(obj->GetComponent<engine::CharacterController>(), nullptr);

  // The second half puts the controller on another object and destroys that object. The transform
  // must then answer null, and the last Reset must run through with no controller left to destroy.
  engine::SceneObject* host = engine::SceneObject::Create("host");
  t->SetMoveController(host->AddComponent<engine::CharacterController>());
  engine::Object::DestroyImmediate(host);
  EXPECT_EQ(t->MoveController(), nullptr);
  t->Reset();
}

TEST_F(TransformTest, ACapsuleMoveCarriesTheActorOnceEvenWhenReportedTwice) {
  t->SetCurrentCapsule(actortest::kCapsule, {0, 0, 0});
  t->SetPosition({1, 0, 1}, MirelActorTransform::STATUS_DEFAULT, true);
  // The argument is the capsule's new position, not an offset. The first report shifts the actor
  // by 10; the second finds the capsule already there and adds nothing.
  t->ApplyChangeCapsulePosition({10, 0, 0});
  t->ApplyChangeCapsulePosition({10, 0, 0});
  EXPECT_EQ(t->GetCurPosition(), engine::Vector3(11, 0, 1));
}

TEST_F(TransformTest, TheArcRisesAndLandsOnTheTarget) {
  // The last argument is the time left out of a duration of 1: at 0.5 the actor is halfway along x
  // and at the full height of 4, and at 0 it stands on the target and the call returns true.
  EXPECT_FALSE(t->UpdateMove({0, 0, 0}, {10, 0, 0}, 0.0f, 4.0f, 1.0f, 0.5f));
  EXPECT_NEAR(t->GetCurPosition().y, 4.0f, 1e-4f);
  EXPECT_NEAR(t->GetCurPosition().x, 5.0f, 1e-4f);
  EXPECT_TRUE(t->UpdateMove({0, 0, 0}, {10, 0, 0}, 0.0f, 4.0f, 1.0f, 0.0f));
  EXPECT_EQ(t->GetCurPosition(), engine::Vector3(10, 0, 0));
}

}  // namespace
