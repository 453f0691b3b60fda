/*
 * Checks MirelWaypoint by feeding server answers straight to its handler and reading its requests
 * back from a recording connector. Every test gets a fresh fixture, so lists and waiting callbacks
 * do not carry over from one test to the next. Tutorials, HUD, ranking and texts are recorders
 * too, filled with just the rows and strings a test needs.
 */
#include "features/worldmap/waypoint/MirelWaypoint.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "data/rows/GameContentsMapData.h"
#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "util/MirelUtil.h"

namespace {

// The same numbers as the waypoint panel's area types; they travel as the type option of list
// entries and move requests.
constexpr int kField = 2, kTower = 3;

class MirelWaypointTest : public engine::testing::EngineTest {
 protected:
  // Each entry is {tower, floor, type}. Context 0 makes the answer a total list, the 1 used below
  // a partial one.
  static KVNF::sc_waypoint_list_res List(std::int64_t context, std::initializer_list<std::array<int, 3>> entries) {
    KVNF::sc_waypoint_list_res res;
    res.set_context(context);
    for (const auto& [tower, floor, type] : entries) {
      KVNF::WaypointInfo& info = *res.add_waypoint();
      info.set_ttowerkey(tower);
      info.set_floor(floor);
      info.set_typeoption(type);
    }
    return res;
  }
  void Answer(const KVNF::sc_waypoint_list_res& res) { waypoint.On_sc_waypoint_list_res(AGENTTYPE::FIELD, 0, res); }

  // Declaration order matters: the recorders and their scopes are built before the waypoint and
  // destroyed after it.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  MirelWaypoint waypoint;
};

TEST_F(MirelWaypointTest, PartialListsReplaceOnlyTheTowersTheyNameAndTotalListsReplaceAll) {
  Answer(List(0, {{1, 1, kField}, {2, 4, kTower}}));
  // The context is 1 but the entries name tower 3: the towers replaced come from the entries, so
  // tower 1 keeps its floor.
  Answer(List(1, {{3, 1, kField}, {3, 2, kTower}}));
  EXPECT_TRUE(waypoint.IsEnableFloor(3, 1, kField));
  EXPECT_TRUE(waypoint.IsEnableFloor(3, 2, kTower)) << "both entries of one tower survive";
  EXPECT_FALSE(waypoint.IsEnableFloor(3, 2, kField)) << "a field and a tower waypoint are apart";
  EXPECT_TRUE(waypoint.IsEnableFloor(1, 1, kField)) << "other towers stay";
  EXPECT_TRUE(waypoint.IsEnableLeastOneFloor(2, 4)) << "a tower waypoint alone";
  EXPECT_FALSE(waypoint.IsEnableFloor(9, 1, kField)) << "a tower without a list";

  Answer(List(1, {{1, 5, kField}}));
  EXPECT_FALSE(waypoint.IsEnableFloor(1, 1, kField));
  EXPECT_TRUE(waypoint.IsEnableFloor(1, 5, kField));

  // The request for tower 0 carries context 0 and its answer finds the waiting callback by that
  // number; the second answer finds none left.
  int total = 0;
  waypoint.SendWayPointListReq(0, [&] { ++total; });
  const auto* req = connector.SentOf<KVNF::cs_waypoint_list_req>().back();
  EXPECT_EQ(req->context(), 0);
  Answer(List(0, {}));
  Answer(List(0, {}));
  EXPECT_EQ(total, 1) << "the callback runs once";
  EXPECT_FALSE(waypoint.IsEnableFloor(2, 4, kTower)) << "an empty total list empties every tower";
}

TEST_F(MirelWaypointTest, AMoveGoesOutOnlyWhileTheWaypointContentIsOpen) {
  waypoint.OnMoveReqWayPoint(1, 2, kField, 7);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_waypoint_move_req>().empty()) << "no content row";

  auto row = std::make_shared<GameContentsMapData>();
  tutorials.firstRowsByName[MirelWaypoint::kWaypointContent] = row;
  tutorials.conditionTexts[row.get()] = "Reach level 5";
  waypoint.OnMoveReqWayPoint(1, 2, kField, 7);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_waypoint_move_req>().empty());
  // Two refused moves but one message: without a content row there is no condition to show.
  EXPECT_EQ(hud.Count("OpenTopMessage"), 1);

  tutorials.openRows.insert(row.get());
  // Cut to 32 bits this id would be 7, so the comparison at the end fails if it is narrowed on the
  // way.
  const std::int64_t aid = (std::int64_t{1} << 40) + 7;
  waypoint.OnMoveReqWayPoint(1, 2, kField, 0);
  waypoint.SendWayPointAddReq(aid);
  const auto moves = connector.SentOf<KVNF::cs_waypoint_move_req>();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0]->target().floor(), 2);
  EXPECT_EQ(moves[0]->target().typeoption(), kField);
  EXPECT_EQ(connector.SentOf<KVNF::cs_waypoint_add_req>().back()->aid(), aid) << "the whole 64-bit actor id";
}


TEST_F(MirelWaypointTest, TheOrdealTowerOpensOnlyWhileItsRankingSeasonRuns) {
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  strings.texts = {{"ordeal_opentime", "opens in {0}"}, {"comn_RemainingTime_Second", "{0}s"},
                   {"comn_RemainingTime_MinuteOnly", "{0}m"}};
  // A leftover text proves that an open tower clears the reason.
  std::string reason = "stale";
  EXPECT_TRUE(MirelWaypoint::CheckOpenTower("tower_goddess", reason));
  EXPECT_EQ(reason, "");
  EXPECT_FALSE(MirelWaypoint::CheckOpenTower(MirelWaypoint::kOrdealTower, reason)) << "no ranking status";
  // Status 3 is not kOrdealSeasonOpen (2), so the tower is locked, and the 10 must come back
  // inside the reason as a time.
  pvp.rankingStatuses[MirelWaypoint::kOrdealRankingType] = {3, "closed", 10};
  EXPECT_FALSE(MirelWaypoint::CheckOpenTower(MirelWaypoint::kOrdealTower, reason));
  EXPECT_EQ(reason, "opens in " + MirelUtil::GetTimeString(10));
  EXPECT_NE(reason.find("10"), std::string::npos);
  pvp.rankingStatuses[MirelWaypoint::kOrdealRankingType] = {MirelWaypoint::kOrdealSeasonOpen, "on", 10};
  EXPECT_TRUE(MirelWaypoint::CheckOpenTower(MirelWaypoint::kOrdealTower, reason));
}

}  // namespace
