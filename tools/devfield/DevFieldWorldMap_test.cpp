// The world map in the field server: walks and jumps to a destination of
// the sample world, the destinations it cannot resolve, and the location
// question of the item source panel.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "tools/devfield/DevFieldWorld.h"
#include "tools/devfield/DevFieldWorldMap.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldWorldMap;
using Player = devfield::testing::DevFieldPlayer;

// The character behind Join("dev"); OwnMove uses the id to pick its commands out of the pushes.
constexpr std::int64_t kTester = 1001;

class DevFieldWorldMapTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    tester = &Join("dev");
  }
  // Sends one destination request and waits for its answer; an empty optional means none came.
  std::optional<KVNF::sc_ttowermap_dest_res> Dest(KVNF::cs_ttowermap_dest_req req) {
    tester->Send(req);
    return tester->Next<KVNF::sc_ttowermap_dest_res>();
  }
  // Looks at the first entry of a command push and accepts it when it is the tester's. Where no
  // move is expected the full 500 ms pass before the check succeeds.
  std::optional<KVNF::sc_channel_command_push> OwnMove() {
    return tester->NextWhere<KVNF::sc_channel_command_push>(
        [](const KVNF::sc_channel_command_push& p) { return p.pc_size() > 0 && p.pc(0).id() == kTester; }, 500);
  }

  Player* tester = nullptr;
};

TEST_F(DevFieldWorldMapTest, AWalkToAnotherCapsuleGoesToItsPortalWithTheDistanceInTheGuide) {
  KVNF::cs_ttowermap_dest_req req;
  req.set_cuid("cap2");
  req.set_move_type(DevFieldWorldMap::kWalk);
  const auto res = Dest(req);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  EXPECT_EQ(res->cuid(), "cap2");
  // The answer gives the place to walk to first, the portal at (18, 10) in the character's own
  // capsule, although the capsule it echoes is the one asked for.
  EXPECT_FLOAT_EQ(res->pos().x(), 18);
  EXPECT_FLOAT_EQ(res->pos().z(), 10);

  const auto move = OwnMove();
  ASSERT_TRUE(move) << "the character is not moved";
  const KVNF::Command& command = move->pc(0).command();
  EXPECT_EQ(command.id(), 0);
  EXPECT_FLOAT_EQ(command.target_pos().x(), 18);
  EXPECT_GT(command.duration(), 0);
  EXPECT_FLOAT_EQ(command.movespd(), 5) << "the sample world's run speed";

  const auto guide = tester->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) {
        return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_map();
      },
      500);
  // The guide push has to be there before its first entry is read, hence ASSERT and not EXPECT.
  ASSERT_TRUE(guide);
  const KVNF::PCControlMap& map = guide->controlupdate(0).update_map();
  EXPECT_EQ(map.dest_cuid(), "cap1") << "the portal stands in the character's capsule";
  EXPECT_GT(map.distance(), 0);
  EXPECT_EQ(map.dest_portal_idx(), 1) << "the guide line leads to the portal";
  EXPECT_EQ(map.dest_guide_view_type(), DevFieldWorldMap::kGuideShown);

  // Standing at the portal now, a walk to a point starts there.
  req.clear_cuid();
  // With the capsule cleared the point counts in the capsule the character is in. It lies 2 units
  // from the portal along x, which keeps the duration below easy to work out.
  req.mutable_pos()->set_x(20);
  req.mutable_pos()->set_z(10);
  ASSERT_TRUE(Dest(req));
  const auto next = OwnMove();
  ASSERT_TRUE(next);
  // The test does not wait out the first walk, yet the next one starts at x 18: the server takes
  // the target of a walk as the character's place for the next request.
  EXPECT_FLOAT_EQ(next->pc(0).command().current_pos().x(), 18);
  // The distance from x 18 to x 20 is 2, and 2 / 5 is 0.4 seconds, or 400 ms.
  EXPECT_EQ(next->pc(0).command().duration(), 400) << "2 units at 5 a second";
}

TEST_F(DevFieldWorldMapTest, AWalkToAPointWhereAnActorStandsIsGuidedToThatActor) {
  // Sends the request as a walk and returns the map part of the guide that follows. It gives
  // nothing when either the answer or the guide is missing. The request is taken by value so that
  // setting the move type leaves the caller's untouched.
  const auto guideOf = [this](KVNF::cs_ttowermap_dest_req req) -> std::optional<KVNF::PCControlMap> {
    req.set_move_type(DevFieldWorldMap::kWalk);
    if (!Dest(req)) return std::nullopt;
    const auto guide = tester->NextWhere<KVNF::sc_channel_update_push>(
        [](const KVNF::sc_channel_update_push& p) {
          return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_map();
        },
        500);
    if (!guide) return std::nullopt;
    return guide->controlupdate(0).update_map();
  };
  // The elder stands at (3, 0, 6): a tap a metre beside him.
  KVNF::cs_ttowermap_dest_req near;
  // Off by 0.5 in x and 0.8 in z, about 0.94 units from the elder, so the guide has to find him
  // near the point and not exactly on it.
  near.mutable_pos()->set_x(3.5f);
  near.mutable_pos()->set_z(6.8f);
  const auto toElder = guideOf(near);
  ASSERT_TRUE(toElder);
  EXPECT_EQ(toElder->dest_aid(), 4001);
  EXPECT_EQ(toElder->dest_guide_view_type(), DevFieldWorldMap::kGuideShown);
  // The elder by his id, as the map's NPC rows name him.
  KVNF::cs_ttowermap_dest_req byId;
  // The request carries the id as text, while the guide returns it as the number 4001.
  byId.set_actor_uid("4001");
  const auto named = guideOf(byId);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->dest_aid(), 4001);
  // A point of the next capsule: through the portal, guided to it.
  KVNF::cs_ttowermap_dest_req beyond;
  // A point is given along with the capsule here, and the guide still names the portal in cap1,
  // since that is the first leg of the way.
  beyond.set_cuid("cap2");
  beyond.mutable_pos()->set_x(10);
  beyond.mutable_pos()->set_z(5);
  const auto throughPortal = guideOf(beyond);
  ASSERT_TRUE(throughPortal);
  EXPECT_EQ(throughPortal->dest_portal_idx(), 1);
  EXPECT_EQ(throughPortal->dest_cuid(), "cap1");
  // The portal's own place.
  KVNF::cs_ttowermap_dest_req atPortal;
  // Half a unit from the portal at (18, 10). The guide names the portal and leaves the actor id at
  // 0, so a target is one or the other.
  atPortal.mutable_pos()->set_x(18);
  atPortal.mutable_pos()->set_z(10.5f);
  const auto toPortal = guideOf(atPortal);
  ASSERT_TRUE(toPortal);
  EXPECT_EQ(toPortal->dest_portal_idx(), 1);
  EXPECT_EQ(toPortal->dest_aid(), 0);
  // Open ground: no guide target.
  KVNF::cs_ttowermap_dest_req open;
  // Nothing stands near this point. The walk still sends a guide push, with view type 0 and no
  // actor, which is why the result is asserted to be present.
  open.mutable_pos()->set_x(-8);
  open.mutable_pos()->set_z(-8);
  const auto nowhere = guideOf(open);
  ASSERT_TRUE(nowhere);
  EXPECT_EQ(nowhere->dest_guide_view_type(), 0);
  EXPECT_EQ(nowhere->dest_aid(), 0);
}

TEST_F(DevFieldWorldMapTest, APointInAnotherCapsuleIsWalkedToThroughItsPortal) {
  KVNF::cs_ttowermap_dest_req req;
  req.set_cuid("cap2");
  // The point (5, 5) belongs to cap2. The answer must not hand it back as the place to walk to,
  // because the character is still in cap1 and goes to the portal at (18, 10) first.
  req.mutable_pos()->set_x(5);
  req.mutable_pos()->set_z(5);
  req.set_move_type(DevFieldWorldMap::kWalk);
  const auto res = Dest(req);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  EXPECT_FLOAT_EQ(res->pos().x(), 18);
  EXPECT_FLOAT_EQ(res->pos().z(), 10);
}

TEST_F(DevFieldWorldMapTest, TheWorldMapLayoutsAndTheTowerComeFromTheSampleWorld) {
  // Two layouts are asked for and the second is examined, which shows that the answers keep the
  // order of the request and that each carries its own stage id.
  KVNF::cs_worldmap_datalist_req layouts;
  layouts.add_suids("stage_0_101_1");
  layouts.add_suids("stage_0_101_2");
  tester->Send(layouts);
  const auto data = tester->Next<KVNF::sc_worldmap_datalist_res>();
  ASSERT_TRUE(data);
  ASSERT_EQ(data->worldmapdatas_size(), 2);
  EXPECT_EQ(data->worldmapdatas(1).suid(), "stage_0_101_2");
  ASSERT_EQ(data->worldmapdatas(1).capsules_size(), 2);
  EXPECT_EQ(data->worldmapdatas(1).capsules(0).cuid(), "cap1");
  // The capsules have to carry the id of the layout they came with, not that of the first one.
  EXPECT_EQ(data->worldmapdatas(1).capsules(0).suid(), "stage_0_101_2");
  EXPECT_EQ(data->worldmapdatas(1).portals_size(), 1);

  // Asks for the middle floor of a tower whose roof is 3, so the floor id in the answer can be
  // told from one that simply names the top.
  KVNF::cs_ttowermap_overall_req overall;
  overall.set_ttowerkey(101);
  overall.set_floor(2);
  tester->Send(overall);
  const auto tower = tester->Next<KVNF::sc_ttowermap_overall_res>();
  ASSERT_TRUE(tower);
  EXPECT_EQ(tower->ttowerkey(), 101);
  EXPECT_EQ(tower->roof_floor(), 3);
  EXPECT_EQ(tower->clear_floor(), 3);
  // The last number is the floor asked for and the one before it the tower, the same form the
  // floor info takes its tower from.
  EXPECT_EQ(tower->ttowerinfo().floor_suid(), "ttower_0_101_2");
}

TEST_F(DevFieldWorldMapTest, AJumpToAMonsterTakesNoTime) {
  KVNF::cs_ttowermap_dest_req req;
  // A monster is named by key alone, without a capsule or a point; the server has to find where
  // one stands in the sample world.
  req.set_actor_key(20001);
  req.set_move_type(DevFieldWorldMap::kJump);
  const auto res = Dest(req);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  const auto move = OwnMove();
  ASSERT_TRUE(move);
  // Duration 0 is what makes it a jump; the walks in the other tests take longer than 0.
  EXPECT_EQ(move->pc(0).command().duration(), 0);
  EXPECT_FLOAT_EQ(move->pc(0).command().target_pos().x(), 7) << "the wolf's place";
  EXPECT_FLOAT_EQ(move->pc(0).command().target_pos().z(), 9);
}

TEST_F(DevFieldWorldMapTest, UnresolvedDestinationsAreRefusedAndMoveNothing) {
  struct Case {
    const char* what;
    KVNF::cs_ttowermap_dest_req req;
  };
  // One request for each kind of destination that cannot be resolved; nothing is left wholly unset
  // on purpose.
  KVNF::cs_ttowermap_dest_req floor, stranger, unlinked, nothing, notANumber, endless, leap;
  floor.set_ttowerkey(101);
  floor.set_floor(3);
  stranger.set_actor_uid("nobody");
  unlinked.set_cuid("cap9");
  // A value that is not a number fails every ordered comparison, so a plain test against an upper
  // limit would let it through. It needs a case of its own beside the infinite one.
  notANumber.mutable_pos()->set_x(std::numeric_limits<float>::quiet_NaN());
  endless.mutable_pos()->set_z(std::numeric_limits<float>::infinity());
  // An ordinary finite point that is refused just because of the move type: bare points are walked
  // to elsewhere in these tests, but a jump needs something to land at.
  leap.mutable_pos()->set_x(12);
  leap.mutable_pos()->set_z(12);
  leap.set_move_type(DevFieldWorldMap::kJump);
  for (const Case& c : {Case{"a tower floor", floor}, Case{"an unknown actor", stranger},
                        Case{"a capsule no portal leads to", unlinked}, Case{"no destination", nothing},
                        Case{"a point that is not a number", notANumber}, Case{"a point infinitely far", endless},
                        Case{"a jump to a bare point", leap}}) {
    const auto res = Dest(c.req);
    ASSERT_TRUE(res) << c.what;
    // The text of the case goes into the message, since the seven cases share this one line.
    EXPECT_EQ(res->result(), DevFieldWorldMap::kNoWay) << c.what;
  }
  // A single check after the loop covers all seven refusals, as any move one of them caused would
  // still be waiting to be read.
  EXPECT_FALSE(OwnMove());
}

TEST_F(DevFieldWorldMapTest, AWalkToTheCapsuleItStandsInGoesToTheCapsuleOrigin) {
  KVNF::cs_ttowermap_dest_req req;
  // No point and no move type are set. Naming the capsule the character already stands in needs no
  // portal, so the target falls back to that capsule's origin.
  req.set_cuid("cap1");
  const auto res = Dest(req);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  const auto move = OwnMove();
  ASSERT_TRUE(move);
  EXPECT_FLOAT_EQ(move->pc(0).command().target_pos().x(), 0);
  // Above 0 also shows that the character did not start at the origin.
  EXPECT_GT(move->pc(0).command().duration(), 0);
}

TEST_F(DevFieldWorldMapTest, TheWaypointListAnswersTheRegisteredWaypointsOfTheTowerAsked) {
  // The sample world has one waypoint for tower 0 and none for tower 5. The context follows the
  // tower, so an answer can be matched to its question.
  for (const int tower : {0, 5}) {
    KVNF::cs_waypoint_list_req req;
    req.set_ttowerkey(tower);
    req.set_context(tower);
    tester->Send(req);
    const auto res = tester->Next<KVNF::sc_waypoint_list_res>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->context(), tower);
    // A tower without waypoints is answered with an empty list; the question does not go
    // unanswered.
    EXPECT_EQ(res->waypoint_size(), tower == 0 ? 1 : 0);
  }
}

TEST_F(DevFieldWorldMapTest, AMoveToARegisteredWaypointTeleportsAndAnUnregisteredOneIsRefused) {
  KVNF::cs_waypoint_move_req req;
  req.mutable_target()->set_ttowerkey(0);
  // Only the floor separates this refused target from the accepted one further down, so the
  // refusal must come from the floor.
  req.mutable_target()->set_floor(5);
  req.mutable_target()->set_typeoption(2);
  tester->Send(req);
  const auto refused = tester->Next<KVNF::sc_waypoint_move_res>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result(), DevFieldWorldMap::kNoWay);
  // Looks for a channel entry and not a command push, because an entry is how a waypoint move
  // would show itself.
  EXPECT_FALSE(tester->Next<KVNF::sc_channel_enter_res>(300)) << "an unregistered waypoint moves nothing";

  // The tower and the type option stay as set above, which makes floor 0 the registered waypoint.
  req.mutable_target()->set_floor(0);
  tester->Send(req);
  const auto res = tester->Next<KVNF::sc_waypoint_move_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  EXPECT_EQ(res->target().typeoption(), 2);
  // The teleport is a channel entry of the waypoint kind, not a move the
  // client would walk.
  const auto entered = tester->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered) << "the waypoint did not teleport the character";
  EXPECT_EQ(entered->movetype(), devfield::DevFieldWorld::kWaypointMove);
  EXPECT_EQ(entered->field().guid(), "cap1");
  EXPECT_FLOAT_EQ(entered->dest_pos().x(), 0) << "the capsule's origin";
  // Checked before the entry is followed: the teleport must not also send a walk, or the client
  // would move the character twice.
  EXPECT_FALSE(OwnMove()) << "no walk is commanded";
  // Follows the entry through to the arrival and returns what is shown there. Until that is done
  // the new place is merely announced.
  const auto arrived = tester->Follow(*entered);
  ASSERT_TRUE(arrived) << "the entry was not relay-started";
  // Asserted first, because reading pc(0) of an empty list is not allowed.
  ASSERT_GT(arrived->pc_size(), 0);
  EXPECT_FLOAT_EQ(arrived->pc(0).pos().current_pos().x(), 0) << "the character stands at the waypoint";
}

TEST_F(DevFieldWorldMapTest, TheLocationQuestionAnswersWhereTheMonstersOfAKeyStand) {
  KVNF::cs_actor_tower_location_req req;
  req.set_context(4);
  req.add_actor_keys(20001);
  // A key that no monster of the sample world has. It is left out of the answer instead of getting
  // an empty entry, so two keys asked give one location.
  req.add_actor_keys(777);
  tester->Send(req);
  const auto res = tester->Next<KVNF::sc_actor_tower_location_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->context(), 4);
  ASSERT_EQ(res->locations_size(), 1);
  EXPECT_EQ(res->locations(0).actor_key(), 20001);
  EXPECT_EQ(res->locations(0).cuid(), "cap1");
  EXPECT_EQ(res->locations(0).floor(), 0);
}

}  // namespace

namespace {

// The fixture is still in reach here, since all unnamed namespaces of one source file are the same
// namespace.
TEST_F(DevFieldWorldMapTest, AForecastAnswersEachFloorAskedWithTheSampleWorldsWeather) {
  KVNF::cs_weather_forecast_req req;
  req.set_ttowerkey(101);
  req.set_is_indoor(true);
  // One floor is asked for, so one info is expected; the answer has to name floor 3 itself and not
  // its position in the list.
  req.add_floors(3);
  tester->Send(req);
  const auto res = tester->Next<KVNF::sc_weather_forecast_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  EXPECT_EQ(res->ttowerkey(), 101);
  EXPECT_TRUE(res->is_indoor());
  ASSERT_EQ(res->infos_size(), 1);
  EXPECT_EQ(res->infos(0).floor(), 3);
  // The number of entries is left open, but there has to be one before the first is read.
  ASSERT_GT(res->infos(0).weather_size(), 0);
  EXPECT_EQ(res->infos(0).weather(0).weather_type(), 1);
}

}  // namespace
