/*
 * Drives capsule entries through ProvisionalWorld and steps game time by hand, watching the loaded
 * capsules, the onFinish results and the message names sent on the port. The play scene starts out
 * not ready, so a teleport stays at its first wait until a test sets the flag. Tests that load by
 * teleport must then step past the 2-second pause as well. One test works on the capsule manager
 * directly, without an entry.
 */
#include "world/MirelEntryCapsule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "net/session/MirelEnterPacketContext.h"
#include "net/session/testing/SessionTestFixture.h"
#include "world/MirelCapsuleManager.h"
#include "world/ProvisionalWorld.h"

namespace {

class MirelEntryCapsuleTest : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    FaceSlot<WorldFace>::Provide(&world);
    services.playSceneReady = false;
    // The delay is a static, so it is set for each test instead of relying on what ran before.
    MirelEntryCapsule::TeleportDelaySeconds = 2.0f;
    // The channel-enter answer of the entry under way.
    MirelEnterPacketContext::getDefault()->SetSeq(1);
    MirelEnterPacketContext::getDefault()->SetCapusleCUID("cap1");
  }
  void TearDown() override {
    // Both singletons outlive a test; clearing them keeps one test's capsules and entry state out
    // of the next.
    MirelEntryCapsule::ClearVariablesSingleton();
    MirelCapsuleManager::ClearVariablesSingleton();
    SessionTestFixture::TearDown();
  }

  MirelEntryCapsuleParam Teleport(const std::string& capsule) {
    MirelEntryCapsuleParam p;
    p.capsuleID = capsule;
    // The guid comes back as the load answer and must match, otherwise the entry ignores the
    // answer.
    p.guid = "entry-" + capsule;
    p.seq = 1;
    p.type = MirelCapsuleEntryType::TelePort;
    p.isFirstEnter = true;
    p.onFinish = [this](bool ok) { finishes.push_back(ok); };
    return p;
  }
  int Sent(const std::string& name) const {
    const auto names = port.SentNames();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }

  ProvisionalWorld world;
  std::vector<bool> finishes;
};

TEST_F(MirelEntryCapsuleTest, ATeleportWaitsForThePlaySceneThenLoadsTheCapsuleAndAsksForRelayStart) {
  world.SetMustHasCapsules({"cap1", "cap2"});
  world.Excute(Teleport("cap1"));
  frames.StepSeconds(3.0);
  EXPECT_FALSE(world.IsLoadedCapsule("cap1"));  // no play scene yet
  EXPECT_TRUE(finishes.empty());

  services.playSceneReady = true;
  frames.StepSeconds(1.0);
  EXPECT_FALSE(world.IsLoadedCapsule("cap1"));  // the teleport's pause
  // 1.0 + 1.5 = 2.5 seconds since the scene became ready, past the 2-second pause. The 3 seconds
  // stepped before that did not count toward it.
  frames.StepSeconds(1.5);
  EXPECT_TRUE(world.IsLoadedCapsule("cap1"));
  // cap2 was not asked for by name; it came in with cap1.
  EXPECT_TRUE(world.IsLoadedMustHasCapsules());
  EXPECT_EQ(MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID(), "cap1");
  EXPECT_EQ(finishes, std::vector<bool>{true});
  frames.Step(3);
  EXPECT_EQ(Sent("cs_channel_relaystart_req"), 1);
  EXPECT_EQ(world.PrevEntryType(), MirelCapsuleEntryType::TelePort);
}

TEST_F(MirelEntryCapsuleTest, ATeleportToALoadedCapsuleFinishesWithoutThePause) {
  world.SetMustHasCapsules({"cap1"});
  // Loads cap1 ahead of the entry, so the routine takes its early branch: onFinish first, then
  // Finish.
  MirelCapsuleManager::Instance()->GoToCapsule("cap1", "", nullptr);
  services.playSceneReady = true;
  world.Excute(Teleport("cap1"));
  frames.Step(2);
  EXPECT_EQ(finishes, std::vector<bool>{true});
  frames.Step(3);
  EXPECT_EQ(Sent("cs_channel_relaystart_req"), 1);
}

TEST_F(MirelEntryCapsuleTest, ANextFloorTeleportSendsNeitherRequest) {
  // Replaces the cap1 set in SetUp, so the context names the capsule being entered.
  MirelEnterPacketContext::getDefault()->SetCapusleCUID("floor2");
  world.SetMustHasCapsules({"floor2"});
  services.playSceneReady = true;
  MirelEntryCapsuleParam p = Teleport("floor2");
  p.isNextFloor = true;
  world.Excute(std::move(p));
  frames.StepSeconds(3.0);
  EXPECT_TRUE(world.IsLoadedCapsule("floor2"));
  frames.Step(3);
  // Finish still runs, but isNextFloor has cleared both flags it passes on.
  EXPECT_EQ(Sent("cs_channel_relaystart_req"), 0);
  EXPECT_EQ(Sent("cs_channel_playstart_req"), 0);
}

TEST_F(MirelEntryCapsuleTest, ThePortalJumpWithoutALocalPlayerModelLandsAsAFirstEntryTeleport) {
  world.SetMustHasCapsules({"cap1"});
  services.playSceneReady = true;
  MirelEntryCapsuleParam p = Teleport("cap1");
  p.type = MirelCapsuleEntryType::PortalToPortal;
  // Process rewrites both this flag and the type for a portal jump.
  p.isFirstEnter = false;
  world.Excute(std::move(p));
  frames.StepSeconds(3.0);
  EXPECT_TRUE(world.IsLoadedCapsule("cap1"));
  EXPECT_EQ(world.PrevEntryType(), MirelCapsuleEntryType::TelePort);
  // Neither TelePort nor Finish writes the log state, so the value set in Process remains.
  EXPECT_EQ(MirelEntryCapsule::EnterLogState, "START TELEPORT");
}

TEST_F(MirelEntryCapsuleTest, TheCapsuleManagerTellsListedFromLoadedAndConvertsOnlyForLoadedCapsules) {
  MirelCapsuleManager& m = *MirelCapsuleManager::Instance();
  m.SetMustHasCapsules({"a", "b"});
  EXPECT_EQ(m.IsLoadedCapsuleState("a"), 0);
  EXPECT_EQ(m.IsLoadedCapsuleState("z"), -1);
  EXPECT_EQ(m.GetRequestCapsules({"a", "z"}), std::vector<std::string>{"z"});
  EXPECT_FALSE(m.IsLoadedMustHasCapsules());
  EXPECT_EQ(m.ServerToClientCoord({1, 2, 3}, "a"), (engine::Vector3{}));
  m.GoToCapsule("a", "p", nullptr);
  EXPECT_EQ(m.IsLoadedCapsuleState("a"), 1);
  // Loading a brought in b, the other must-have.
  EXPECT_TRUE(m.IsLoadedMustHasCapsules());
  EXPECT_EQ(m.ServerToClientCoord({1, 2, 3}, "a"), (engine::Vector3{1, 2, 3}));
  m.UnloadAll();
  EXPECT_FALSE(m.IsLoadedCapsule("a"));
  // UnloadAll also emptied the must-have list, and an empty list counts as not loaded.
  EXPECT_FALSE(m.IsLoadedMustHasCapsules());
}

}  // namespace

namespace {

TEST_F(MirelEntryCapsuleTest, TheProvisionalWorldConvertsThroughLoadedCapsulesAndUnloadsThem) {
  services.playSceneReady = true;
  // Non-zero, so a converted position cannot be mistaken for the zero vector an unloaded capsule
  // gives.
  const engine::Vector3 at(3.0f, 1.0f, -2.0f);
  EXPECT_TRUE(world.HasCapsuleManager());
  EXPECT_EQ(world.ServerToClientCoord(at, "cap1"), engine::Vector3());  // not loaded
  // Unlike the other direction, this returns its input even while the capsule is not loaded.
  EXPECT_EQ(world.ClientToServerCoord(at, "cap1"), at);
  world.Excute(Teleport("cap1"));
  frames.StepSeconds(3.0);
  ASSERT_TRUE(world.IsLoadedCapsule("cap1"));
  EXPECT_EQ(world.ServerToClientCoord(at, "cap1"), at);  // every capsule lies at the origin
  EXPECT_EQ(world.CurrentLoadCapsuleGUID(), "cap1");
  EXPECT_EQ(world.CalculatePath("cap1", engine::Vector3(), at), (std::vector<engine::Vector3>{engine::Vector3(), at}));
  world.UnloadAll();
  EXPECT_FALSE(world.IsLoadedCapsule("cap1"));
  // No must-have list was set here: GoToCapsule itself listed cap1, and unloading leaves the
  // listing alone.
  EXPECT_EQ(world.IsLoadedCapsuleState("cap1"), 0);  // still listed
}

}  // namespace
