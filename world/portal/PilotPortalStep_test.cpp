/*
 * Runs the portal step against recording services, with the player's capsule and the map's
 * guidance flag set by hand. Each test calls Advance and checks both its progress and how many
 * walking orders were recorded. No test waits for the deadline.
 */
#include "world/portal/PilotPortalStep.h"

#include <gtest/gtest.h>

#include <string>

#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingWorldMap.h"

namespace {

constexpr std::int64_t kPortalStepPlayer = 1001;

// The portal step after the world map's guided walk out of cap1, whose
// first portal stands at (18, 0, 10).
class PilotPortalStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    actors.controlActorId = kPortalStepPlayer;
    actors.AddActor(kPortalStepPlayer, "cap1");
    world.portalAreas["cap1"] = {MirelPortalArea{}};
    world.portalAreas["cap1"][0].position = {18, 0, 10};
    // cap2 has a portal too, so a mistaken walk into it would show up as a recorded order.
    world.portalAreas["cap2"] = {MirelPortalArea{}};
  }
  void StandIn(const std::string& cuid) { actors.spawned[kPortalStepPlayer].info.inCapsule = cuid; }

  RecordingActors actors;
  RecordingWorld world;
  RecordingWorldMap map;
  // Declared after the recorders they point to, so these are destroyed before them.
  ScopedFace<ActorsFace> providedActors{&actors};
  ScopedFace<WorldFace> providedWorld{&world};
  ScopedFace<WorldMapFace> providedMap{&map};
  // The walk is named from the first Advance on, so the step never takes its start from the
  // player's own capsule.
  PilotPortalStep step{[] { return std::string("cap1"); }};
};

TEST_F(PilotPortalStepTest, AWalkThatCrossedBeforeTheStepStartedIsItsArrival) {
  StandIn("cap2");
  EXPECT_EQ(step.Advance(), PilotStep::Progress::Done);
  EXPECT_EQ(actors.Count("SetNaviPosition"), 0) << "no walk into cap2's portal";
}

TEST_F(PilotPortalStepTest, AWalkStillOnItsWayIsFollowedToTheNextCapsule) {
  StandIn("cap1");
  // While guidance shows, the step must leave the walking to it.
  map.naviInstructionShow = true;
  EXPECT_EQ(step.Advance(), PilotStep::Progress::Going);
  EXPECT_EQ(step.Advance(), PilotStep::Progress::Going);
  EXPECT_EQ(actors.Count("SetNaviPosition"), 0);
  map.naviInstructionShow = false;
  StandIn("cap2");
  EXPECT_EQ(step.Advance(), PilotStep::Progress::Done);
}

TEST_F(PilotPortalStepTest, AWalkThatStoppedShortIsTakenIntoThePortalOnce) {
  StandIn("cap1");
  EXPECT_EQ(step.Advance(), PilotStep::Progress::Going);
  // The second call finds walking_ set, so the count below stays at one.
  EXPECT_EQ(step.Advance(), PilotStep::Progress::Going);
  ASSERT_EQ(actors.Count("SetNaviPosition"), 1);
  EXPECT_EQ(actors.spawned[kPortalStepPlayer].position.x, 18);
  StandIn("cap2");
  EXPECT_EQ(step.Advance(), PilotStep::Progress::Done);
}

}  // namespace
