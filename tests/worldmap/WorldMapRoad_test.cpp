// The assembled client's world map moves against the local servers, on the
// manual clock over loopback: the item source panel of the wolf's fang asks
// where the wolf stands, and the walk of its move action moves the control
// actor toward the wolf's capsule, with the distance left reaching the move
// target's subscribers. The world map opens in play, its panel shows once
// the map ids and layouts of the player's floor have come, and a walk to a
// tapped point of the map moves the control actor there. A move through the
// unlocked waypoint of the player's field jumps the control actor to it,
// and a walk to the point a quest's marker shows on the map leads, guided,
// to the quest's NPC.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "data/rows/GameContentsMapData.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/markers/MirelQuestIconManager.h"
#include "features/quests/markers/QuestInfoData.h"
#include "features/worldmap/waypoint/MirelWaypoint.h"
#include "app/ClientHost.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Button.h"
#include "features/tooltips/source/UIDropInfoItem.h"
#include "features/tooltips/source/UIItemDropInfomationPanel.h"
#include "features/worldmap/panel/UIWorldmapPanel.h"
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"
#include "net/connector/DEZConnector.h"
#include "services/QuestsFace.h"
#include "services/TooltipsFace.h"
#include "services/testing/RecordingTutorials.h"
#include "services/WorldMapFace.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"

namespace {

constexpr int kFang = 2102;
constexpr int kFieldArea = 2;
constexpr const char* kWolfCapsule = "cap1";
constexpr const char* kRepeatQuest = "repeat_100_1";
const engine::Vector3 kElder(3, 0, 6);

class WorldMapRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalClientState::Reset();
    std::string error;
    ASSERT_TRUE(servers_.Start(&error)) << error;
    host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
        R"("options": "on")", getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
    ASSERT_TRUE(host_->Start(error)) << error;
  }
  void TearDown() override {
    if (handle_ != 0) WorldMapFace::Get().UnsubscribeMoveTarget(handle_);
    if (host_) host_->Shutdown();
    DEZConnector::Destroy();
    servers_.Stop();
    LocalClientState::Reset();
  }

  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }
  // The control actor's distance on the ground from the capsule's origin.
  static float FromOrigin() {
    MirelControlActor* self = MirelControlActor::Get();
    if (!self) return -1;
    const engine::Vector3 at = self->sceneObject()->transform()->position();
    return std::sqrt(at.x * at.x + at.z * at.z);
  }

  static engine::Vector3 At() {
    MirelControlActor* self = MirelControlActor::Get();
    return self ? self->sceneObject()->transform()->position() : engine::Vector3();
  }
  static float Ground(const engine::Vector3& a, const engine::Vector3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
  }

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
  int handle_ = 0;
};

TEST_F(WorldMapRoadTest, TheItemSourcePanelsWalkMovesTheControlActorTowardTheSource) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return WorldMapFace::Get().IsEnableFloor(0, 0, kFieldArea); }, 600))
      << "the relay start's waypoints did not reach the waypoint manager";
  std::vector<int> distances;
  handle_ = WorldMapFace::Get().SubscribeMoveTarget([&](int d) { distances.push_back(d); }, false);
  ASSERT_NE(handle_, 0);

  // The fang's sources: the wolf, asked of the field server.
  auto fang = GameItemData::Find(kFang);
  ASSERT_NE(fang, nullptr);
  TooltipsFace::Get().ShowItemDropInfomationPanel(*fang, 3);
  UIItemDropInfomationPanel* sources = UIItemDropInfomationPanel::GetDefault();
  ASSERT_NE(sources, nullptr);
  ASSERT_TRUE(Pump([&] { return !sources->Rows().empty(); }, 600)) << "no source row: the wolf was not located";
  ASSERT_TRUE(servers_.field().Count("cs_actor_tower_location_req") >= 1);

  // Its move action closes the panel for the walk-or-scroll question. The
  // sample bundle holds no popup window template, so the question cannot
  // show here: its walk button's request is sent as that button sends it,
  // for the capsule the wolf was located in.
  const float before = FromOrigin();
  ASSERT_GT(before, 1.0f);
  sources->Rows()[0]->_moveButton->onClick.Invoke();
  EXPECT_FALSE(sources->IsShow());
  WorldMapFace::Get().SendAutoMove(kWolfCapsule, std::string(), nullptr);
  ASSERT_TRUE(Pump([&] { return servers_.field().Count("cs_ttowermap_dest_req") == 1; }, 600))
      << "the walk never reached the field server";

  // The answer moves the control actor toward the wolf's capsule.
  ASSERT_TRUE(Pump([&] { return !distances.empty(); }, 600)) << "no move target";
  EXPECT_GT(distances.front(), 0);
  ASSERT_TRUE(Pump([&] { return FromOrigin() < before - 1.0f; }, 1200)) << "the control actor did not walk";
  ASSERT_TRUE(Pump([&] { return FromOrigin() < 1.0f; }, 3000)) << "the walk stopped short, at " << FromOrigin();
}

TEST_F(WorldMapRoadTest, TheMapsPanelOpensInPlayAndAWalkToATappedPointMovesTheControlActor) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  WorldMapFace& map = WorldMapFace::Get();
  ASSERT_FALSE(map.IsWorldmapShow());

  map.ShowWorldmap(kFieldArea);
  ASSERT_TRUE(Pump([&] { return map.IsWorldmapShow(); }, 600))
      << "the world map panel did not open: " << servers_.field().Count("cs_worldmap_keylist_req") << " "
      << servers_.field().Count("cs_worldmap_datalist_req") << " " << servers_.field().Count("cs_ttowermap_overall_req")
      << " open " << (UIWorldmapPanel::GetDefault() != nullptr);
  EXPECT_GE(servers_.field().Count("cs_worldmap_keylist_req"), 1);
  // The overall question leaves with the panel's opening.
  EXPECT_TRUE(Pump([&] { return servers_.field().Count("cs_ttowermap_overall_req") >= 1; }, 600));
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  ASSERT_NE(panel, nullptr);

  // A tap on the map's model of the player's capsule, 6 units from where
  // the player stands: the move panel asks, its button walks.
  const engine::Vector3 from = At();
  const engine::Vector3 to(from.x + 6.0f, from.y, from.z);
  MirelControlActor* self = MirelControlActor::Get();
  ASSERT_NE(self, nullptr);
  panel->CapsuleModelClickMove(self->CurCUID(), to, engine::Vector3());
  ASSERT_TRUE(panel->_touchMovePanel->IsShow());
  EXPECT_EQ(servers_.field().Count("cs_ttowermap_dest_req"), 0);
  panel->_touchMovePanel->_buttonMove->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return servers_.field().Count("cs_ttowermap_dest_req") == 1; }, 600))
      << "the walk never reached the field server";
  ASSERT_TRUE(Pump([&] { return Ground(At(), to) < 1.0f; }, 3000))
      << "the control actor did not walk to the tapped point, it stands " << Ground(At(), to) << " away";
}

TEST_F(WorldMapRoadTest, AnUnlockedWaypointJumpsThereAndAQuestMarkerLeadsToTheQuestsNpc) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  WorldMapFace& map = WorldMapFace::Get();
  ASSERT_TRUE(Pump([&] { return map.IsEnableFloor(0, 0, kFieldArea); }, 600))
      << "the relay start's waypoints did not reach the waypoint manager";
  ASSERT_TRUE(Pump([] { return FromOrigin() > 1.0f; }, 600)) << "the control actor never left the origin";

  // The field's waypoint is registered; the content-unlock checker is not
  // built in this client, so the waypoint content's row is given as open.
  {
    RecordingTutorials unlocked;
    auto waypointRow = std::make_shared<GameContentsMapData>();
    unlocked.firstRowsByName[MirelWaypoint::kWaypointContent] = waypointRow;
    unlocked.openRows.insert(waypointRow.get());
    ScopedFace<TutorialsFace> tutorials{&unlocked};
    map.OnMoveReqWayPoint(0, 0, kFieldArea, 0);
  }
  ASSERT_TRUE(Pump([&] { return servers_.field().Count("cs_waypoint_move_req") == 1; }, 600))
      << "the waypoint move never reached the field server";
  ASSERT_TRUE(Pump([] { return FromOrigin() < 1.0f; }, 30))
      << "the jump did not land at the waypoint at once, the control actor stands at " << At().x << ", " << At().z;

  // The repeat quest's marker stands in the player's capsule, where the
  // elder waits.
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  MirelQuestIconManager& markers = quests->QuestIcons();
  ASSERT_TRUE(Pump([&] { return !markers.GetQuestIconStateByCUID(kWolfCapsule).empty(); }, 600))
      << "the quest markers never learned where the repeat quest leads";
  const QuestInfoData entry = markers.GetQuestIconStateByCUID(kWolfCapsule).front();
  EXPECT_EQ(entry.quest_id, kRepeatQuest);
  const QuestPositionData* position = entry.GetCurrentData(quests->Manager());
  ASSERT_NE(position, nullptr);
  ASSERT_FALSE(position->lstPositionUnitData.empty());
  const QuestPositionUnitData& unit = position->lstPositionUnitData.front();
  ASSERT_FALSE(unit.pos.empty());

  // On the map, the marker's point is tapped and walked to.
  map.ShowWorldmap(kFieldArea);
  ASSERT_TRUE(Pump([&] { return map.IsWorldmapShow(); }, 600)) << "the world map panel did not open";
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  ASSERT_NE(panel, nullptr);
  panel->CapsuleModelClickMove(unit.cuid, unit.pos.front(), engine::Vector3());
  panel->_touchMovePanel->_buttonMove->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return map.IsNaviInstructionShow(); }, 600)) << "no guide line to the quest's NPC";
  ASSERT_TRUE(Pump([&] { return Ground(At(), kElder) < 1.0f; }, 3000))
      << "the walk did not reach the elder, it stands " << Ground(At(), kElder) << " away";
}

}  // namespace
