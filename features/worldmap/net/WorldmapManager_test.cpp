/*
 * Drives WorldmapManager without a network: the requests it sends are read back from a recording
 * connector, and answers are built as messages and handed straight to its On_ handlers. The first
 * fixture sets up one tower's waypoint row, the recorders standing behind the service faces, and a
 * started manager; its tests cover requests, answer slots, the map-id cache and the pending
 * target. The second fixture builds on it with a registry for the notices and recorded widgets, to
 * follow a floor's reward from its arrival to its taking. Popups are looked for only after a frame
 * step, and state held in statics is cleared again so that it does not reach the next test.
 */
#include "features/worldmap/net/WorldmapManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "data/rows/GameWayPointData.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "engine/core/ScopedLogLevel.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "net/session/model/DataObserverRegistry.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::Common::PopupWindow::UIPopupWindow;
using KeyList = KVNF::sc_worldmap_keylist_res;

// Tests share nothing through this fixture: a new one is built per test, so the manager starts
// with an empty cache, empty answer slots and no pending target.
class WorldmapManagerTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    widgets_test::WidgetsTestBed::SetUp();
    // The rows are static, so any left from before would add towers beside the one opened next.
    GameWayPointData::Clear();
    // The single row does two jobs: tower 101 is known while 999 is not, and maxFloor 2 makes the
    // whole-tower request cover floors 1 and 2.
    tables.Add("GameWayPointData", R"([{"key": 1, "TTowerKey": 101, "TTowerName": "tower_a", "maxFloor": 2}])")
        .Open({}, true);
    strings.texts = {{"map_nomove_boss_block", "A boss blocks the way"}};
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
    manager.Start();
  }
  void TearDown() override {
    // The fixture's members, the manager included, are still alive here; they go only after
    // TearDown has returned.
    GameWayPointData::Clear();
    widgets_test::WidgetsTestBed::TearDown();
  }

  // The key lists sent, as (stage type, tower, floor) per key.
  std::vector<std::vector<std::vector<int>>> SentKeys() const {
    std::vector<std::vector<std::vector<int>>> out;
    // The connector keeps what was sent for the whole test, so callers index by request order and
    // an unchanged size proves that nothing went out.
    for (const auto* req : connector.SentOf<KVNF::cs_worldmap_keylist_req>()) {
      std::vector<std::vector<int>> keys;
      for (const auto& k : req->mapinfokeys()) keys.push_back({k.stagetype(), k.ttowerkey(), k.floor()});
      out.push_back(keys);
    }
    return out;
  }
  // Each map needs three numbers in the order stage type, tower, floor, as they are read by index
  // without a check. With no maps the key-map field stays unset, which is the same as a bare
  // answer.
  static KeyList Keys(std::int64_t context, const std::vector<std::pair<std::string, std::vector<int>>>& maps) {
    KeyList res;
    res.set_context(context);
    for (const auto& [suid, key] : maps) {
      KVNF::Worldmap_KeyMap* map = res.mutable_worldmap_keymaps()->add_worldmap_keymaps();
      map->set_suid(suid);
      map->mutable_keyinfo()->set_stagetype(key[0]);
      map->mutable_keyinfo()->set_ttowerkey(key[1]);
      map->mutable_keyinfo()->set_floor(key[2]);
    }
    return res;
  }
  // Needs at least one destination request sent before, since back() of an empty list is
  // undefined. The reference is to the recorded message, not to the temporary list of pointers.
  const KVNF::cs_ttowermap_dest_req& LastDest() const { return *connector.SentOf<KVNF::cs_ttowermap_dest_req>().back(); }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // Each face is declared after the recorder it points to, so on destruction the face goes first
  // and does not outlive its recorder.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  // Declared last, so it is built when the faces are in place and destroyed while they still are.
  WorldmapManager manager;
};

TEST_F(WorldmapManagerTest, KeyListAsksForTheUnionFirstAndNothingForATowerWithoutWaypoints) {
  manager.SendWorldMapKeyListReq(101, 3, true, nullptr);
  EXPECT_TRUE(ui.indicatorShown);
  ASSERT_EQ(SentKeys().size(), 1u);
  // Stage type 4 is the union map, asked with tower 0 and floor 0; then come field (0) and dungeon
  // (1) of the floor. Floor 3 is asked although the row's maxFloor is 2: a single-floor request is
  // not cut to the tower's height.
  EXPECT_EQ(SentKeys()[0], (std::vector<std::vector<int>>{{4, 0, 0}, {0, 101, 3}, {1, 101, 3}}));

  // The first request left the flag on; without the reset the next check would pass even if the
  // second request did nothing.
  ui.indicatorShown = false;
  manager.SendWorldMapKeyListReq(999, 3, true, nullptr);
  EXPECT_TRUE(ui.indicatorShown) << "the busy indicator shows and stops by itself";
  EXPECT_EQ(SentKeys().size(), 1u) << "a tower without a waypoint row sends nothing";

  manager.SendWorldMapTowerKeyListReq(101, nullptr);
  ASSERT_EQ(SentKeys().size(), 2u);
  // Two floors with two stage types each give four keys, floor by floor, and the union map is not
  // among them.
  EXPECT_EQ(SentKeys()[1], (std::vector<std::vector<int>>{{0, 101, 1}, {1, 101, 1}, {0, 101, 2}, {1, 101, 2}}));
}

TEST_F(WorldmapManagerTest, KeyListAnswersFillTheCacheOnceAndGoToTheLatestCallback) {
  EXPECT_FALSE(manager.GetCurlstworldMapPortalSuids(StageType::FIELD, 0, 5).has_value()) << "none, not empty";
  int first = 0, second = 0;
  manager.SendWorldMapKeyListReq(101, 5, true, [&](const KeyList&) { ++first; });
  // The same floor is asked again before any answer came; this callback takes the slot over from
  // the first, which is then never called.
  manager.SendWorldMapKeyListReq(101, 5, true, [&](const KeyList&) { ++second; });
  manager.On_sc_worldmap_keylist_res(AGENTTYPE::FIELD, 0,
                                     Keys(7, {{"union", {4, 0, 0}}, {"f5", {0, 101, 5}}, {"d5", {1, 101, 5}}}));
  // Repeats the id f5 under tower 102, floor 9. The cache drops the entry, but the callback still
  // runs, which is why second reaches 2.
  manager.On_sc_worldmap_keylist_res(AGENTTYPE::FIELD, 0, Keys(8, {{"f5", {0, 102, 9}}}));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);

  const WorldMapCapsuleSuidData kept = manager.GetWorldmapSuidData("f5");
  // The 7 comes from the answer's own context field; the handler's context argument was 0 both
  // times.
  EXPECT_EQ(kept.context, 7) << "a repeated id keeps its first entry";
  EXPECT_EQ(kept.ttowerKey, 101);
  // Tower 33 and floor 2 match no entry: for the union map both numbers are ignored.
  EXPECT_EQ(manager.GetWorldmapSuidData(33, 2, StageType::UNION).suid, "union");
  EXPECT_TRUE(manager.GetWorldmapSuidData(101, 6, StageType::FIELD).suid.empty());
  EXPECT_TRUE(manager.IsExistSuidData(101, 6, StageType::FIELD)) << "true means still to ask";
  EXPECT_FALSE(manager.IsExistSuidData(101, 5, StageType::DUNGEON));
  EXPECT_EQ(manager.GetCurlstworldMapPortalSuids(StageType::FIELD, 0, 5), std::vector<std::string>{"f5"})
      << "tower 0 means the first tower";
  EXPECT_EQ(manager.GetCurlstworldMapPortalSuid(StageType::DUNGEON, 101, 5), "d5");
  // Once the cache holds something, a floor without maps gives an empty list; the missing value at
  // the start of the test stands for an empty cache alone.
  EXPECT_EQ(manager.GetCurlstworldMapPortalSuids(StageType::FIELD, 101, 6), std::vector<std::string>{});
  EXPECT_EQ(manager.GetAllCurlstworldMapPortalSuid(), (std::vector<std::string>{"union", "f5", "d5"}));

  KeyList bare;
  manager.On_sc_worldmap_keylist_res(AGENTTYPE::FIELD, 0, bare);
  EXPECT_EQ(second, 2) << "an answer without key maps is dropped";
}

TEST_F(WorldmapManagerTest, DestinationsCarryAPositionOnlyWhenWalkingToOneAwayFromTheOrigin) {
  struct Case {
    engine::Vector3 pos;
    bool carried;
  };
  // The middle case sits 0.001 from the origin and still counts as away from it, so a nearby
  // target must not be rounded down to no position.
  for (const Case& c : {Case{{0, 0, 0}, false}, Case{{0, 0, 0.001f}, true}, Case{{3, 1, -2}, true}}) {
    manager.SendTTowermapDestReq(101, 2, false, "cap", "", 0, 0, 2, c.pos, nullptr);
    EXPECT_EQ(LastDest().has_pos(), c.carried) << c.pos.z;
    EXPECT_EQ(LastDest().move_type(), 1);
  }
  // The last request is the loop's third case, so x is 3.
  EXPECT_FLOAT_EQ(LastDest().pos().x(), 3);
  EXPECT_EQ(LastDest().waypoint_type(), 2);

  manager.SendImmediatelyMove(101, 2, false, "cap", "", 0, 0, 2, nullptr);
  EXPECT_FALSE(LastDest().has_pos());
  EXPECT_EQ(LastDest().move_type(), 2);

  manager.SendAutoMove("", "npc-7", nullptr);
  EXPECT_EQ(LastDest().actor_uid(), "npc-7");
  // Tower 0 goes out as it is: the short forms name the target by capsule or actor id alone, and 0
  // is not turned into the first tower here as it is in the cache lookup.
  EXPECT_EQ(LastDest().ttowerkey(), 0);
  EXPECT_EQ(LastDest().move_type(), 1);
  manager.SendImmediatelyMove("cap2", "", nullptr);
  EXPECT_EQ(LastDest().cuid(), "cap2");
  EXPECT_EQ(LastDest().move_type(), 2);
}

// The walking form through the single instance: the newest manager until
// it goes, nothing sent without one.
TEST_F(WorldmapManagerTest, TheStaticWalkToAnActorGoesThroughTheSingleManager) {
  EXPECT_EQ(WorldmapManager::Get(), &manager);
  int calls = 0;
  WorldmapManager::SendMoveByActor("", "npc-7", [&](const KVNF::sc_ttowermap_dest_res&) { ++calls; });
  ASSERT_EQ(connector.SentOf<KVNF::cs_ttowermap_dest_req>().size(), 1u);
  EXPECT_EQ(LastDest().actor_uid(), "npc-7");
  EXPECT_EQ(LastDest().ttowerkey(), 0);
  EXPECT_FALSE(LastDest().has_pos());
  EXPECT_EQ(LastDest().move_type(), 1);
  manager.On_sc_ttowermap_dest_res(AGENTTYPE::FIELD, 0, KVNF::sc_ttowermap_dest_res());
  EXPECT_EQ(calls, 1) << "the answer reaches the static call's callback";

  {
    // A second manager takes the single-instance place as soon as it exists. When it goes, the
    // place is left empty and not handed back, although the fixture's manager is still alive.
    WorldmapManager second;
    second.Start();
    EXPECT_EQ(WorldmapManager::Get(), &second);
  }
  EXPECT_EQ(WorldmapManager::Get(), nullptr) << "none once the newest manager went";
  WorldmapManager::SendMoveByActor("", "npc-8", nullptr);
  // Still the one request from the start of the test.
  EXPECT_EQ(connector.SentOf<KVNF::cs_ttowermap_dest_req>().size(), 1u);
}

TEST_F(WorldmapManagerTest, DestinationAnswersShowTheirFailureAndAlwaysReachTheLatestCallback) {
  int calls = 0;
  manager.SendAutoMove("cap", "", [&](const KVNF::sc_ttowermap_dest_res&) { ++calls; });
  // An empty callback replaces the earlier one as well, so the answer below reaches nobody.
  manager.SendAutoMove("cap", "", nullptr);
  KVNF::sc_ttowermap_dest_res res;
  manager.On_sc_ttowermap_dest_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(calls, 0) << "the second request took the slot without a callback";

  manager.SendAutoMove("cap", "", [&](const KVNF::sc_ttowermap_dest_res&) { ++calls; });
  manager.On_sc_ttowermap_dest_res(AGENTTYPE::FIELD, 0, res);
  // Popups are checked after a frame has run; without the step, a popup still waiting to open
  // would pass as none shown.
  frames.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(UIPopupWindow::IsOpened()) << "success shows nothing";

  res.set_result(2);
  // No new request was made: the slot still holds the last callback, so one request can be
  // answered twice and calls goes from 1 to 2.
  manager.On_sc_ttowermap_dest_res(AGENTTYPE::FIELD, 0, res);
  frames.Step();
  EXPECT_EQ(calls, 2) << "a refusal still reaches the callback";
  ASSERT_TRUE(UIPopupWindow::IsOpened());
}

TEST_F(WorldmapManagerTest, LocationRequestsNameTheStageOfTheArea) {
  struct Case {
    MirelAreaType area;
    int stage;
    bool summary;
  };
  // World shares stage type 0 with Field, so only the summary flag tells the two requests apart.
  for (const Case& c : {Case{MirelAreaType::Union, 4, false}, Case{MirelAreaType::Tower, 1, false},
                        Case{MirelAreaType::Field, 0, false}, Case{MirelAreaType::World, 0, true}}) {
    manager.SendTTowermapLocationInfoReq(101, 1, 3, c.area, "", 0, nullptr);
    const auto* req = connector.SentOf<KVNF::cs_map_location_info_req>().back();
    EXPECT_EQ(req->stage_type(), c.stage);
    EXPECT_EQ(req->worldmap_summary(), c.summary);
    // In this form an empty quest id leaves the quest entry out, unlike the quest form below.
    EXPECT_EQ(req->quest_id_size(), 0);
  }
  int answered = 0;
  manager.SendTTowermapLocationIfoReq("", 2, true, [&](const KVNF::sc_map_location_info_res&) { ++answered; });
  const auto* quest = connector.SentOf<KVNF::cs_map_location_info_req>().back();
  EXPECT_EQ(quest->quest_id_size(), 1) << "the quest entry goes along whatever its id";
  EXPECT_EQ(quest->quest_status(0), 2);
  manager.On_sc_map_location_info_res(AGENTTYPE::FIELD, 0, {});
  EXPECT_EQ(answered, 1);
}

TEST_F(WorldmapManagerTest, BossGaugesKeepTheLatestStatusPerFloor) {
  KVNF::sc_ttower_boss_gauge_res res;
  auto* boss = res.add_boss_timer();
  boss->set_ttowerkey(101);
  boss->set_floor(3);
  // Whole seconds are cut, not rounded: 1999 / 1000 gives 1.
  boss->set_duration(1999);
  auto* other = res.add_boss_timer();
  other->set_ttowerkey(101);
  other->set_floor(4);
  manager.On_sc_ttower_boss_gauge_res(AGENTTYPE::FIELD, 0, res);
  // Takes floor 4 out of the answer, so the second one carries floor 3 alone and shows that floors
  // it leaves out keep their status.
  res.mutable_boss_timer()->DeleteSubrange(1, 1);
  res.mutable_boss_timer(0)->set_status(9);
  manager.On_sc_ttower_boss_gauge_res(AGENTTYPE::FIELD, 0, res);
  const auto& list = manager.GetDungeonBossStatus();
  ASSERT_EQ(list.size(), 2u);
  // The list was floor 3, floor 4. The new status removes the old floor 3 entry and goes to the
  // end, giving 4, 3, so callers must not rely on a floor's index.
  EXPECT_EQ(list[1].floor, 3);
  EXPECT_EQ(list[1].status, 9);
  EXPECT_EQ(list[1].duration, 1) << "milliseconds to whole seconds";
}

TEST_F(WorldmapManagerTest, TreasureBoxAnswersGoOnceAndTheRequestIsReused) {
  int answered = 0;
  manager.SendWorldmapTreasureboxReq({}, [&](const KVNF::sc_worldmap_treasurebox_res&) { ++answered; });
  EXPECT_TRUE(connector.SentOf<KVNF::cs_worldmap_treasurebox_req>().empty());
  manager.SendWorldmapTreasureboxReq({"a", "b"}, [&](const KVNF::sc_worldmap_treasurebox_res&) { ++answered; });
  manager.SendWorldmapTreasureboxReq({"c"}, [&](const KVNF::sc_worldmap_treasurebox_res&) { ++answered; });
  const auto sent = connector.SentOf<KVNF::cs_worldmap_treasurebox_req>();
  ASSERT_EQ(sent.size(), 2u);
  // The manager fills the same request object each time; if the ids were not emptied first, this
  // one would carry a, b and c.
  EXPECT_EQ(sent[1]->suids_size(), 1);
  manager.On_sc_worldmap_treasurebox_res(AGENTTYPE::FIELD, 0, {});
  manager.On_sc_worldmap_treasurebox_res(AGENTTYPE::FIELD, 0, {});
  // Both callbacks raise the same counter, so 1 shows two things: the replaced callback stayed
  // silent, and the second answer found the slot already used up.
  EXPECT_EQ(answered, 1);
}

TEST_F(WorldmapManagerTest, MapDataAnswersStoreTheLayoutsBeforeTheCallback) {
  manager.SendWorldMapMapDataListReq({}, [](const KVNF::sc_worldmap_datalist_res&) { ADD_FAILURE(); });
  EXPECT_TRUE(connector.SentOf<KVNF::cs_worldmap_datalist_req>().empty()) << "nothing to ask";
  bool stored = false;
  manager.SendWorldMapDataListReq(5, {"stage1"}, [&](const KVNF::sc_worldmap_datalist_res&) {
    // Looked up inside the callback, because callers expect to read the layout there; storing
    // after the call would leave this false.
    stored = MirelWorldmapData::GetWorldMap("stage1") != nullptr;
  });
  EXPECT_EQ(connector.SentOf<KVNF::cs_worldmap_datalist_req>().back()->context(), 5);
  KVNF::sc_worldmap_datalist_res res;
  res.add_worldmapdatas()->set_suid("stage1");
  manager.On_sc_worldmap_datalist_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(stored);
  // The layouts are static and this fixture's TearDown does not drop them, so stage1 would still
  // be there for later tests.
  MirelWorldmapData::Clear();
}

TEST_F(WorldmapManagerTest, TheItemSourceTargetIsPendingUntilCleared) {
  EXPECT_EQ(manager.GetItemDropInfoActionData(), nullptr);
  manager.SetItemDropInfoActionData("visitKlass_shop", "", 4, "shop", 7);
  // Points into the manager's own pending target, so it must not be read after the clear below.
  const ItemDropInfoActionData* pending = manager.GetItemDropInfoActionData();
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->_linkType, "visitKlass_shop");
  EXPECT_EQ(pending->_linkValue02, 7);
  manager.ClearItemDropInfoActionData();
  EXPECT_EQ(manager.GetItemDropInfoActionData(), nullptr);
}

// The player setting off by hand drops the pending target; without a player
// the target waits for the menu or a clear.
TEST_F(WorldmapManagerTest, MovingByHandDropsThePendingItemSourceTarget) {
  actors.controlActorId = 1;
  // The index operator creates the entry, which is enough for the control actor 1 to count as
  // present.
  actors.spawned[1];
  manager.SetItemDropInfoActionData("visitKlass_make", "", 4, "recipe", 7);
  ASSERT_NE(manager.GetItemDropInfoActionData(), nullptr);
  actors.MoveControlActorAhead();
  EXPECT_EQ(manager.GetItemDropInfoActionData(), nullptr);

  manager.SetItemDropInfoActionData("visitKlass_make", "", 4, "recipe", 7);
  manager.ClearItemDropInfoActionData();
  // Set, cleared and set again: the new target needs its own listener, as the one of the cleared
  // target is gone with it.
  manager.SetItemDropInfoActionData("visitKlass_shop", "", 5, "shop", 8);
  actors.MoveControlActorAhead();
  EXPECT_EQ(manager.GetItemDropInfoActionData(), nullptr) << "one listener per pending target";

  // With no actor there is nothing to listen to when the target is set, so the move that follows
  // leaves it pending.
  actors.spawned.clear();
  manager.SetItemDropInfoActionData("visitKlass_shop", "", 5, "shop", 8);
  actors.MoveControlActorAhead();
  EXPECT_NE(manager.GetItemDropInfoActionData(), nullptr);
}

TEST_F(WorldmapManagerTest, ForecastsAskForOneFloorAndOnlySuccessfulAnswersAreRaised) {
  manager.SendWeatherForecastReq(101, 4, true);
  const auto sent = connector.SentOf<KVNF::cs_weather_forecast_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->ttowerkey(), 101);
  EXPECT_TRUE(sent[0]->is_indoor());
  ASSERT_EQ(sent[0]->floors_size(), 1);
  EXPECT_EQ(sent[0]->floors(0), 4);
  std::vector<int> heard;
  const engine::EventToken token = MirelHelper::EventWeatherForecastRes.Add(
      [&](const KVNF::sc_weather_forecast_res& res) { heard.push_back(res.ttowerkey()); });
  KVNF::sc_weather_forecast_res res;
  res.set_ttowerkey(7);
  res.set_result(1);
  manager.On_sc_weather_forecast_res(AGENTTYPE::FIELD, 0, res);
  res.set_result(0);
  manager.On_sc_weather_forecast_res(AGENTTYPE::FIELD, 0, res);
  // The handler holds a reference to the local heard, so it has to be removed before the test
  // returns.
  MirelHelper::EventWeatherForecastRes.Remove(token);
  // Both answers carry tower 7; a single entry means that the one with result 1 was held back.
  EXPECT_EQ(heard, std::vector<int>{7});
}

}  // namespace

namespace {

// The floor answers light the floors' world-map notices; taking a floor's
// reward marks it received and shows the reward, a full bag says so, and a
// floor the map does not know does nothing.
class WorldmapManagerFloorTest : public WorldmapManagerTest {
 protected:
  void SetUp() override {
    WorldmapManagerTest::SetUp();
    // The registry is shared by the whole process; the former one is kept here so that TearDown
    // can put it back.
    previous_ = Registry::Load();
    auto registry = std::make_shared<Registry>();
    MirelHudMenu::AddDataObserverClasses(*registry);
    Registry::Install(registry);
  }
  void TearDown() override {
    // Notices and floor data are reached through statics and would carry lit floors into the next
    // test.
    MirelNoticeManager::ReleaseDefault();
    MirelWorldmapData::ClearVariables();
    Registry::Install(previous_);
    WorldmapManagerTest::TearDown();
  }
  using Registry = Core::DataObserver::DataObserverRegistry;
  std::shared_ptr<const Registry> previous_;
  // Reads tower 101 only, the tower used by the answers in this test.
  static std::int64_t Notice(int floor) {
    return MirelNoticeManager::getDefault()->GetNoticeValue(MirelNoticeManager::GetWorldMapNoticeKey(101, floor));
  }
  static KVNF::sc_ttowermap_action_res Taken(int floor, int result) {
    KVNF::sc_ttowermap_action_res res;
    res.set_ttowerkey(101);
    res.set_floor(floor);
    res.set_action(WorldmapManager::kActionTakeReward);
    res.set_result(result);
    return res;
  }

  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
};

TEST_F(WorldmapManagerFloorTest, FloorAnswersLightTheirNoticesAndATakenRewardShows) {
  KVNF::sc_ttowermap_overall_res overall;
  overall.set_ttowerkey(101);
  KVNF::TTowerInfo& floor = *overall.mutable_ttowerinfo();
  floor.set_floor_suid("ttower_0_101_3");
  floor.set_floor(3);
  floor.set_reward_status(1);
  // This item is stored with the floor and is what the reward panel shows later; the action answer
  // itself carries none.
  KVNF::Item& item = *floor.add_reward_items()->mutable_item();
  item.set_key(1000);
  item.set_count(2);
  manager.On_sc_ttowermap_overall_res(AGENTTYPE::FIELD, 0, overall);
  EXPECT_EQ(Notice(3), 1);

  KVNF::sc_ttowermap_info_res statuses;
  statuses.set_ttowerkey(101);
  statuses.set_info_type(WorldmapManager::kInfoRewardStatus);
  KVNF::TTowerInfo_UnitRewardStatus& status = *statuses.add_rewardstatus_list();
  status.set_floor(4);
  status.set_reward_status(1);
  // Floor 4 has no floor data stored, only this status, and its notice lights all the same.
  manager.On_sc_ttowermap_info_res(AGENTTYPE::FIELD, 0, statuses);
  EXPECT_EQ(Notice(4), 1);
  // The info answer stores its base or reward-status list alone.
  KVNF::sc_ttowermap_info_res other;
  other.set_ttowerkey(101);
  // The type says reward statuses while the list filled below is the base one, so floor 9 must not
  // be stored. The last part of the test relies on that, using floor 9 as the unknown floor.
  other.set_info_type(WorldmapManager::kInfoRewardStatus);
  KVNF::TTowerInfo& listed = *other.add_ttowerinfo_list();
  listed.set_floor(9);
  listed.set_floor_suid("ttower_0_101_9");
  manager.On_sc_ttowermap_info_res(AGENTTYPE::FIELD, 0, other);
  EXPECT_EQ(MirelWorldmapData::Get(9, 101, 0), nullptr);

  int answered = 0;
  manager.SendTTowermapActionReq(WorldmapManager::kActionTakeReward, 3, 101, 0,
                                 [&](const KVNF::sc_ttowermap_action_res&) { ++answered; });
  // The placeholder takes the floor number, so floor 3 gives the title checked below.
  strings.texts["map_floorClear"] = "Floor {0} cleared";
  manager.On_sc_ttowermap_action_res(AGENTTYPE::FIELD, 0, Taken(3, 0));
  EXPECT_EQ(answered, 1);
  // The notice moves from 1, reward waiting, to 2, reward received.
  EXPECT_EQ(Notice(3), WorldmapManager::kRewardReceived);
  ASSERT_EQ(widgets.Count("ShowCommonRewardPanel"), 1);
  EXPECT_EQ(widgets.rewardTitle, "Floor 3 cleared");
  EXPECT_EQ(widgets.rewardItems.size(), 1u);

  manager.On_sc_ttowermap_action_res(AGENTTYPE::FIELD, 0, Taken(3, WorldmapManager::kResultInvenFull));
  frames.Step();
  EXPECT_TRUE(UIPopupWindow::IsOpened()) << "the bag has no room";
  // The count stays at 1 from the earlier success: a full bag opens the popup and no second panel.
  EXPECT_EQ(widgets.Count("ShowCommonRewardPanel"), 1);

  int unknown = 0;
  manager.SendTTowermapActionReq(WorldmapManager::kActionTakeReward, 9, 101, 0,
                                 [&](const KVNF::sc_ttowermap_action_res&) { ++unknown; });
  // The result is a success, yet the floor lookup fails first, so neither the callback nor the
  // panel is reached.
  manager.On_sc_ttowermap_action_res(AGENTTYPE::FIELD, 0, Taken(9, 0));
  EXPECT_EQ(unknown, 0) << "a floor the map does not know";
  EXPECT_EQ(widgets.Count("ShowCommonRewardPanel"), 1);
}

}  // namespace
