/*
 * Drives a MirelWorldmap joined to a WorldmapManager, with recording fakes behind the service
 * faces, so a test acts by calling the map or by handing the manager a server answer, then reads
 * back what was sent, shown or hidden. The world map's head data and the current area parameters
 * are static state shared with the map, which is why the fixture clears them at both ends. The
 * view tests keep one order: Show, ChangeArea, then OnUpdateTowerMapInfo, because a changed view
 * waits for its floor data and is drawn when that answer comes. Results are read through SentOf on
 * the connector, counters captured by the hooks, and the map's own getters.
 */
#include "features/worldmap/map/MirelWorldmap.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "data/rows/GameTowerStageData.h"
#include "data/rows/GameWayPointData.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/map/MirelWorldmapDetailInfo.h"
#include "features/worldmap/map/MirelWorldmapModelLoader.h"
#include "features/worldmap/map/MirelWorldmapPositionIcon.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/testing/RecordingActors.h"
#include "features/worldmap/map/testing/CentreModelAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Status = MirelWorldmap::WorldmapStatus;

// The same string is the name a built centre model carries in the scene, so CentreModel can
// compare object names with it.
std::string CenterPath(int tower) { return CentreModelAssets::CenterPath(tower); }

class MirelWorldmapTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // These tables and parameters are static and outlive a fixture. Head data left by an earlier
    // test would let a refresh skip the wait that a later test checks for.
    GameWayPointData::Clear();
    // Tower 101 is the one tower with a waypoint row, so key list requests can be made for it and
    // not for 777. The two floor 50 stage rows differ in towerName, and the floor window test
    // expects a roof of 49 for 101 but 50 for 102. Tower 3 is the ordeal tower of the boss gauge
    // test through the showTypeValue01_int of the last table.
    tables.Add("GameWayPointData", R"([{"key": 1, "TTowerKey": 101, "TTowerName": "tower_a", "maxFloor": 60}])")
        .Add("GameTowerStageData", R"([{"primaryKey": 1, "key": 101, "floor": 50, "towerName": "NuLL"},
                                      {"primaryKey": 2, "key": 102, "floor": 50, "towerName": "tower_b"}])")
        .Add("GameWorldmapInfoData", R"([{"index": 1, "name": "tower_ordeal", "showType": "tower", "showTypeValue01_int": 3}])")
        .Open({}, true);
    MirelWorldmapData::Clear();
    CurrentAreaParamData::Current().Reset();
    camera.cameraManager = true;
    actors.controlActorId = 1;
    actors.spawned[1];
    // The player stands on floor 1 of tower 101. Tests lean on this: in the union view the
    // my-location button has to be enabled because the player is elsewhere.
    actors.towerFloor = MirelTowerFloor{101, 1};
    manager.Start();
    MirelWorldmap::PanelHooks hooks;
    hooks.push = [this] { ++pushes; };
    hooks.showInit = [this] { ++inits; };
    map.SetPanelHooks(hooks);
  }
  void TearDown() override {
    MirelWorldmapData::Clear();
    CurrentAreaParamData::Current().Reset();
    GameWayPointData::Clear();
    EngineTest::TearDown();
  }
  static CurrentAreaParamData& area() { return CurrentAreaParamData::Current(); }
  // The capsule ids of a tower floor and their layouts, as the server gives them.
  void Cache(int tower, int floor) {
    KVNF::sc_worldmap_keylist_res keys;
    int i = 0;
    // Three capsules make a floor complete here. The first has tower 0 and floor 0 in its key
    // info, though its id is still built from the requested tower and floor: Cache(101, 2) gives
    // m0_101_2, m1_101_2 and m2_101_2.
    for (const auto& [type, t, f] : {std::tuple{4, 0, 0}, std::tuple{0, tower, floor}, std::tuple{1, tower, floor}}) {
      KVNF::Worldmap_KeyMap* m = keys.mutable_worldmap_keymaps()->add_worldmap_keymaps();
      m->set_suid(Id(i++, tower, floor));
      m->mutable_keyinfo()->set_stagetype(type);
      m->mutable_keyinfo()->set_ttowerkey(t);
      m->mutable_keyinfo()->set_floor(f);
    }
    // The key list goes in before the layouts, in the order the ids become known: the second
    // answer refers to capsules by the ids that the first one introduced.
    manager.On_sc_worldmap_keylist_res(AGENTTYPE::FIELD, 0, keys);
    manager.On_sc_worldmap_datalist_res(AGENTTYPE::FIELD, 0, Maps(tower, floor));
  }
  static std::string Id(int i, int tower, int floor) {
    return "m" + std::to_string(i) + "_" + std::to_string(tower) + "_" + std::to_string(floor);
  }
  static KVNF::sc_worldmap_datalist_res Maps(int tower, int floor) {
    KVNF::sc_worldmap_datalist_res maps;
    // The ids have to be the ones Cache puts in the key list, so this count of three and the tuple
    // list there must change together.
    for (int i = 0; i < 3; ++i) maps.add_worldmapdatas()->set_suid(Id(i, tower, floor));
    return maps;
  }
  static KVNF::sc_ttowermap_overall_res Overall(int tower, int roof) {
    KVNF::sc_ttowermap_overall_res res;
    res.set_ttowerkey(tower);
    res.set_roof_floor(roof);
    res.set_clear_floor(3);
    return res;
  }
  // Gives the latest floor info request, or null when none was sent, so callers assert on it
  // before reading a field. The vector is local to the call; the message it points to is not.
  const KVNF::cs_ttowermap_info_req* LastInfo() const {
    auto sent = connector.SentOf<KVNF::cs_ttowermap_info_req>();
    return sent.empty() ? nullptr : sent.back();
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  // Declaration order matters from here on. Each fake comes before the ScopedFace that points to
  // it, and the manager and the map come last, the map being built from the manager. Members are
  // destroyed in reverse, so the map goes first, while the faces and the manager it may still
  // reach are alive.
  tablebuilder::FixtureTables tables;
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  CentreModelAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  WorldmapManager manager;
  MirelWorldmap map{manager};
  int pushes = 0;
  int inits = 0;
};

TEST_F(MirelWorldmapTest, APreparationAsksForWhatIsMissingAndRunsOnlyTheFirstCallback) {
  std::vector<int> ran;
  map.PrepareUpdateWorldmapInfo(101, 2, false, [&] { ran.push_back(1); });
  map.PrepareUpdateWorldmapInfo(101, 2, false, [&] { ran.push_back(2); });
  // Both calls send their own key list request even though they name the same floor. The limit to
  // one callback shows only when the answer arrives: ran holds 1 and not 2, and nothing is left
  // pending.
  ASSERT_EQ(connector.SentOf<KVNF::cs_worldmap_keylist_req>().size(), 2u);
  Cache(101, 2);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_FALSE(map.HasPendingPreparation());
}

TEST_F(MirelWorldmapTest, APreparationThatCannotBeAnsweredLeavesNothingWaiting) {
  // No waypoint row: nothing can be asked.
  bool stuck = false;
  map.PrepareUpdateWorldmapInfo(777, 1, false, [&] { stuck = true; });
  EXPECT_TRUE(connector.SentOf<KVNF::cs_worldmap_keylist_req>().empty());
  EXPECT_FALSE(map.HasPendingPreparation());
  // An answer that leaves the floor out is not asked again and again.
  map.PrepareUpdateWorldmapInfo(101, 9, false, [&] { stuck = true; });
  KVNF::sc_worldmap_keylist_res other;
  KVNF::Worldmap_KeyMap* m = other.mutable_worldmap_keymaps()->add_worldmap_keymaps();
  m->set_suid("elsewhere");
  m->mutable_keyinfo()->set_ttowerkey(101);
  m->mutable_keyinfo()->set_floor(3);
  manager.On_sc_worldmap_keylist_res(AGENTTYPE::FIELD, 0, other);
  // The single request is the one for floor 9. The answer names floor 3 only, so a map that simply
  // asked again until its floor turned up would send a second request here, and go on doing so for
  // as long as the server left the floor out.
  EXPECT_EQ(connector.SentOf<KVNF::cs_worldmap_keylist_req>().size(), 1u);
  EXPECT_FALSE(map.HasPendingPreparation());
  EXPECT_FALSE(stuck);
  // A later preparation runs.
  Cache(101, 2);
  bool ran = false;
  // Cache has already delivered the ids and layouts of floor 2, so the callback runs inside this
  // call with no answer to wait for. It also shows that the two failed preparations above do not
  // block a later one.
  map.PrepareUpdateWorldmapInfo(101, 2, false, [&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST_F(MirelWorldmapTest, TheDataCheckAsksForAWindowOfFloorsAroundTheShownOne) {
  struct Case {
    int tower, floor, roof, begin, end, towerRoof;
  };
  // The window reaches 29 floors to each side of the shown one and is cut to the tower. For floor
  // 40 it begins at 40 - 29 = 11, and 40 + 29 = 69 is cut to the roof of 50. For floor 10, 10 - 29
  // falls below the ground and becomes 1, while the end is 39. The cut uses the head data's roof:
  // tower 101 ends at 50 although its towerRoofFloor is 49.
  for (const Case& c : {Case{101, 40, 50, 11, 50, 49}, Case{102, 10, 50, 1, 39, 50}}) {
    MirelWorldmapData::SetHeadInfo(0, c.tower, 3, c.roof);
    map.SetAreaParameter(MirelAreaType::Field, c.tower, c.floor);
    map.SetStatus(Status::REFRESH);
    EXPECT_EQ(area().reqBeginFloor, c.begin) << c.tower;
    EXPECT_EQ(area().reqEndFloor, c.end) << c.tower;
    EXPECT_EQ(area().towerRoofFloor, c.towerRoof) << c.tower;
    // Without the floor data the map waits for it.
    EXPECT_TRUE(map.IsStatus(Status::CHECK_FLOOR_INFO));
    ASSERT_NE(LastInfo(), nullptr);
    EXPECT_EQ(LastInfo()->info_type(), 0);
    EXPECT_EQ(LastInfo()->floor_range_begin(), c.begin);
    EXPECT_EQ(LastInfo()->floor_range_end(), c.end);
    // Its answer draws the view and asks only for the reward statuses.
    map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
    EXPECT_TRUE(map.IsStatus(Status::REFRESH));
    EXPECT_EQ(LastInfo()->info_type(), 1);
    EXPECT_FALSE(area().isReqData);
  }
}

TEST_F(MirelWorldmapTest, TheMapRefreshesOnceBothTheBlendAndTheOverallAnswerAreThere) {
  // Takes the two conditions in both orders, since the blend and the server finish independently.
  // When the blend ends first the loading indicator covers the wait; when the answer is first
  // there is nothing to wait for and the indicator stays off.
  for (const bool blendFirst : {true, false}) {
    // The first round leaves the indicator shown, which would spoil the second round's check that
    // it never appears.
    ui.indicatorShown = false;
    Cache(101, 1);
    map.SetAreaParameter(MirelAreaType::Field, 101, 1);
    map.SetStatus(Status::SHOW_OPENING);
    ASSERT_FALSE(connector.SentOf<KVNF::cs_ttowermap_overall_req>().empty());
    if (blendFirst) {
      map.SetStatus(Status::SHOW_OPENING_FINISH);
      EXPECT_TRUE(ui.indicatorShown);
      manager.On_sc_ttowermap_overall_res(AGENTTYPE::FIELD, 0, Overall(101, 50));
    } else {
      manager.On_sc_ttowermap_overall_res(AGENTTYPE::FIELD, 0, Overall(101, 50));
      EXPECT_FALSE(ui.indicatorShown);
      // The blend's end goes straight on to the refresh.
      map.SetStatus(Status::SHOW_OPENING_FINISH);
    }
    // The counter is not reset between rounds, so one showInit per opening reads 1 after the first
    // round and 2 after the second. A map that refreshed on each condition separately would count
    // too many.
    EXPECT_EQ(inits, blendFirst ? 1 : 2);
    // The refresh found the tower's head data and now waits for its floors.
    EXPECT_TRUE(map.IsStatus(Status::CHECK_FLOOR_INFO));
    EXPECT_TRUE(map.IsPrevStatus(Status::REFRESH));
  }
  EXPECT_EQ(pushes, 2);
}

TEST_F(MirelWorldmapTest, AreaParametersKeepThePreviousAreaAndTheSuidRules) {
  CurrentAreaParamData& a = area();
  a.SetCurAreaType(MirelAreaType::Field);
  a.SetCurAreaType(MirelAreaType::Tower);
  EXPECT_EQ(a.PrevAreaType(), MirelAreaType::Field);
  // Neither id has been set, so current and previous are equal and empty; changing the area type
  // does not count as a change of capsule.
  EXPECT_FALSE(a.IsChangedSuid());
  a.Suid = "s1";
  EXPECT_TRUE(a.IsChangedSuid());
  // Writing Suid leaves the remembered id behind, and RefreshPrevSuid brings it level. So s1
  // counts as changed until this call, and s2 counts as changed again because the remembered id is
  // still s1.
  a.RefreshPrevSuid();
  EXPECT_FALSE(a.IsChangedSuid());
  a.Suid = "s2";
  EXPECT_TRUE(a.IsChangedSuid());
  a.Reset();
  EXPECT_EQ(a.towerKey, -1);
  EXPECT_EQ(a.floor, -1);
  EXPECT_EQ(a.CurAreaType(), MirelAreaType::None);
  EXPECT_TRUE(a.Suid.empty());
}

TEST_F(MirelWorldmapTest, TheMapHearsPartyChangesFromItsMakingToItsEndAndPassesThemToTheShownPanel) {
  RecordingGuildsParties guilds;
  ScopedFace<GuildsPartiesFace> guildsFace{&guilds};
  std::vector<MirelAreaType> heard;
  bool shown = false;
  {
    // A map of its own is needed: the fixture's map was built before the guilds face was
    // installed, while this one is made with the face in place and destroyed at the end of the
    // block. That makes the listener count exactly 1 inside and 0 afterwards.
    MirelWorldmap own(manager);
    MirelWorldmap::PanelHooks hooks;
    hooks.isShow = [&shown] { return shown; };
    hooks.onChangePartyState = [&heard](MirelAreaType area) { heard.push_back(area); };
    own.SetPanelHooks(hooks);
    own.Show(MirelAreaType::Field);
    ASSERT_EQ(guilds.partyStateListeners.size(), 1u);
    guilds.RaisePartyStateChange();
    EXPECT_TRUE(heard.empty()) << "a hidden map only moves its icons";
    shown = true;
    // The map was opened on the field, so hearing Tower proves that the hook gets the area current
    // when the event is raised, not the one remembered from Show.
    area().SetCurAreaType(MirelAreaType::Tower);
    guilds.RaisePartyStateChange();
    EXPECT_EQ(heard, std::vector<MirelAreaType>{MirelAreaType::Tower});
  }
  EXPECT_TRUE(guilds.partyStateListeners.empty());
}

TEST_F(MirelWorldmapTest, TheMapOpensOnceAndNotInAForcedCameraView) {
  camera.cameraState = 12;  // the attention camera
  map.Show(MirelAreaType::Field);
  EXPECT_FALSE(map.IsOpen());
  // The refused Show is not kept for later: freeing the camera does not open the map, and it takes
  // the new call below to do so.
  camera.cameraState = 0;
  map.Show(MirelAreaType::Field, {101, 1});
  ASSERT_TRUE(map.IsOpen());
  EXPECT_EQ(map.GetCurrentTowerKey(), 101);
  EXPECT_EQ(map.GetCurrentTowerFloor(), 1);
  // The count is taken after the first opening, so the comparison covers the second Show alone. On
  // an open map that call must neither ask the server again nor move the view from Field to Union.
  const auto asked = connector.SentOf<KVNF::cs_worldmap_keylist_req>().size();
  map.Show(MirelAreaType::Union);
  EXPECT_EQ(connector.SentOf<KVNF::cs_worldmap_keylist_req>().size(), asked);
  EXPECT_EQ(map.GetAreaType(), MirelAreaType::Field);
  map.Hide();
  EXPECT_FALSE(map.IsOpen());
  // Hide also resets the area parameters, and -1 is their value for no tower. Code that runs after
  // closing cannot count on the last shown tower.
  EXPECT_EQ(map.GetCurrentTowerKey(), -1);
}

TEST_F(MirelWorldmapTest, TheMapOpensOnlyOverACameraThatNoForcedViewHolds) {
  struct Case {
    const char* name;
    bool manager;
    int mode;
    std::optional<int> forced;
    bool can;
  };
  // The last row is the one that allows the map; the others spoil it through the manager, the
  // camera mode or the forced view. An absent forced view, nullopt, comes with the missing camera
  // state and does not count as an unforced camera. Both the turning and the settling stage of a
  // forced view must refuse.
  const Case cases[] = {
      {"no camera manager", false, 0, InputCameraFace::FORCE_POINT_OF_VIEW_NONE, false},
      {"the attention camera", true, 12, InputCameraFace::FORCE_POINT_OF_VIEW_NONE, false},
      {"no current camera state", true, -1, std::nullopt, false},
      {"a forced view turning the camera", true, 0, InputCameraFace::FORCE_POINT_OF_VIEW_PLAY, false},
      {"a forced view settling", true, 0, InputCameraFace::FORCE_POINT_OF_VIEW_STOPPING, false},
      {"the normal camera", true, 0, InputCameraFace::FORCE_POINT_OF_VIEW_NONE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera.cameraManager = c.manager;
    camera.cameraState = c.mode;
    camera.forcePointOfView = c.forced;
    // IsCan is checked next to the effect of Show, so the answer a caller gets in advance and what
    // Show then does cannot drift apart.
    EXPECT_EQ(map.IsCan(), c.can);
    map.Show(MirelAreaType::Field);
    EXPECT_EQ(map.IsOpen(), c.can);
    // An open map ignores Show, so each case has to leave the map closed for the next one.
    map.Hide();
  }
}

TEST_F(MirelWorldmapTest, APreparationWhileTheClientQuitsAsksNothingAndRunsNothing) {
  bool ran = false;
  MirelHelper::SetIsRestartApp(true);
  map.PrepareUpdateWorldmapInfo(101, 2, false, [&] { ran = true; });
  // The quitting flags are static in MirelHelper and are lowered straight after the call; left up,
  // they would reach the tests that follow.
  MirelHelper::SetIsRestartApp(false);
  EXPECT_TRUE(connector.SentOf<KVNF::cs_worldmap_keylist_req>().empty());
  EXPECT_FALSE(ran);
  MirelHelper::SetIsClosingApp(true);
  // The floor's data is handed over first this time. Outside of quitting, a preparation for a
  // floor that is already there runs its callback at once, so this covers the path that needs no
  // request.
  Cache(101, 2);
  map.PrepareUpdateWorldmapInfo(101, 2, false, [&] { ran = true; });
  MirelHelper::SetIsClosingApp(false);
  EXPECT_FALSE(ran);
  // The closing map lets go of the waiting callback.
  map.Show(MirelAreaType::Field);
  map.Hide();
  EXPECT_FALSE(map.HasPendingPreparation());
}

}  // namespace

namespace {

TEST_F(MirelWorldmapTest, TheMapCameraSeesTheFieldFromAboveAndTheTowerFromADistance) {
  engine::Vector3 outside;
  std::array<float, 5> dist{}, pitch{};
  MirelWorldmap::CameraHooks hooks;
  hooks.setAttributeValues = [&](const engine::Vector3& o, const std::array<float, 5>& d, const std::array<float, 5>& p,
                                 const std::array<engine::Vector3, 5>&) {
    outside = o;
    dist = d;
    pitch = p;
  };
  // Handing over the hooks is itself what delivers the values: no Show or refresh comes before
  // they are read. A camera that is attached before the map opens is therefore set up already.
  map.SetCameraHooks(hooks);
  EXPECT_GT(outside.y, 0.0f) << "the field view looks down on the field";
  EXPECT_NE(outside.z, 0.0f);
  for (MirelAreaType area : {MirelAreaType::Union, MirelAreaType::Tower}) {
    const auto i = static_cast<std::size_t>(area);
    EXPECT_GT(dist[i], 0.0f);
    EXPECT_GT(pitch[i], 0.0f);
  }
  // The arrays are indexed by the value of MirelAreaType. The field's distance stays 0 because its
  // view is given by the outside offset instead, whereas the union and the tower need a distance
  // and a pitch above 0.
  EXPECT_EQ(dist[static_cast<std::size_t>(MirelAreaType::Field)], 0.0f);
}

}  // namespace

namespace {

TEST_F(MirelWorldmapTest, OpeningTheUnionLoadsItsOwnModelsAndItsQuestMarkers) {
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  map.Show(MirelAreaType::Field);
  map.ChangeArea(MirelAreaType::Union, 0, 1);
  map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
  ASSERT_TRUE(map.IsStatus(Status::REFRESH));
  ASSERT_NE(map.ModelLoader(), nullptr);
  // The change above asks for floor 1, yet the union's models are looked up under floor 0, so the
  // floor of the view must not be used as the floor of the model here.
  EXPECT_TRUE(map.ModelLoader()->IsLoad(0, 0)) << "the union's floor 0";
  EXPECT_GE(quests.Count("RefreshQuestIconManager"), 1) << "every drawn view refreshes the quest markers";
}

TEST_F(MirelWorldmapTest, DrawingTheUnionOrATowerViewAsksForItsWeather) {
  map.Show(MirelAreaType::Field);
  const auto forecasts = [this] { return connector.SentOf<KVNF::cs_weather_forecast_req>(); };
  // Later counts are relative to whatever the opening itself sent. The union adds one request, the
  // tower two and the field one, which gives before + 1, before + 3 and before + 4.
  const std::size_t before = forecasts().size();
  map.ChangeArea(MirelAreaType::Union, 0, 1);
  map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
  ASSERT_TRUE(map.IsStatus(Status::REFRESH));
  ASSERT_EQ(forecasts().size(), before + 1);
  EXPECT_EQ(forecasts().back()->ttowerkey(), 0);
  EXPECT_FALSE(forecasts().back()->is_indoor());
  ASSERT_EQ(forecasts().back()->floors_size(), 1);
  EXPECT_EQ(forecasts().back()->floors(0), 1);
  MirelWorldmapData::SetHeadInfo(0, 101, 3, 50);
  // A tower view asks for its inside, then for the activated floor outdoors.
  map.ChangeArea(MirelAreaType::Tower, 101, 2);
  map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
  ASSERT_TRUE(map.IsStatus(Status::REFRESH));
  ASSERT_EQ(forecasts().size(), before + 3);
  const KVNF::cs_weather_forecast_req* inside = forecasts()[before + 1];
  EXPECT_EQ(inside->ttowerkey(), 101);
  EXPECT_TRUE(inside->is_indoor());
  ASSERT_EQ(inside->floors_size(), 1);
  // The indoor request carries the physical floor, so the check asks the map for it and does not
  // repeat the 2 given to ChangeArea.
  EXPECT_EQ(inside->floors(0), map.GetPhysicalFloor());
  EXPECT_FALSE(forecasts().back()->is_indoor());
  // A field view asks only for its activated floor, outdoors.
  map.ChangeArea(MirelAreaType::Field, 101, 2);
  map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
  ASSERT_EQ(forecasts().size(), before + 4);
  EXPECT_FALSE(forecasts().back()->is_indoor());
}


// A tower view entered from the union, the world or a fresh opening asks for its boss gauges; the ordeal tower asks at
// every refresh, and the answer redraws the gauges.
TEST_F(MirelWorldmapTest, ATowerViewAsksForItsBossGaugesWhenEnteredFromAboveAndTheOrdealTowerAlways) {
  int redraws = 0;
  MirelWorldmap::PanelHooks hooks;
  hooks.push = [this] { ++pushes; };
  hooks.showInit = [this] { ++inits; };
  hooks.setBossAppearTimeGage = [&redraws](int, int, int, int, int, int, float) { ++redraws; };
  map.SetPanelHooks(hooks);
  MirelWorldmapData::SetHeadInfo(0, 101, 3, 50);
  MirelWorldmapData::SetHeadInfo(0, 3, 3, 50);
  map.Show(MirelAreaType::Field);
  const auto gauges = [this] { return connector.SentOf<KVNF::cs_ttower_boss_gauge_req>(); };
  struct Step {
    MirelAreaType area;
    int tower;
    bool asks;
  };
  // The steps depend on their order, since the view left behind decides. Field 101 asks because it
  // is entered from the union; Tower 101 does not, being entered from that same tower's field
  // view. Tower 3 is the ordeal tower, so it asks in its tower view and again in its field view,
  // although the last step also comes from a tower view.
  for (const Step& step : {Step{MirelAreaType::Union, 0, false}, Step{MirelAreaType::Field, 101, true},
                           Step{MirelAreaType::Tower, 101, false}, Step{MirelAreaType::Tower, 3, true},
                           Step{MirelAreaType::Field, 3, true}}) {
    const std::size_t before = gauges().size();
    map.ChangeArea(step.area, step.tower, 2);
    map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
    ASSERT_TRUE(map.IsStatus(Status::REFRESH));
    ASSERT_EQ(gauges().size(), before + (step.asks ? 1 : 0)) << static_cast<int>(step.area) << " " << step.tower;
    if (!step.asks) continue;
    EXPECT_EQ(gauges().back()->ttowerkey(), step.tower);
    // The gauges are asked for the same window of floors as the floor data, so a change to that
    // window changes this request too.
    EXPECT_EQ(gauges().back()->floor(), area().reqBeginFloor);
    EXPECT_EQ(gauges().back()->floor_end(), area().reqEndFloor);
  }
  KVNF::sc_ttower_boss_gauge_res res;
  KVNF::PCControlTTowerDungeon_BossStatus* boss = res.add_boss_timer();
  boss->set_ttowerkey(3);
  // The boss is put on the floor the map shows now, in the tower of the last step. None of the
  // five views above was given a gauge answer, so the one redraw counted below comes from this
  // answer.
  boss->set_floor(map.GetPhysicalFloor());
  boss->set_timeout(60000);
  manager.On_sc_ttower_boss_gauge_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(redraws, 1);
}

}  // namespace

// The union view draws the inside and union maps, a tower's inside its
// tower map, a field view the outside and union maps, the overview its world
// object alone; the weather follows the outdoor views.
TEST_F(MirelWorldmapTest, EachAreaDrawsItsOwnMapObjectsAndWeather) {
  std::vector<bool> weather;
  MirelWorldmap::CameraHooks hooks;
  hooks.showWeather = [&weather](bool shown) { weather.push_back(shown); };
  map.SetCameraHooks(hooks);
  MirelWorldmapData::SetHeadInfo(0, 101, 3, 50);
  map.Show(MirelAreaType::Field);
  struct Step {
    MirelAreaType area;
    int tower;
    bool outsideMap, insideMap, unionMap, towerMap, world, outdoors;
  };
  // One map goes through all four views, so each step also has to switch off what the previous one
  // left on: the tower map shown in the second step must be gone in the overview, and the
  // overview's world object gone in the field view.
  for (const Step& step : {Step{MirelAreaType::Union, 0, false, true, true, false, false, true},
                           Step{MirelAreaType::Tower, 101, false, true, false, true, false, false},
                           Step{MirelAreaType::World, 101, false, false, false, false, true, false},
                           Step{MirelAreaType::Field, 101, true, false, true, false, false, true}}) {
    map.ChangeArea(step.area, step.tower, 2);
    map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
    ASSERT_TRUE(map.IsStatus(Status::REFRESH));
    const int area = static_cast<int>(step.area);
    EXPECT_EQ(map.OutsideMapObject()->activeSelf(), step.outsideMap) << area;
    EXPECT_EQ(map.InsideMapObject()->activeSelf(), step.insideMap) << area;
    EXPECT_EQ(map.UnionMapTransform()->sceneObject()->activeSelf(), step.unionMap) << area;
    EXPECT_EQ(map.TowerMapTransform()->sceneObject()->activeSelf(), step.towerMap) << area;
    EXPECT_EQ(map.WorldObject()->activeSelf(), step.world) << area;
    ASSERT_FALSE(weather.empty());
    EXPECT_EQ(weather.back(), step.outdoors) << area;
  }
}

// Only an opened union and the world overview clear the position icons; a
// tower view and a redraw of the union keep the icons they show.
TEST_F(MirelWorldmapTest, OnlyAnOpenedUnionAndTheWorldOverviewHideThePositionIcons) {
  int hides = 0;
  MirelWorldmapPositionIcon::Displays displays;
  // The other displays stay empty functions, and with hasLayer empty HasLayer() is false. Clearing
  // the icons must therefore not depend on an icon layer being there, or the union and overview
  // steps would count nothing.
  displays.hideAll = [&hides] { ++hides; };
  map.PositionIcon().SetDisplays(displays);
  MirelWorldmapData::SetHeadInfo(0, 101, 3, 50);
  map.Show(MirelAreaType::Field);
  struct Step {
    MirelAreaType area;
    int tower;
    bool hidden;
  };
  for (const Step& step : {Step{MirelAreaType::Field, 101, false}, Step{MirelAreaType::Tower, 101, false},
                           Step{MirelAreaType::Union, 0, true}, Step{MirelAreaType::World, 101, true}}) {
    hides = 0;
    map.ChangeArea(step.area, step.tower, 2);
    map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
    ASSERT_TRUE(map.IsStatus(Status::REFRESH));
    EXPECT_EQ(hides > 0, step.hidden) << static_cast<int>(step.area);
  }
  map.ChangeArea(MirelAreaType::Union, 0, 1);
  map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
  // Set to zero only after the union has been opened and drawn, so the clearing that belongs to
  // its opening is left out and the redraw is measured alone.
  hides = 0;
  map.OnRefresh();
  EXPECT_EQ(hides, 0) << "a redraw of the union keeps its icons";
}

// The location request names the auto-played quest only while the player
// has it under way.
TEST_F(MirelWorldmapTest, TheLocationRequestCarriesTheAutoPlayedQuestUnderWay) {
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  const auto sent = [this] { return connector.SentOf<KVNF::cs_map_location_info_req>(); };
  struct Case {
    std::string autoQuest;
    int status;
    bool carried;
  };
  // Statuses 2 and 3 count as under way and 1 does not. In the last case q1 is under way with
  // status 2 but no quest is auto-played, so the request must stay empty: running quests are not
  // picked up on their own.
  for (const Case& c : {Case{"q1", 2, true}, Case{"q1", 3, true}, Case{"q1", 1, false}, Case{"", 2, false}}) {
    tutorials.aiModeQuestId = c.autoQuest;
    quests.questStates.clear();
    quests.questStates["q1"].status = c.status;
    map.Show(MirelAreaType::Field);
    map.ChangeArea(MirelAreaType::Union, 0, 1);
    map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
    ASSERT_FALSE(sent().empty());
    const KVNF::cs_map_location_info_req* req = sent().back();
    if (c.carried) {
      ASSERT_EQ(req->quest_id_size(), 1) << c.status;
      EXPECT_EQ(req->quest_id(0), "q1");
      EXPECT_EQ(req->quest_status(0), c.status);
    } else {
      EXPECT_EQ(req->quest_id_size(), 0) << c.autoQuest << " " << c.status;
    }
    // Closing the map lets the next case open it afresh and send its own request, which back()
    // then reads.
    map.Hide();
  }
}

// Closing the map takes its weather effect away.
TEST_F(MirelWorldmapTest, ClosingTheMapUnloadsItsWeather) {
  int unloads = 0;
  MirelWorldmap::CameraHooks hooks;
  hooks.unloadWeather = [&unloads] { ++unloads; };
  map.SetCameraHooks(hooks);
  map.Hide();
  EXPECT_EQ(unloads, 0) << "a closed map has nothing to unload";
  map.Show(MirelAreaType::Field);
  map.Hide();
  EXPECT_EQ(unloads, 1);
}

// The actors' removal is heard from the opening to the panel's hide event.
TEST_F(MirelWorldmapTest, TheMapHearsRemovedActorsWhileItShows) {
  map.Show(MirelAreaType::Field);
  EXPECT_EQ(actors.Count("AddActorRemovedHandler"), 1);
  actors.actorRemovedHandlers.Invoke(std::string("guid-7"));
  // Hide does not take the handler away; OnHideEvent does. The Show that follows therefore finds
  // the handler still held and must not add another, because OnHideEvent removes just one.
  map.Hide();
  map.Show(MirelAreaType::Field);
  EXPECT_EQ(actors.Count("AddActorRemovedHandler"), 1) << "one handler while it is held";
  map.OnHideEvent();
  EXPECT_EQ(actors.Count("RemoveActorRemovedHandler"), 1);
}

// The end of the map camera closes the icon detail popup with the map.
TEST_F(MirelWorldmapTest, TheMapsHideEventClosesTheIconDetail) {
  int detailHides = 0;
  MirelWorldmap::PanelHooks hooks;
  hooks.push = [this] { ++pushes; };
  hooks.hideIconDetail = [&detailHides] { ++detailHides; };
  map.SetPanelHooks(hooks);
  map.Show(MirelAreaType::Field);
  EXPECT_EQ(detailHides, 0);
  map.OnHideEvent();
  EXPECT_EQ(detailHides, 1);
}

// Every drawn view activates its floor: the union view takes its own capsule
// id and its markers, and a redraw that keeps the floor asks for the
// treasure boxes again, the ids having been emptied.
TEST_F(MirelWorldmapTest, EveryDrawnViewActivatesItsFloorTheUnionsToo) {
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  std::vector<bool> myLocation;
  MirelWorldmap::PanelHooks hooks;
  hooks.push = [this] { ++pushes; };
  hooks.isShow = [] { return true; };
  hooks.enableMyLocationBtn = [&myLocation](bool on) { myLocation.push_back(on); };
  map.SetPanelHooks(hooks);
  const auto boxes = [this] { return connector.SentOf<KVNF::cs_worldmap_treasurebox_req>(); };
  map.Show(MirelAreaType::Field);
  map.ChangeArea(MirelAreaType::Union, 0, 1);
  map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
  ASSERT_TRUE(map.IsStatus(Status::REFRESH));
  // No key list was given to the manager in this test, so this id cannot have come from the
  // server: the union view supplies it itself.
  EXPECT_EQ(area().Suid, "mirelUnion");
  // Exactly one: opening on the field had not asked for boxes, so the request seen here belongs to
  // the union view.
  ASSERT_EQ(boxes().size(), 1u);
  ASSERT_EQ(boxes().back()->suids_size(), 1);
  EXPECT_EQ(boxes().back()->suids(0), "mirelUnion");
  ASSERT_FALSE(myLocation.empty());
  EXPECT_TRUE(myLocation.back()) << "the player stands in tower 101, not in the union";
  map.OnRefresh();
  EXPECT_EQ(area().Suid, "mirelUnion");
  EXPECT_EQ(boxes().size(), 2u) << "a redraw of the same floor asks again";
}

// An opened union faces its default way, whatever the camera was turned to
// before; a tower view starts unturned.
TEST_F(MirelWorldmapTest, AnOpenedUnionFacesItsDefaultWayAndATowerViewStartsUnturned) {
  std::vector<std::pair<MirelAreaType, float>> yaws;
  MirelWorldmap::CameraHooks hooks;
  hooks.setRotation = [&yaws](MirelAreaType area, float yaw) { yaws.emplace_back(area, yaw); };
  map.SetCameraHooks(hooks);
  map.Show(MirelAreaType::Field);
  map.ChangeArea(MirelAreaType::Union, 0, 1);
  map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
  ASSERT_TRUE(map.IsStatus(Status::REFRESH));
  ASSERT_FALSE(yaws.empty());
  // The last turn is what the camera ends up with, so earlier turns during the opening or refresh
  // do not matter. The pair also checks that the yaw was meant for the union's view and not
  // another area's.
  EXPECT_EQ(yaws.back(), std::make_pair(MirelAreaType::Union, MirelWorldmap::UNION_MAP_DEFAULT_YAW));
  MirelWorldmapData::SetHeadInfo(0, 101, 3, 50);
  map.ChangeArea(MirelAreaType::Tower, 101, 2);
  map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
  ASSERT_TRUE(map.IsStatus(Status::REFRESH));
  EXPECT_EQ(yaws.back(), std::make_pair(MirelAreaType::Tower, 0.0f));
}

// The HUD's party list drops its exit button while the map shows and takes
// it back when the map closes.
TEST_F(MirelWorldmapTest, ThePartyListTakesItsWorldMapFormWhileTheMapShows) {
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  hud.hasCharacterInfoHud = true;
  hud.hasPartyMemberList = true;
  // With floor 1 cached and the overall answer given below, the end of the blend is the one thing
  // still missing. That ties the party list's change to the blend and not to the server's answer.
  Cache(101, 1);
  map.Show(MirelAreaType::Field);
  manager.On_sc_ttowermap_overall_res(AGENTTYPE::FIELD, 0, Overall(101, 50));
  EXPECT_FALSE(hud.Has("SetPartyListWorldmapShowType(true)")) << "not before the blend has ended";
  map.SetStatus(Status::SHOW_OPENING_FINISH);
  EXPECT_TRUE(hud.Has("SetPartyListWorldmapShowType(true)"));
  map.Hide();
  EXPECT_EQ(hud.calls.back(), "SetPartyListWorldmapShowType(false)");
}

namespace {

// Searches the direct children of the root and returns the first one with the tower's path as its
// name. A null root or a tower whose model has not been built gives null, so callers check before
// reading the object.
engine::SceneObject* CentreModel(engine::Transform* root, int tower) {
  for (int i = 0; root && i < root->childCount(); ++i)
    if (root->GetChild(i)->sceneObject()->name() == CenterPath(tower)) return root->GetChild(i)->sceneObject();
  return nullptr;
}

// A tower's field view draws that tower's centre model under the field
// models, built once and shown again when the view comes back to the tower;
// the other towers' models are hidden meanwhile.
TEST_F(MirelWorldmapTest, ATowerViewShowsThatTowersCentreModelAndHidesTheOthers) {
  MirelWorldmapData::SetHeadInfo(0, 101, 3, 50);
  MirelWorldmapData::SetHeadInfo(0, 102, 3, 50);
  map.Show(MirelAreaType::Field);
  // Fetched once after the opening and used through every step: the root has to stay the same
  // object while the view moves between towers.
  engine::Transform* root = map.FieldModelRoot();
  ASSERT_NE(root, nullptr);
  struct Step {
    int tower;
    bool shows101, shows102;
  };
  // Going back to 101 is what separates showing a kept model from building a new one. In the first
  // step tower 102 may have no model yet, so b is checked only when it exists.
  for (const Step& step : {Step{101, true, false}, Step{102, false, true}, Step{101, true, false}}) {
    map.ChangeArea(MirelAreaType::Field, step.tower, 2);
    map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
    ASSERT_TRUE(map.IsStatus(Status::REFRESH));
    engine::SceneObject* a = CentreModel(root, 101);
    engine::SceneObject* b = CentreModel(root, 102);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->activeSelf(), step.shows101) << step.tower;
    if (b) {
      EXPECT_EQ(b->activeSelf(), step.shows102) << step.tower;
    }
    if (step.tower == 102) ASSERT_NE(b, nullptr) << "tower 102's model is built when first shown";
    // The mover walks the shown tower's floors.
    engine::SceneObject* shown = step.shows101 ? a : b;
    ASSERT_NE(shown, nullptr);
    // The argument true counts inactive children as well, so the three segments are found
    // whichever of them are shown.
    EXPECT_EQ(shown->GetComponentsInChildren<MirelWorldmapDetailInfo>(true).size(), 3u);
  }
  int built101 = 0;
  // CentreModel stops at the first match and would not notice a second copy, so duplicates are
  // counted here over all children.
  for (int i = 0; i < root->childCount(); ++i) built101 += root->GetChild(i)->sceneObject()->name() == CenterPath(101);
  EXPECT_EQ(built101, 1) << "tower 101's model is built once and kept";
}

// Without its centre model a tower's field view draws no tower and goes to
// no floor; the boss gauges come only with the model.
TEST_F(MirelWorldmapTest, ATowerWithoutACentreModelDrawsNoTower) {
  // Emptied before the map opens, so no centre model can have been built earlier and kept.
  assets.towers = {};
  MirelWorldmapData::SetHeadInfo(0, 101, 3, 50);
  map.Show(MirelAreaType::Field);
  map.ChangeArea(MirelAreaType::Field, 101, 2);
  map.OnUpdateTowerMapInfo(KVNF::sc_ttowermap_info_res());
  ASSERT_TRUE(map.IsStatus(Status::REFRESH));
  EXPECT_EQ(CentreModel(map.FieldModelRoot(), 101), nullptr);
  // With its model, tower 101 asks for its gauges when its field view is entered. Here the view
  // still reaches REFRESH, so what is missing is the request and not the drawing step.
  EXPECT_TRUE(connector.SentOf<KVNF::cs_ttower_boss_gauge_req>().empty());
}

// The bundles' centre model carries the tower's three segments of floors.
TEST_F(MirelWorldmapTest, TheCentreModelTemplateBuildsTheTowersSegments) {
  // The builder is looked up by name two lines below and called straight away, so it has to be
  // registered first.
  MirelWorldmap::RegisterTemplate();
  engine::SceneObject* model = engine::SceneObject::Create("fieldmap_center_tower101");
  engine::TemplateRegistry::Find(MirelWorldmap::kCenterTowerBuilder)(*model, {});
  const auto segments = model->GetComponentsInChildren<MirelWorldmapDetailInfo>(true);
  ASSERT_EQ(segments.size(), 3u);
  for (MirelWorldmapDetailInfo* segment : segments) {
    // Each floor slot and the dummy object of a segment must be filled in by the template, not
    // just the three components created.
    for (const auto& floor : segment->floorObjectArray) EXPECT_TRUE(floor);
    EXPECT_TRUE(segment->dummyObject);
  }
}

}  // namespace
