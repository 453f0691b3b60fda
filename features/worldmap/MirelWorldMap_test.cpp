/*
 * Drives the world map through its public calls and checks the requests it sends and the state it
 * keeps. Requests land in a recording connector, and a test plays the server by calling the
 * manager's On_sc handlers itself, so an answer arrives exactly when the test wants it. The move
 * target is read through the shared data observers and not from the world map object, which is why
 * the fixture renews them around each test.
 */
#include "features/worldmap/MirelWorldMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "features/worldmap/waypoint/TargetMoveTarget.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingWorld.h"

namespace {

using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;

class MirelWorldMapTest : public engine::testing::EngineTest {
 protected:
  // No control actor: the guide line stays off.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  void SetUp() override {
    EngineTest::SetUp();
    auto registry = std::make_shared<DataObserverRegistry>();
    // The classes are added before the registry is installed, and the reset follows, so a test
    // starts from default values: the move target test expects 0 as its first distance.
    MirelWorldMap::AddDataObserverClasses(*registry);
    DataObserverRegistry::Install(registry);
    DataObserver::Reset();
  }
  void TearDown() override {
    {
      // The capture covers only the removal of the registry and the reset; the block ends it
      // before the base class tears down.
      engine::testing::LogCapture quiet;
      DataObserverRegistry::Install(nullptr);
      DataObserver::Reset();
    }
    EngineTest::TearDown();
  }
  static KVNF::PCControlMap Map(int portal, int distance, const std::string& cuid = "") {
    KVNF::PCControlMap map;
    map.set_dest_portal_idx(portal);
    map.set_distance(distance);
    map.set_dest_cuid(cuid);
    return map;
  }

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  // Declared last, so it is built after the faces are in place and destroyed before they go.
  MirelWorldMap worldMap;
};

TEST_F(MirelWorldMapTest, TheMapViewTypeIsTheMinimapUiOfThePlayersCapsule) {
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  EXPECT_EQ(worldMap.MapViewType(), 0);  // no player
  actors.SetControlActor(1).info.inCapsule = "cap_arena";
  EXPECT_EQ(worldMap.MapViewType(), 0);  // its capsule is not loaded
  world.capsuleMinimapUi["cap_arena"] = 2;
  EXPECT_EQ(worldMap.MapViewType(), 2);
  // Leaving the capsule while its UI type is still recorded must give 0 again, so the 2 can't be
  // kept from the call before.
  actors.SetControlActor(1).info.inCapsule.clear();
  EXPECT_EQ(worldMap.MapViewType(), 0);
}

TEST_F(MirelWorldMapTest, AnNpcPositionAnswerFillsTheQuestTarget) {
  // The two positions differ in every component, so mixing them up would show. The call takes no
  // cuid, and that field has to stay empty.
  worldMap.SetNpcQuestData(5001, {1, 2, 3}, "npc-7", {10, 0, 20}, "Q100");
  const WorldmapNpcQuestData& data = worldMap.NpcQuestData();
  EXPECT_EQ(data.actor_key, 5001);
  EXPECT_EQ(data.actor_uid, "npc-7");
  EXPECT_EQ(data.actor_pos, engine::Vector3(1, 2, 3));
  EXPECT_EQ(data.capsule_pos, engine::Vector3(10, 0, 20));
  EXPECT_EQ(data.quest_id, "Q100");
  EXPECT_TRUE(data.cuid.empty());
}

TEST_F(MirelWorldMapTest, OnlyMapsNamingADestinationReachTheMoveTarget) {
  std::vector<int> seen;
  const int handle = worldMap.SubscribeMoveTarget([&](int distance) { seen.push_back(distance); }, true);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(seen, std::vector<int>{0}) << "the current values at once";

  worldMap.SetNaviInstruction(Map(3, 1250));
  worldMap.SetNaviInstruction(Map(0, 900));  // names nothing, even with a distance
  worldMap.SetNaviInstruction(Map(0, 400, "cap2"));
  // Three maps give two calls: 1250 counts by its portal and 400 by its cuid alone, while 900 is
  // dropped.
  EXPECT_EQ(seen, (std::vector<int>{0, 1250, 400}));
  const Data::ControlPC::TargetMoveTarget* target = Data::ControlPC::Main::MoveTarget();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->DestinationCUID, "cap2");
  EXPECT_EQ(target->DestinationPortalIdx, 0);

  worldMap.UnsubscribeMoveTarget(handle);
  // Unsubscribing ends only the callback: the map still writes 10 into the target, seen through
  // the pointer taken earlier, while the list stays at three values.
  worldMap.SetNaviInstruction(Map(1, 10));
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(target->Distance, 10);
  EXPECT_EQ(worldMap.SubscribeMoveTarget(nullptr, true), 0);
}

TEST_F(MirelWorldMapTest, MovesGoToTheServerAndTheirAnswerRunsTheCallback) {
  int answered = 0;
  worldMap.SendAutoMove("cap2", "", [&] { ++answered; });
  worldMap.SendImmediatelyMove("", "npc-1", nullptr);
  const auto sent = connector.SentOf<KVNF::cs_ttowermap_dest_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->cuid(), "cap2");
  EXPECT_EQ(sent[0]->move_type(), 1);
  EXPECT_EQ(sent[1]->actor_uid(), "npc-1");
  EXPECT_EQ(sent[1]->move_type(), 2);
  // Both moves share one callback slot, so the second call, with its null, replaces the first
  // one's callback and this answer runs nothing.
  worldMap.Manager().On_sc_ttowermap_dest_res(AGENTTYPE::FIELD, 0, {});
  EXPECT_EQ(answered, 0) << "the jump's slot holds no callback";

  worldMap.SendAutoMove("", "npc-1", [&] { ++answered; });
  worldMap.Manager().On_sc_ttowermap_dest_res(AGENTTYPE::FIELD, 0, {});
  EXPECT_EQ(answered, 1);

  worldMap.SetItemDropInfoActionData(
      {.linkType = "visitKlass_make", .linkStr01 = "", .linkValue01 = 3, .linkStr02 = "call_create", .linkValue02 = 8});
  const ItemDropInfoActionData* pending = worldMap.Manager().GetItemDropInfoActionData();
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->_linkValue01, 3);
  // The NPC menu reads the visit back through the face, then drops it.
  const std::optional<WorldMapFace::ItemDropVisit> visit = worldMap.GetItemDropInfoActionData();
  ASSERT_TRUE(visit);
  EXPECT_EQ(visit->linkStr02, "call_create");
  EXPECT_EQ(visit->linkValue02, 8);
  worldMap.ClearItemDropInfoActionData();
  EXPECT_FALSE(worldMap.GetItemDropInfoActionData());
}

TEST_F(MirelWorldMapTest, TheBossGaugesAreAskedAgainWithoutAnAnswerCallback) {
  int mapAnswers = 0;
  // This callback waits for an answer until the next request, for floors 4 to 9, goes out through
  // the world map without one and clears it. The answer for floor 4 must then leave the count at
  // 0.
  worldMap.Manager().SendTTowerBossGaugeReq(3, 1, 2, [&](const KVNF::sc_ttower_boss_gauge_res&) { ++mapAnswers; });
  worldMap.SendTTowerBossGaugeReq(3, 4, 9);
  const auto sent = connector.SentOf<KVNF::cs_ttower_boss_gauge_req>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]->ttowerkey(), 3);
  EXPECT_EQ(sent[1]->floor(), 4);
  EXPECT_EQ(sent[1]->floor_end(), 9);
  KVNF::sc_ttower_boss_gauge_res res;
  KVNF::PCControlTTowerDungeon_BossStatus& boss = *res.add_boss_timer();
  boss.set_ttowerkey(3);
  boss.set_floor(4);
  worldMap.Manager().On_sc_ttower_boss_gauge_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(mapAnswers, 0) << "the map's waiting callback was dropped";
}

}  // namespace
