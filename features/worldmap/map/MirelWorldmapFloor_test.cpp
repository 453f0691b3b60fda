// The shown floor of the world map: its treasure boxes, portal markers,
// boss gauges, NPC list and default floors, the tap that becomes a move
// offer and the floor camera data.

#include <gtest/gtest.h>

#include <algorithm>

#include <any>
#include <string>
#include <vector>

#include "data/rows/GameWayPointData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/testing/EngineTest.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/data/TTowerInfoData.h"
#include "features/worldmap/data/TTowerNPCInfoData.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "features/worldmap/map/MirelWorldmapModelLoader.h"
#include "features/worldmap/map/MirelWorldmapPositionIcon.h"
#include "net/connector/records/shared_content.pb.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/testing/RecordingActors.h"
#include "features/worldmap/map/testing/CentreModelAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// The same number stands in the fixture tables and in ids such as "field_101_1" and
// "ttower_0_101_1", so a change here must be made in those texts too.
constexpr int kTower = 101;
constexpr const char* kFieldId = "field_101_1";
constexpr const char* kMarker = MirelWorldmap::kPortalMarkerPath;

// What the panel's move hook received for one accepted tap; the hook's third argument is dropped.
struct Offer {
  std::string cuid;
  engine::Vector3 serverPos;
};

// Runs the real map and manager against recording fakes, and keeps what the panel hooks receive in
// counters, offers and gauges. Tests normally fill the caches, call Open, act on the map and then
// read those lists or the fakes.
class MirelWorldmapFloorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up runs first and the base tear-down last, so the fixture's own work falls
    // inside the engine's lifetime.
    EngineTest::SetUp();
    GameWayPointData::Clear();
    // This row puts the centre of floor 2 at x 7 and z -3: floor_y becomes the world's z.
    // GetCorrectPos and the turn to the player's location rest on it.
    tables.Add("GameWayPointData", R"([{"key": 1, "TTowerKey": 101, "TTowerName": "tower_a", "maxFloor": 60}])")
        .Add("GameTowerStageData", R"([{"primaryKey": 1, "key": 101, "floor": 2, "floor_x": 7, "floor_y": -3}])")
        .Add("GameActorData", R"([{"key": 500, "klass": "merchant"}, {"key": 501, "klass": "nobody"}])")
        .Add("GameActionMenuData", R"([{"key": 1, "klass": "merchant", "abilityIcon": ["shop"]}])")
        .Add("GameWorldmapInfoData", R"([{"index": 1, "name": "tower_ordeal", "showType": "tower", "showTypeValue01_int": 101}])")
        .Open({}, true);
    // The map data and the current area are reached through statics and outlive a test, so they
    // are emptied here and again in TearDown.
    MirelWorldmapData::Clear();
    CurrentAreaParamData::Current().Reset();
    camera.cameraManager = true;
    actors.controlActorId = 1;
    // Actor 1 is the player and stands in cap1, one of the two capsules CacheField lays out; the
    // treasure box and tap tests depend on that.
    actors.spawned[1].info.inCapsule = "cap1";
    actors.towerFloor = MirelTowerFloor{kTower, 1};
    // The portal marker and the capsule model are the two templates named as instantiable; the
    // second matches the scene "field01" that CacheField gives its capsules.
    assets.instantiable = {kMarker, "Background/worldmap/SimpleCapsule/field01_wm.template"};
    manager.Start();
    MirelWorldmap::PanelHooks hooks;
    // The hook reads the flag at call time, so the map counts as hidden until Open sets it.
    hooks.isShow = [this] { return panelShown; };
    hooks.setTresureBoxCount = [this](bool active, int mine, int total) { counters.push_back({active, mine, total}); };
    hooks.capsuleModelClickMove = [this](const std::string& cuid, const engine::Vector3& pos, const engine::Vector3&) {
      offers.push_back({cuid, pos});
    };
    // Keeps the tower key and the current value of a gauge and drops the other arguments.
    hooks.setBossAppearTimeGage = [this](int, int current, int, int tower, int, int, float) {
      gauges.push_back({tower, current});
    };
    map.SetPanelHooks(hooks);
  }
  void TearDown() override {
    MirelWorldmapData::Clear();
    CurrentAreaParamData::Current().Reset();
    GameWayPointData::Clear();
    EngineTest::TearDown();
  }
  static CurrentAreaParamData& area() { return CurrentAreaParamData::Current(); }

  // The field id of floor 1 and its layout: two capsules, portals of the
  // given types and capsules.
  void CacheField(const std::vector<std::pair<int, std::string>>& portals) {
    // The key list ties the field id to stage type 0, tower 101 and floor 1; the layout stored at
    // the end carries the same id, which is how the two belong together.
    KVNF::sc_worldmap_keylist_res keys;
    KVNF::Worldmap_KeyMap* m = keys.mutable_worldmap_keymaps()->add_worldmap_keymaps();
    m->set_suid(kFieldId);
    m->mutable_keyinfo()->set_stagetype(0);
    m->mutable_keyinfo()->set_ttowerkey(kTower);
    m->mutable_keyinfo()->set_floor(1);
    manager.On_sc_worldmap_keylist_res(AGENTTYPE::FIELD, 0, keys);
    KVNF::Worldmap_Mapdata data;
    data.set_suid(kFieldId);
    for (const char* cuid : {"cap1", "cap2"}) {
      KVNF::Worldmap_Mapdata_Capsule* c = data.add_capsules();
      c->set_cuid(cuid);
      c->set_scene("field01");
      // The comparison goes through std::string because cuid is a plain character pointer. cap1
      // lies at x 10 and cap2 at x 50, with y and z left at 0.
      c->mutable_pos()->set_x(cuid == std::string("cap1") ? 10.0f : 50.0f);
    }
    for (const auto& [type, from] : portals) {
      KVNF::Worldmap_Mapdata_Portal* p = data.add_portals();
      p->set_portaltype(type);
      p->set_from_cuid(from);
      // With z 5 as the one offset set, a portal of cap1 ends up at x 10, z 5 before scaling.
      p->mutable_localpos()->set_z(5.0f);
    }
    MirelWorldmapData::SetTTowerWorldMapData(data);
  }
  // The map open on floor 1 of the field, cleared up to `cleared`, with
  // the mover on the floors of the tower's centre model.
  void Open(int cleared) {
    // Show comes first because the centre model is then created under the map's field root.
    map.Show(MirelAreaType::Field, {kTower, 1});
    engine::SceneObject* centre = engine::SceneObject::Create("centre", map.FieldModelRoot());
    // The registered builder fills the bare object with the tower's centre model, which the mover
    // takes over in InitModel.
    engine::TemplateRegistry::Find(MirelWorldmap::kCenterTowerBuilder)(*centre, {});
    map.Mover()->InitModel(centre, [this](engine::Transform* parent, float floor, bool disabled) {
      map.LoadMapModel(parent, floor, disabled);
    });
    panelShown = true;
    // The area values are written after Show, so the tests run with these and not with what Show
    // may have put there. The roof of 10 is the value a later test sees replaced.
    area().areaType = MirelAreaType::Field;
    area().towerKey = kTower;
    area().clearFloor = cleared;
    area().roofFloor = 10;
    // The tower sinks four units per floor: -4 shows floor 1, -8 floor 2 and -12 floor 3. Tests
    // use these positions to change the shown floor.
    map.Mover()->SetTowerPosition(-4.0f);
  }
  int ActivePortals() const {
    int n = 0;
    // Empty entries count as hidden, and activeSelf reads the marker's own switch whatever its
    // parents' state.
    for (const auto& marker : map.Portals()) n += marker && marker->activeSelf();
    return n;
  }
  // Counts all requests since the fixture was made, so a test compares running totals: 1, still 1,
  // then 2.
  std::size_t TreasureRequests() { return connector.SentOf<KVNF::cs_worldmap_treasurebox_req>().size(); }

  // Keeps log output below the fatal level quiet for the whole test.
  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  // Each fake is declared just before the scope that installs it, so the scope ends first on
  // destruction and the face does not point at a destroyed fake.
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
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  // The manager and the map come after the fakes and are destroyed before them, and the map goes
  // before the manager it refers to.
  WorldmapManager manager;
  MirelWorldmap map{manager};
  bool panelShown = false;
  struct Counter {
    // The arguments of the treasure box hook in their order; the defaulted comparison lets whole
    // lists be compared at once.
    bool active;
    int mine, total;
    bool operator==(const Counter&) const = default;
  };
  std::vector<Counter> counters;
  std::vector<Offer> offers;
  std::vector<std::pair<int, int>> gauges;
};

TEST_F(MirelWorldmapFloorTest, TreasureBoxesAreAskedOncePerShownCapsuleAndOnlyItsAnswerCounts) {
  CacheField({});
  Open(5);
  map.SetRefreshCurrentFloorInform(1);
  // The id comes from the key list that CacheField stored for floor 1.
  EXPECT_EQ(area().Suid, kFieldId);
  ASSERT_EQ(TreasureRequests(), 1u);
  // The same floor again asks nothing; a refresh forgets the ids.
  map.SetRefreshCurrentFloorInform(1);
  EXPECT_EQ(TreasureRequests(), 1u);
  // Forgetting the shown ids makes the same floor count as new, so the next call sends a second
  // request.
  area().ResetSUID();
  map.SetRefreshCurrentFloorInform(1);
  EXPECT_EQ(TreasureRequests(), 2u);

  // An answer for another id and an answer with an empty list must both leave the counter alone.
  KVNF::sc_worldmap_treasurebox_res other;
  other.add_list()->set_suid("elsewhere");
  map.OnUpdateTreasurebox(other);
  map.OnUpdateTreasurebox(KVNF::sc_worldmap_treasurebox_res());
  EXPECT_TRUE(counters.empty());
  KVNF::sc_worldmap_treasurebox_res mine;
  KVNF::WorldMap_Treasurebox* box = mine.add_list();
  box->set_suid(kFieldId);
  box->set_mycount(2);
  box->set_totalcount(7);
  map.OnUpdateTreasurebox(mine);
  // Exactly one entry proves that the two earlier answers did not reach the panel either.
  EXPECT_EQ(counters, (std::vector<Counter>{{true, 2, 7}}));
  // Leaving the floor only empties the counter's text.
  map.SetDeActiveStatus();
  EXPECT_EQ(counters.back(), (Counter{false, -1, -1}));
}

TEST_F(MirelWorldmapFloorTest, APlayerInNoCapsuleUpdatesThePanelButAsksForNoTreasureBoxes) {
  CacheField({});
  // Both the capsule the player is in and the current capsule id are emptied, so neither can
  // supply a capsule for the request.
  actors.spawned[1].info.inCapsule.clear();
  actors.spawned[1].info.curCUID.clear();
  Open(5);
  map.SetRefreshCurrentFloorInform(1);
  // The field id is still set, which shows that the refresh ran and just the request was left out.
  EXPECT_EQ(area().Suid, kFieldId);
  EXPECT_EQ(TreasureRequests(), 0u);
}

TEST_F(MirelWorldmapFloorTest, PortalMarkersShowTheGatesOfClearedFloorsOnly) {
  // A jump (1) is not drawn; a gate of a capsule the layout lacks ends the
  // drawing, the gates after it stay hidden.
  CacheField({{2, "cap1"}, {1, "cap1"}, {4, "nowhere"}, {5, "cap2"}, {18, "cap2"}});
  // With nothing cleared, floor 1 is above the limit and its gates stay hidden, although the pool
  // of markers already exists in full.
  Open(0);
  ASSERT_EQ(map.Portals().size(), static_cast<std::size_t>(MirelWorldmap::kPortalPoolSize));
  map.UpdatePortals();
  EXPECT_EQ(ActivePortals(), 0) << "floor 1 is above the cleared floor";
  area().clearFloor = 1;
  map.UpdatePortals();
  // Of the five portals the first is drawn, the jump is passed over, and the third names an
  // unknown capsule and ends the loop. The last two belong to cap2, which does exist, so they are
  // hidden by that early end alone.
  EXPECT_EQ(ActivePortals(), 1);
  // The first marker stands at capsule + portal, scaled onto the field map.
  const engine::Vector3 at = map.Portals()[0]->transform()->localPosition();
  EXPECT_NEAR(at.x, 10.0f * MirelWorldmap::POS_SCALE, 1e-4f);
  EXPECT_NEAR(at.z, 5.0f * MirelWorldmap::POS_SCALE, 1e-4f);
  // The layout has y 0; floor 1 lowers points by 20 before the scale, hence -20.
  EXPECT_NEAR(at.y, -20.0f * MirelWorldmap::POS_SCALE, 1e-4f);
  map.SetDeActiveStatus();
  EXPECT_EQ(ActivePortals(), 0);
}

TEST_F(MirelWorldmapFloorTest, FloorHeightsAndOffsets) {
  Open(5);
  // On floor 1 the height comes back unchanged; on floor 3 the floor's own 600 is added, so 20
  // becomes 620.
  EXPECT_FLOAT_EQ(map.GetModifyFloorHeight(20.0f), 20.0f);
  map.Mover()->SetTowerPosition(-12.0f);  // floor 3
  EXPECT_EQ(map.GetPhysicalFloor(), 3);
  EXPECT_FLOAT_EQ(map.GetModifyFloorHeight(20.0f), 620.0f);
  EXPECT_FLOAT_EQ(MirelWorldmap::GetFieldMapFloorHeight(3), 600.0f);
  EXPECT_EQ(map.GetCorrectPos(kTower, 2), engine::Vector3(7, 0, -3));
  // The stage table has no row for floor 9, and the answer is then the zero vector.
  EXPECT_EQ(map.GetCorrectPos(kTower, 9), engine::Vector3());
}

TEST_F(MirelWorldmapFloorTest, BossGaugesShowOnlyTheShownTowersFloor) {
  Open(5);
  KVNF::sc_ttower_boss_gauge_res res;
  // Both towers get the same floor and times, so the tower key is the one thing that can keep the
  // second gauge out.
  for (int tower : {kTower, 202}) {
    KVNF::PCControlTTowerDungeon_BossStatus* s = res.add_boss_timer();
    s->set_ttowerkey(tower);
    s->set_floor(1);
    s->set_duration(10000);
    s->set_timeout(100000);
  }
  manager.On_sc_ttower_boss_gauge_res(AGENTTYPE::FIELD, 0, res);
  map.UpdateBossAppearTimeGage();
  ASSERT_EQ(gauges.size(), 1u);
  EXPECT_EQ(gauges[0].first, kTower);
  // Just a lower bound is checked, so the test does not depend on an exact clock reading.
  EXPECT_GE(gauges[0].second, 10);
  TTowerDungeonBossStatusData out;
  // The direct lookup is not limited to the shown tower: 202 is found although its gauge was not
  // drawn.
  EXPECT_TRUE(map.GetBossStatusData(202, 1, out));
  EXPECT_EQ(out.ttowerKey, 202);
  EXPECT_FALSE(map.GetBossStatusData(202, 2, out));
  // The same variable still held tower 202's values, so a timeout of 0 shows that a failed lookup
  // clears its output.
  EXPECT_EQ(out.timeout, 0);
}

TEST_F(MirelWorldmapFloorTest, TheNpcListDefaultFloorsAndRewardFloorComeFromTheCache) {
  Open(0);
  KVNF::TTowerInfo info;
  info.set_floor(1);
  info.set_floor_suid("ttower_0_101_1");
  KVNF::Map_NPCInfo* npc = info.add_field_unit_list()->add_npc_list();
  npc->set_guid("npc1");
  // The data is cached while the floor is still closed; raising the cleared floor is then enough
  // to make the list available, with no second answer.
  MirelWorldmapData::UpdateData(info, 0);
  EXPECT_FALSE(map.GetCurAreaNPCInfoData()) << "floor 1 is not cleared";
  area().clearFloor = 1;
  ASSERT_TRUE(map.GetCurAreaNPCInfoData());
  ASSERT_EQ(map.GetCurAreaNPCInfoData()->size(), 1u);
  EXPECT_EQ(map.GetCurAreaNPCInfoData()->front().guid, "npc1");

  // A tower the player is not in opens at its cleared floor.
  MirelWorldmapData::SetHeadInfo(0, 202, 4, 9);
  EXPECT_EQ(map.GetTowerDefaultFloor(202), 4);
  // Nothing is cached for tower 303, so it opens at floor 1.
  EXPECT_EQ(map.GetTowerDefaultFloor(303), 1);
  // No floor with a reward: the cleared floor.
  EXPECT_EQ(map.SearchLastWorldMapFloorReward(202), 4);
  // Open had set the roof to 10; asking about tower 202 has replaced it with that tower's 9.
  EXPECT_EQ(area().roofFloor, 9);
  // Starts at a value that is neither a floor nor the usual -1, so an unchanged result would show
  // that the callback did not run.
  int cleared = -2;
  map.GetClearFloor(202, [&](int floor) { cleared = floor; });
  EXPECT_EQ(cleared, 4) << "a cached tower answers at once";
}

TEST_F(MirelWorldmapFloorTest, ATapOnACapsuleModelOffersAMoveOnceEveryHalfSecond) {
  CacheField({});
  Open(5);
  map.SetStatus(MirelWorldmap::WorldmapStatus::REFRESH);
  // Open leaves the capsule models to the mover's callback; this call loads those of floor 1
  // directly, so that both capsules of the layout are there to tap.
  map.LoadMapModel(map.GetCurrentFloorFieldModelParent(false), 1.0f, false);
  MirelWorldmapModelLoader* loader = map.ModelLoader();
  ASSERT_NE(loader, nullptr);
  ASSERT_EQ(loader->OutsideModels().size(), 2u);
  engine::SceneObject* model = loader->OutsideModels()[0].obj.Get();
  // The collider sits on a child, so the tap has to be traced up to the capsule model above it.
  engine::SceneObject* child = engine::SceneObject::Create("part", model->transform());
  engine::RaycastHit hit;
  hit.collider = child->AddComponent<engine::BoxCollider>();
  hit.point = model->transform()->position();

  // With steps of 0.3 seconds the second tap falls inside the half second and is refused.
  frames.SetFrameDelta(0.3);
  frames.Step();
  map.OnClickMove(hit);
  frames.Step();  // 0.3 s later
  map.OnClickMove(hit);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].cuid, "cap1");
  // The model's own origin is the capsule's origin on the server.
  EXPECT_NEAR(offers[0].serverPos.x, 0.0f, 1e-3f);
  // The debug line starts over the tapped point and runs ten units straight up; the start's height
  // is not compared with the hit.
  EXPECT_FLOAT_EQ(map.DebugLineStart().x, hit.point.x);
  EXPECT_FLOAT_EQ(map.DebugLineStart().z, hit.point.z);
  EXPECT_EQ(map.DebugLineEnd(), map.DebugLineStart() + engine::Vector3(0.0f, 10.0f, 0.0f));
  // This third tap comes 0.6 seconds after the accepted one and 0.3 after the refused one. That it
  // counts shows that a refused tap does not restart the wait.
  frames.Step();
  map.OnClickMove(hit);
  EXPECT_EQ(offers.size(), 2u);
  // The player in an arena capsule gets a message instead.
  world.capsuleTable.insert("cap1");
  world.capsuleRecords["cap1"].capsuleExType = 2;
  // Two steps make 0.6 seconds, so the missing offer cannot come from the half-second wait.
  frames.Step(2);
  map.OnClickMove(hit);
  EXPECT_EQ(offers.size(), 2u);
  // Anything else is no capsule.
  engine::RaycastHit ground;
  ground.collider = engine::SceneObject::Create("ground")->AddComponent<engine::BoxCollider>();
  frames.Step(2);
  map.OnClickMove(ground);
  EXPECT_EQ(offers.size(), 2u);
}

// The portal templates load when the map's objects are made, each entered
// under every type it serves, and go back when the map goes; one that
// arrives after the map went goes back at once.
TEST_F(MirelWorldmapFloorTest, PortalTemplatesServeTheirTypesAndGoBackWithTheMap) {
  const std::string folder = MirelWorldmap::kPortalTemplateFolder;
  // The Town template will fail to load, which is what leaves type 18 empty below.
  assets.missing.insert(folder + "Town.template");
  // Releases are counted from here on, so earlier ones do not disturb the totals.
  assets.released.clear();
  {
    // The inner block ends this second map's life while one template is still loading.
    MirelWorldmap other{manager};
    assets.pending.clear();
    other.Show(MirelAreaType::Field, {kTower, 1});
    std::vector<std::string> paths = assets.PendingPaths();
    // Drops the requests outside the portal folder: rfind with position 0 matches at the start of
    // the path alone, so it serves as a prefix test.
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [&folder](const std::string& p) { return p.rfind(folder, 0) != 0; }),
                paths.end());
    ASSERT_EQ(paths.size(), 12u);
    // The requests are moved out before any is completed, so the loop does not walk the fake's own
    // list while it is in use.
    std::vector<RecordingAssets::Request> waiting = std::move(assets.pending);
    assets.pending.clear();
    for (RecordingAssets::Request& r : waiting) {
      // Boss is held back and completes after the map is gone.
      if (r.path.rfind(folder, 0) == 0 && r.path != folder + "Boss.template") assets.Complete(r);
    }
    ASSERT_NE(other.PortalTemplate(4), nullptr);
    // Equal pointers show that types 4 and 27 share one loaded template and do not load it twice.
    EXPECT_EQ(other.PortalTemplate(4), other.PortalTemplate(27)) << "one template serves its row's types";
    EXPECT_NE(other.PortalTemplate(19), other.PortalTemplate(4));
    EXPECT_EQ(other.PortalTemplate(18), nullptr) << "a template that did not load";
    EXPECT_EQ(other.PortalTemplate(3), nullptr) << "a type without a template";
    EXPECT_EQ(other.PortalTemplate(13), nullptr) << "still loading";
    // While the map lives it keeps what it loaded; giving back starts with its destruction.
    EXPECT_TRUE(assets.released.empty());
    // Puts the requests back so that Boss can still be found and completed after the block.
    assets.pending = std::move(waiting);
  }
  // Twelve were asked for; Town failed and Boss is still waiting, which leaves ten. A template
  // serving two types still counts once.
  EXPECT_EQ(assets.released.size(), 10u) << "every loaded template, once";
  for (RecordingAssets::Request& r : assets.pending) {
    if (r.path == folder + "Boss.template") assets.Complete(r);
  }
  // The late arrival has no map to serve and raises the count by one, to eleven.
  EXPECT_EQ(assets.released.size(), 11u);
  EXPECT_EQ(assets.released.back(), folder + "Boss.template");
  assets.pending.clear();
}

TEST_F(MirelWorldmapFloorTest, FloorCameraDataIsFoundByTowerAndFloorAndSavedByTheTool) {
  GameWorldmapScriptableObject& data = map.WorldmapScriptableObject();
  WorldmapCameraAttributeData out;
  // A value that is not the default, so the check for 0 proves that a failed lookup resets the
  // whole output.
  out.cameraDist = 5;
  EXPECT_FALSE(data.GetTowermapCamData(12, 3, out));
  EXPECT_EQ(out.cameraDist, 0.0f);
  EXPECT_EQ(data.GetIndex(12, 3), -1);
  Open(5);
  // The saved entry takes its tower from the current area and its floor from the shown one, which
  // gives "tc_12_1" although the map was opened for tower 101.
  area().towerKey = 12;
  map.SetTowerCameraDist(40.0f);
  map.SetTowerCameraPitch(30.0f);
  // The distance and pitch must be set before this call, since it stores the values the map has at
  // that moment.
  data.SaveCurrentTowerCamera(map);
  ASSERT_TRUE(data.towerCamDataIndex);
  EXPECT_EQ(data.towerCamDataIndex->front(), "tc_12_1");
  ASSERT_TRUE(data.GetTowermapCamData(12, 1, out));
  EXPECT_EQ(out.cameraDist, 40.0f);
  EXPECT_EQ(out.cameraPitch, 30.0f);
  // The tower and union entries of the camera arrays take the inside values.
  map.UpdateCameraAttribute();
  EXPECT_EQ(map.CameraDistArray()[3], 40.0f);
  EXPECT_EQ(map.CameraDistArray()[1], 40.0f);
  // The entry between them keeps 0, so the inside values are not simply copied over the whole
  // array.
  EXPECT_EQ(map.CameraDistArray()[2], 0.0f);
}

// The markers the position icons hand to the icon layer and the plates.
struct Marker {
  // One shape serves icons, plates and placed marks; fields that a hook does not supply stay empty
  // or get a filler.
  std::string guid;
  WorldmapIconType type;
  engine::Vector3 pos;
  std::string sprite;
};

// Displays that keep the layer's icons (removed by type) and the plates.
MirelWorldmapPositionIcon::Displays Recording(std::vector<Marker>& icons, std::vector<Marker>& plates) {
  // The callbacks hold references to the two vectors, so these must outlive the displays and the
  // map's use of them.
  MirelWorldmapPositionIcon::Displays displays;
  displays.hasLayer = [] { return true; };
  displays.showIcon = [&icons](const std::string& guid, WorldmapIconType type, const engine::Vector3& pos,
                               engine::Transform*, const std::string& sprite, const std::vector<std::any>&) {
    icons.push_back({guid, type, pos, sprite});
  };
  // Erasing by type makes the list show the icons present now, not all that were ever added.
  displays.hideByTypeAll = [&icons](WorldmapIconType type) {
    std::erase_if(icons, [&](const Marker& m) { return m.type == type; });
  };
  // Nothing here removes a plate, so this list grows with each call; tests that need a fresh count
  // clear it themselves.
  displays.addPlateIcon = [&plates](const std::string&, const std::string& guid, const engine::Vector3& pos,
                                    engine::Transform*, WorldmapIconType type) { plates.push_back({guid, type, pos, {}}); };
  return displays;
}

TEST_F(MirelWorldmapFloorTest, MarkersKeepToTheShownFloorAndAreRaisedPerDisplay) {
  std::vector<Marker> icons, plates;
  MirelWorldmapPositionIcon::Displays displays = Recording(icons, plates);
  MirelWorldmapPositionIcon& markers = map.PositionIcon();
  markers.SetDisplays(displays);
  Open(5);

  // Only the shown tower's floor in its field stage.
  EXPECT_TRUE(markers.IsCheckShow("ttower_0_101_1", 1, StageType::FIELD));
  EXPECT_FALSE(markers.IsCheckShow("ttower_0_101_2", 2, StageType::FIELD));
  EXPECT_FALSE(markers.IsCheckShow("ttower_0_202_1", 1, StageType::FIELD));
  EXPECT_FALSE(markers.IsCheckShow("ttower_0_101_1", 1, StageType::DUNGEON));
  EXPECT_FALSE(markers.IsCheckShow("", 1, StageType::FIELD));

  // Floor 3 of a field lowers by 620 before the scale; a plate sits 6 higher.
  map.Mover()->SetTowerPosition(-12.0f);
  engine::Vector3 at;
  engine::Transform* parent = nullptr;
  // On floor 3 the height 700 loses 620 and leaves 80, which is then scaled; x has no such offset
  // and goes from 10 to 3.
  ASSERT_TRUE(markers.GetIconDisposeInfo(engine::Vector3(10, 700, 0), WorldmapIconType::PARTY, at, parent, false));
  EXPECT_NEAR(at.y, 80.0f * MirelWorldmap::POS_SCALE, 1e-3f);
  EXPECT_NEAR(at.x, 3.0f, 1e-4f);
  engine::Vector3 plate;
  ASSERT_TRUE(markers.GetIconDisposeInfo(engine::Vector3(10, 700, 0), WorldmapIconType::PARTY, plate, parent, true));
  // The difference is a plain 6, so the plate's raise is added after the scale and not scaled with
  // the position.
  EXPECT_NEAR(plate.y - at.y, 6.0f, 1e-3f);
  // In the union area a friend or member of any union capsule shows; a
  // plate there sits 45 higher, in a tower 26.
  area().areaType = MirelAreaType::Union;
  EXPECT_TRUE(markers.IsCheckShow("anything", 7, StageType::UNION));
  // Marker and plate are asked for at the same point, so their difference is the raise alone.
  ASSERT_TRUE(markers.GetIconDisposeInfo(engine::Vector3(0, 0, 0), WorldmapIconType::PARTY, at, parent, false));
  ASSERT_TRUE(markers.GetIconDisposeInfo(engine::Vector3(0, 0, 0), WorldmapIconType::PARTY, plate, parent, true));
  EXPECT_NEAR(plate.y - at.y, 45.0f, 1e-3f);
  area().areaType = MirelAreaType::Tower;
  ASSERT_TRUE(markers.GetIconDisposeInfo(engine::Vector3(0, 0, 0), WorldmapIconType::PARTY, at, parent, false));
  ASSERT_TRUE(markers.GetIconDisposeInfo(engine::Vector3(0, 0, 0), WorldmapIconType::PARTY, plate, parent, true));
  EXPECT_NEAR(plate.y - at.y, 26.0f, 1e-3f);

  // A party member on the shown floor gets a marker and a plate.
  area().areaType = MirelAreaType::Field;
  // Back to floor 1, because the member below stands there and would be filtered out on floor 3.
  map.Mover()->SetTowerPosition(-4.0f);
  KVNF::PartyMember member;
  member.set_id(7);
  member.set_guid("member7");
  member.set_cuid("ttower_0_101_1");
  member.set_stagetype(0);
  parties.membersWithoutMe.push_back(member);
  // Party members come from the parties fake; the one entry gives one marker and one plate.
  markers.UpdatePartyMembersIcon();
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].guid, "member7");
  EXPECT_EQ(plates.size(), 1u);
}

// A community member's marker goes to the icon layer at its place on the
// shown map, without a sprite; nothing while the map is hidden.
TEST_F(MirelWorldmapFloorTest, ACommunityMarkerStandsOnTheShownMapWithoutASprite) {
  std::vector<Marker> icons, plates;
  map.PositionIcon().SetDisplays(Recording(icons, plates));
  // The same call is made before and after Open, so the shown map is what makes the difference.
  map.SetCommunityIcon(engine::Vector3(10, 700, 0), "friend9", WorldmapIconType::FRIEND);
  EXPECT_TRUE(icons.empty()) << "no map shown";
  Open(5);
  // Floor 3 brings in a height offset that floor 1 would not have, so the position check also
  // covers the lowering.
  map.Mover()->SetTowerPosition(-12.0f);
  map.SetCommunityIcon(engine::Vector3(10, 700, 0), "friend9", WorldmapIconType::FRIEND);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].guid, "friend9");
  EXPECT_EQ(icons[0].type, WorldmapIconType::FRIEND);
  EXPECT_EQ(icons[0].sprite, "");
  engine::Vector3 at;
  engine::Transform* parent = nullptr;
  ASSERT_TRUE(
      map.PositionIcon().GetIconDisposeInfo(engine::Vector3(10, 700, 0), WorldmapIconType::FRIEND, at, parent, false));
  // Exact equality is fine here: both values are expected from the same placing rule for markers
  // without the plate's raise.
  EXPECT_EQ(icons[0].pos, at);
  EXPECT_TRUE(plates.empty()) << "no plate for a community marker";
}

// A tapped point's walk mark goes to the icon layer under its guid, its
// anchor put at the tapped point; nothing while the map is hidden.
TEST_F(MirelWorldmapFloorTest, TheWalkTargetMarkStandsAtTheTappedPoint) {
  std::vector<Marker> icons, plates, placed;
  MirelWorldmapPositionIcon::Displays displays = Recording(icons, plates);
  // The hook passes no icon type, so MAX merely fills the field.
  displays.placeIcon = [&placed](const std::string& guid, const engine::Vector3& pos) {
    placed.push_back({guid, WorldmapIconType::MAX, pos, {}});
  };
  MirelWorldmapPositionIcon& markers = map.PositionIcon();
  markers.SetDisplays(displays);
  // Nothing has been opened yet, so the icon layer must stay empty.
  markers.ShowMoveTargetIcon(engine::Vector3(1, 2, 3));
  EXPECT_TRUE(icons.empty()) << "a hidden map marks nothing";

  Open(5);
  markers.ShowMoveTargetIcon(engine::Vector3(1, 2, 3));
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].guid, "moveTarget");
  EXPECT_EQ(icons[0].type, WorldmapIconType::MOVE_POINT);
  EXPECT_EQ(icons[0].sprite, "");
  // The mark takes two steps: it is shown on the layer under a fixed guid, then its anchor is
  // placed by that guid at the unscaled tapped point.
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].guid, "moveTarget");
  EXPECT_EQ(placed[0].pos, engine::Vector3(1, 2, 3));
}

// On the world view the player's own mark goes to the tower button of the
// player's tower; elsewhere that button's mark is left alone.
TEST_F(MirelWorldmapFloorTest, OnTheWorldViewThePlayersTowerButtonCarriesTheOwnMark) {
  std::vector<Marker> icons, plates;
  MirelWorldmapPositionIcon::Displays displays = Recording(icons, plates);
  std::vector<std::string> summaries;
  // Each call becomes a short text of tower key, icon type as a number, and state, so one
  // comparison checks all three: "101 0 on".
  displays.setSummaryCommunityIconUI = [&summaries](int towerKey, WorldmapIconType type, bool show) {
    summaries.push_back(std::to_string(towerKey) + " " + std::to_string(static_cast<int>(type)) + " " +
                        (show ? "on" : "off"));
  };
  // The player's tower is known through this id, which names tower 101.
  actors.spawned[1].info.curCUID = "ttower_0_101_1";
  MirelWorldmapPositionIcon& markers = map.PositionIcon();
  markers.SetDisplays(displays);
  Open(5);
  markers.UpdateControlActorIcon();
  EXPECT_TRUE(summaries.empty()) << "a tower's field view has no tower buttons";
  // Changing the area type alone switches to the world view, where the own mark goes to the
  // button.
  area().areaType = MirelAreaType::World;
  markers.UpdateControlActorIcon();
  EXPECT_EQ(summaries, (std::vector<std::string>{std::to_string(kTower) + " 0 on"}));
}

TEST_F(MirelWorldmapFloorTest, QuestMarkersShowOnTheShownFloorsPiecesAndGoWhenTheirQuestLeaves) {
  std::vector<Marker> icons, plates;
  std::vector<std::string> removed;
  MirelWorldmapPositionIcon::Displays displays = Recording(icons, plates);
  std::vector<std::vector<std::any>> extras;
  // Replaces the recording hook to keep the extra values too; icons and extras grow together, so
  // the same index means the same marker.
  displays.showIcon = [&](const std::string& guid, WorldmapIconType type, const engine::Vector3& pos,
                          engine::Transform*, const std::string& sprite, const std::vector<std::any>& extra) {
    icons.push_back({guid, type, pos, sprite});
    extras.push_back(extra);
  };
  displays.hideQuestMarkers = [&removed](const std::string& questId) { removed.push_back(questId); };
  std::vector<std::string> platesRemoved;
  displays.removePlateByGuid = [&platesRemoved](const std::string& guid) { platesRemoved.push_back(guid); };
  MirelWorldmapPositionIcon& markers = map.PositionIcon();
  markers.SetDisplays(displays);

  // Points and guids are parallel lists: the first guid belongs to the point at x 1, the second to
  // the one at x 2.
  const WorldmapQuestMarkerUnit here{.cuid = "ttower_0_101_1", .stage_type = 0, .cpos = engine::Vector3(10, 0, 0),
                                     .pos = {engine::Vector3(1, 0, 0), engine::Vector3(2, 0, 0)},
                                     .guid = {"q1_0_0_0", "q1_0_0_1"}};
  // A piece of the same quest in tower 202, which must add no marker while tower 101 is shown.
  const WorldmapQuestMarkerUnit elsewhere{.cuid = "ttower_0_202_1", .stage_type = 0, .cpos = engine::Vector3(),
                                          .pos = {engine::Vector3()}, .guid = {"q1_0_1_0"}};
  const std::vector<WorldmapQuestMarkers> quests = {
      {.quest_id = "q1", .quest_number = 4, .quest_status = 2, .active = true, .floor = 1, .units = {here, elsewhere}},
      {.quest_id = "q2", .quest_number = -1, .quest_status = 0, .active = false, .floor = 1, .units = {}}};
  // The quests are kept although nothing can be drawn yet; the later update uses them without
  // their being set again.
  markers.SetQuestMarkers(quests);
  EXPECT_TRUE(icons.empty()) << "a hidden map places nothing";

  Open(5);
  map.Mover()->SetTowerPosition(-4.0f);
  // Opening the map and moving the tower may already have drawn markers, so all lists are emptied
  // to leave just the effect of the next call.
  icons.clear();
  plates.clear();
  removed.clear();
  platesRemoved.clear();
  markers.UpdateQuestMarkers();
  ASSERT_EQ(icons.size(), 2u) << "one marker per point of the shown floor's piece";
  EXPECT_EQ(icons[0].guid, "q1_0_0_0");
  EXPECT_EQ(icons[1].guid, "q1_0_0_1");
  EXPECT_EQ(icons[0].type, WorldmapIconType::QUEST_ACTIVE);
  ASSERT_EQ(extras[0].size(), 4u);
  // The extra values come as quest number, status, quest id and capsule id. any_cast throws if the
  // stored type differs, so the exact types matter too: the ids must be std::string and not
  // character pointers.
  EXPECT_EQ(std::any_cast<int>(extras[0][0]), 4);
  EXPECT_EQ(std::any_cast<int>(extras[0][1]), 2);
  EXPECT_EQ(std::any_cast<std::string>(extras[0][2]), "q1");
  EXPECT_EQ(std::any_cast<std::string>(extras[0][3]), "ttower_0_101_1");
  ASSERT_FALSE(plates.empty());
  // The plate goes by the quest's id, unlike the icons, which go by the guid of their point.
  EXPECT_EQ(plates[0].guid, "q1") << "the piece's plate marks the quest";
  // q2 is inactive, so it is taken off by its id, and q1 must not appear in the list.
  EXPECT_EQ(removed, (std::vector<std::string>{"q2"})) << "a quest no longer held loses its markers";
  EXPECT_EQ(platesRemoved, (std::vector<std::string>{"q2"})) << "and its plates' mark";
}

TEST_F(MirelWorldmapFloorTest, NpcMarkersShowTheServiceIconAndStayOnTheSameFloor) {
  std::vector<Marker> icons;
  int hides = 0;
  // Built by hand because this test counts the hide calls and needs no plates.
  MirelWorldmapPositionIcon::Displays displays;
  displays.showIcon = [&](const std::string& guid, WorldmapIconType type, const engine::Vector3& pos,
                          engine::Transform*, const std::string& sprite, const std::vector<std::any>&) {
    icons.push_back({guid, type, pos, sprite});
  };
  displays.hideByTypeAll = [&](WorldmapIconType type) {
    ++hides;
    std::erase_if(icons, [&](const Marker& m) { return m.type == type; });
  };
  map.PositionIcon().SetDisplays(displays);
  Open(5);
  KVNF::TTowerInfo info;
  info.set_floor(1);
  info.set_floor_suid("ttower_0_101_1");
  KVNF::Map_UnitInfo* unit = info.add_field_unit_list();
  // Both NPCs stand on the shown floor and differ in their actor key, so the missing service icon
  // is the reason the second has no marker.
  for (int key : {500, 501}) {
    KVNF::Map_NPCInfo* npc = unit->add_npc_list();
    npc->set_actor_key(key);
    npc->set_guid("npc" + std::to_string(key));
  }
  MirelWorldmapData::UpdateData(info, 0);
  map.PositionIcon().RefreshNPC();
  ASSERT_EQ(icons.size(), 1u) << "an NPC without a service icon gets no marker";
  // The table's "shop" becomes a full sprite path with the folder in front and "_w.png" behind.
  EXPECT_EQ(icons[0].sprite, "UI/Mirel/Npc_Icon/shop_w.png");
  // One hide means that the refresh cleared the old NPC markers before it added the new one.
  EXPECT_EQ(hides, 1);
  map.PositionIcon().RefreshNPC();
  EXPECT_EQ(hides, 1) << "the same floor keeps its NPC markers";
  // Floor 2 has no cached NPCs, so after the reset the list stays empty.
  map.Mover()->SetTowerPosition(-8.0f);
  map.PositionIcon().ResetNPCIcon();
  EXPECT_EQ(hides, 2);
  EXPECT_TRUE(icons.empty());
}

TEST_F(MirelWorldmapFloorTest, FriendMarkersComeWithTheLocationAnswerAndPartyMembersKeepTheirOwn) {
  std::vector<Marker> icons, plates;
  MirelWorldmapPositionIcon::Displays displays = Recording(icons, plates);
  map.PositionIcon().SetDisplays(displays);
  Open(5);
  map.Mover()->SetTowerPosition(-4.0f);
  // Builds a friend at the same place each time, so guid, id, floor and stage type are what the
  // filter can go by.
  const auto at = [](const char* guid, const char* cuid, int floor, int stage) {
    ChatFace::FriendLocation f;
    f.guid = guid;
    f.cuid = cuid;
    f.floor = floor;
    f.stageType = stage;
    f.capsulePos = engine::Vector3(10, 0, 0);
    return f;
  };
  // ann fits. bob is on floor 2, cid in another stage type, and dan stands where ann does but is
  // also in the party.
  chat.friendLocations = {at("ann", "ttower_0_101_1", 1, 0), at("bob", "ttower_0_101_2", 2, 0),
                          at("cid", "ttower_1_101_1", 1, 1), at("dan", "ttower_0_101_1", 1, 0)};
  KVNF::PartyMember member;
  // The party entry has no other field set, so dan is recognised by guid.
  member.set_guid("dan");
  parties.membersWithoutMe.push_back(member);
  // An answer the friend list takes nothing from changes no marker.
  KVNF::sc_map_location_info_res res;
  map.OnUpdateTowerMapLocationInfo(res);
  // The answer is handed to the friend list even when it takes nothing; its reply decides whether
  // the markers are redrawn.
  EXPECT_EQ(chat.friendPositionUpdates, 1);
  EXPECT_TRUE(icons.empty());
  chat.updateFriendPositionTaken = true;
  map.OnUpdateTowerMapLocationInfo(res);
  ASSERT_EQ(icons.size(), 1u) << "only the friend on the shown floor of the field, not in the party";
  EXPECT_EQ(icons[0].guid, "ann");
  EXPECT_EQ(icons[0].type, WorldmapIconType::FRIEND);
  ASSERT_EQ(plates.size(), 1u);
  EXPECT_EQ(plates[0].guid, "ann");
}

TEST_F(MirelWorldmapFloorTest, MyLocationTurnsTheFieldSoThatThePlayersCapsuleFacesTheCamera) {
  CacheField({});
  Open(5);
  // The player's stage has its tower centre at (7, -3); their capsule lies
  // ten units east of it.
  map.SetControlActorTowerStageData(kTower, 2);
  engine::SceneObject* capsule = engine::SceneObject::Create("cap1");
  // From the centre this is ten units along x and none along z, which the check below expects as a
  // turn of 90 degrees.
  capsule->transform()->SetPosition(engine::Vector3(17, 0, -3));
  world.capsuleTransforms["cap1"] = capsule->transform();
  engine::Transform* field = map.FieldModelRoot();
  ASSERT_NE(field, nullptr);
  // The capsule's transform is already available, so the flag alone holds the turn back.
  actors.validInCapsule = false;
  map.GotoMyLocation();
  EXPECT_NEAR(field->eulerAngles().y, 0.0f, 0.01f) << "no turn without a valid capsule";
  actors.validInCapsule = true;
  map.GotoMyLocation();
  EXPECT_NEAR(field->eulerAngles().y, 90.0f, 0.01f);
  // In a tower interior the field keeps its turn.
  capsule->transform()->SetPosition(engine::Vector3(7, 0, 7));
  actors.areaType = static_cast<int>(MirelAreaType::Tower);
  map.Mover()->SetRotationMyPosition();
  EXPECT_NEAR(field->eulerAngles().y, 90.0f, 0.01f);
  // The tower's own rotation stays at 0 as well, so the call has not moved the turn from the field
  // to the tower.
  EXPECT_FLOAT_EQ(map.Mover()->TowerRotation(), 0.0f);
}

}  // namespace
