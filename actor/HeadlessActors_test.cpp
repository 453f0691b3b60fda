/*
 * Runs the headless spawn and the session's view of it together: the test installs one set of
 * actors as the spawn service, and the session answers from whatever is installed.
 */
#include "actor/HeadlessActors.h"

#include <gtest/gtest.h>

#include "actor/HeadlessSessionActors.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/shared_character.pb.h"

namespace {

class HeadlessActorsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlayActorSpawnServices::Install(&actors);
  }
  void TearDown() override {
    // Uninstalled before the fixture's members go, so the service does not keep a pointer to a
    // destroyed object.
    PlayActorSpawnServices::Install(nullptr);
    EngineTest::TearDown();
  }
  HeadlessActors actors;
  HeadlessSessionActors session;
};

TEST_F(HeadlessActorsTest, TheControlActorsBaseModelCountsAsLoadedOnTheNextFrame) {
  KVNF::PC pc;
  pc.set_id(1001);
  int loaded = 0;
  EXPECT_FALSE(session.HasControlActor());
  ASSERT_TRUE(actors.SpawnControlActor(pc, {}, {}, 0.0f, 1.0f, [&] { ++loaded; }));
  // The callback must not run inside the spawn, though the actor is already known.
  EXPECT_EQ(loaded, 0);
  EXPECT_TRUE(session.HasControlActor());
  EXPECT_EQ(session.ControlActorInstanceId(), 1001);
  EXPECT_TRUE(session.HasActor(1001));
  frames.Step(2);
  EXPECT_EQ(loaded, 1);
}

TEST_F(HeadlessActorsTest, AFailedSpawnLoadsNothing) {
  KVNF::PC pc;
  pc.set_id(7);
  // Makes the spawn refuse this id.
  actors.spawnFails.insert(7);
  int loaded = 0;
  EXPECT_FALSE(actors.SpawnControlActor(pc, {}, {}, 0.0f, 1.0f, [&] { ++loaded; }));
  frames.Step(2);
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(session.HasControlActor());
}

}  // namespace
