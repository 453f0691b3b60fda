/*
 * Exercises the capsule model loader against a recording asset service that hands back models
 * within the call, or holds them until told when holdInstances is set. Stage feeds one stage and
 * its capsules into the world map data, Load asks for a floor, and the tests then read the
 * loader's model lists, parents and positions. They cover repeated loads of a floor, filtering of
 * capsule names, models dropped while the map is hidden, the way from a tapped part to its
 * capsule, and the cache of centre models.
 */
#include "features/worldmap/map/MirelWorldmapModelLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"

namespace {

std::string ModelPath(const std::string& scene) { return "Background/worldmap/SimpleCapsule/" + scene + "_wm.template"; }
std::string CenterPath(int tower) {
  return "Background/worldmap/SimpleCapsule/fieldmap_center_tower" + std::to_string(tower) + ".template";
}

// A union stage and a field stage of tower 5, floor 2, with the capsules
// of the given scene names.
class MirelWorldmapModelLoaderTest : public engine::testing::EngineTest {
 protected:
  // The three parents are pushed in the order field, union, tower, and Load and the tests address
  // them by index. Context leaves modifyFloorHeight empty, so no floor offset is added, and
  // posScale keeps its default of 0.3.
  void SetUp() override {
    EngineTest::SetUp();
    MirelWorldmapData::Clear();
    manager.Start();
    root = engine::SceneObject::Create("worldmap");
    for (const char* name : {"field", "union", "tower"})
      parents.push_back(engine::SceneObject::Create(name, root->transform())->transform());
    loader = root->AddComponent<MirelWorldmapModelLoader>();
    MirelWorldmapModelLoader::Context context;
    context.manager = &manager;
    context.towerKey = [] { return 5; };
    // Reads the fixture's flag at call time, so a test can hide or show the map between loads
    // without setting the context again.
    context.isShow = [this] { return shown; };
    loader->SetContext(context);
  }
  void TearDown() override {
    MirelWorldmapData::Clear();
    EngineTest::TearDown();
  }
  // The key list ties the suid to a stage type, tower and floor, and the map data that follows
  // carries the capsules under the same suid. The field tests pass type 0 and the union test type
  // 4.
  void Stage(int type, int tower, int floor, const std::string& suid, const std::vector<std::string>& scenes) {
    KVNF::sc_worldmap_keylist_res keys;
    KVNF::Worldmap_KeyMap* m = keys.mutable_worldmap_keymaps()->add_worldmap_keymaps();
    m->set_suid(suid);
    m->mutable_keyinfo()->set_stagetype(type);
    m->mutable_keyinfo()->set_ttowerkey(tower);
    m->mutable_keyinfo()->set_floor(floor);
    manager.On_sc_worldmap_keylist_res(AGENTTYPE::FIELD, 0, keys);
    KVNF::Worldmap_Mapdata data;
    data.set_suid(suid);
    float x = 10;
    for (const std::string& scene : scenes) {
      KVNF::Worldmap_Mapdata_Capsule* c = data.add_capsules();
      c->set_cuid(suid + "_" + scene);
      c->set_scene(scene);
      // The addition comes before the value is used, so the first capsule stands at x 20, the
      // second at 30, and so on.
      c->mutable_pos()->set_x(x += 10);
      // Each scene is made loadable, even one with a bad name. A capsule that is missing from the
      // lists was therefore turned down by the loader and not for want of an asset.
      assets.instantiable.insert(ModelPath(scene));
    }
    MirelWorldmapData::SetTTowerWorldMapData(data);
  }
  bool Load(MirelAreaType area, float floor, bool disabled = false) {
    return loader->Load(area, parents[0], parents[1], parents[2], disabled, floor, [this] { ++finished; });
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  RecordingConnector connector;
  // Members are destroyed in reverse order, so each face goes before the recorder it points to;
  // keep each pair in this order.
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  WorldmapManager manager;
  engine::SceneObject* root = nullptr;
  std::vector<engine::Transform*> parents;
  MirelWorldmapModelLoader* loader = nullptr;
  bool shown = true;
  int finished = 0;
};

// Floors 2.7 and 2.0 count as the same floor 2. The second Load returns false, yet finished still
// reaches 2, because a caller waiting on the callback must hear back in both cases.
TEST_F(MirelWorldmapModelLoaderTest, TheSameFloorLoadsOnceAndItsCallbackRunsEachTime) {
  Stage(0, 5, 2, "field_5_2", {"meadow", "casino_hall"});
  EXPECT_TRUE(Load(MirelAreaType::Field, 2.7f));
  EXPECT_FALSE(Load(MirelAreaType::Field, 2.0f));
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(loader->IsLoad(5, 2));
  // A field capsule named like the casino is drawn, at the map's scale.
  ASSERT_EQ(loader->OutsideModels().size(), 2u);
  engine::Transform* t = loader->OutsideModels()[0].obj->transform();
  EXPECT_EQ(t->parent(), parents[0]);
  // The first capsule's x of 20 times the scale of 0.3 gives 6.
  EXPECT_NEAR(t->localPosition().x, 20.0f * 0.3f, 1e-4f);
  loader->UnLoad();
  EXPECT_FALSE(loader->IsLoad(5, 2));
  EXPECT_TRUE(loader->OutsideModels().empty());
}

TEST_F(MirelWorldmapModelLoaderTest, TheUnionSkipsTheCasinoAndRejectsNamesThatAreNoAssetName) {
  Stage(4, 5, 2, "union", {"plaza", "casino_hall", "../secret", "a/b"});
  EXPECT_TRUE(Load(MirelAreaType::Union, 2.0f));
  ASSERT_EQ(loader->InsideModels().size(), 1u);
  EXPECT_EQ(loader->InsideModels()[0].loadParam.cuid, "union_plaza");
  EXPECT_EQ(loader->InsideModels()[0].obj->transform()->parent(), parents[1]);
  // The inside view looks at the middle of what was loaded.
  EXPECT_EQ(loader->TowerTargetTransform()->parent(), parents[1]);
  // Only plaza was loaded, so the middle is its own x of 20. The map scale is not applied in the
  // union area.
  EXPECT_NEAR(loader->TowerTargetTransform()->localPosition().x, 20.0f, 1e-4f);
  for (const char* name : {"../secret", "a/b", "C:x", "", "ok_name-2"})
    EXPECT_EQ(MirelWorldmapModelLoader::IsSafeAssetName(name), std::string(name) == "ok_name-2") << name;
}

TEST_F(MirelWorldmapModelLoaderTest, AModelForAHiddenMapIsDropped) {
  Stage(0, 5, 2, "field_5_2", {"meadow"});
  shown = false;
  Load(MirelAreaType::Field, 2.0f);
  EXPECT_TRUE(loader->OutsideModels().empty());
  shown = true;
  // The hidden load may have left the floor marked as loaded; UnLoad forgets it, so the next Load
  // starts anew.
  loader->UnLoad();
  Load(MirelAreaType::Field, 2.0f, true);
  ASSERT_EQ(loader->OutsideModels().size(), 1u);
  EXPECT_TRUE(loader->OutsideModels()[0].loadParam.isDisableFloor);
}

TEST_F(MirelWorldmapModelLoaderTest, ATappedPartFindsItsCapsule) {
  Stage(0, 5, 2, "field_5_2", {"meadow"});
  Load(MirelAreaType::Field, 2.0f);
  ASSERT_EQ(loader->OutsideModels().size(), 1u);
  // A tap can hit a child of the model, so the lookup has to work from a nested object. The map
  // root, which lies above the models, must find nothing.
  engine::SceneObject* part =
      engine::SceneObject::Create("part", loader->OutsideModels()[0].obj->transform());
  EXPECT_EQ(loader->FindInfoByObject(part).loadParam.cuid, "field_5_2_meadow");
  EXPECT_TRUE(loader->FindInfoByObject(root).IsEmpty());
  EXPECT_TRUE(loader->FindInfoByObject(nullptr).IsEmpty());
}

// The flag passed to the callback tells whether the call made the model visible: true for a new
// model or one that was hidden, false for one already showing.
TEST_F(MirelWorldmapModelLoaderTest, CentreModelsAreKeptPerTowerAndShownOneAtATime) {
  assets.instantiable.insert(CenterPath(1));
  assets.instantiable.insert(CenterPath(2));
  std::vector<std::pair<std::string, bool>> got;
  auto note = [&](engine::SceneObject* obj, bool shownNow) { got.emplace_back(obj->name(), shownNow); };
  loader->LoadFieldmapCenterModel(1, parents[0], note);
  loader->LoadFieldmapCenterModel(2, parents[0], note);
  loader->LoadFieldmapCenterModel(1, parents[0], note);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], std::make_pair(CenterPath(1), true)) << "tower 1 was hidden by tower 2";
  loader->LoadFieldmapCenterModel(1, parents[0], note);
  EXPECT_EQ(got.back(), std::make_pair(CenterPath(1), false));
  loader->Clear();
  loader->LoadFieldmapCenterModel(1, parents[0], note);
  EXPECT_EQ(got.back(), std::make_pair(CenterPath(1), true)) << "the clear hid it";
}

TEST_F(MirelWorldmapModelLoaderTest, ACentreModelOnItsWayIsLoadedOnceAndOnlyTheLastAskedTowerShows) {
  assets.instantiable.insert(CenterPath(1));
  assets.instantiable.insert(CenterPath(2));
  assets.instantiable.insert(CenterPath(3));
  assets.holdInstances = true;
  std::vector<std::string> got;
  // Notes names only, so the order and number of entries show which requests were answered.
  auto note = [&](engine::SceneObject* obj, bool) { got.push_back(obj->name()); };
  loader->LoadFieldmapCenterModel(1, parents[0], note);
  loader->LoadFieldmapCenterModel(1, parents[0], note);
  EXPECT_EQ(assets.pendingInstances.size(), 1u) << "the second ask waits for the first load";
  assets.CompleteInstances();
  // Two requests give one entry, since the later callback replaces the earlier one for the same
  // tower.
  EXPECT_EQ(got, std::vector<std::string>{CenterPath(1)});
  EXPECT_EQ(parents[0]->childCount(), 1);

  got.clear();
  loader->LoadFieldmapCenterModel(2, parents[0], note);
  loader->LoadFieldmapCenterModel(3, parents[0], note);
  assets.CompleteInstances();
  EXPECT_EQ(got, std::vector<std::string>{CenterPath(3)}) << "tower 2 came late and is not drawn";
  int shownModels = 0;
  // Models of towers 1, 2 and 3 are all kept under the parent, so the active ones are counted
  // instead of the children.
  for (int i = 0; i < parents[0]->childCount(); ++i)
    if (parents[0]->GetChild(i)->sceneObject()->activeSelf()) ++shownModels;
  EXPECT_EQ(shownModels, 1);
  loader->LoadFieldmapCenterModel(2, parents[0], note);
  EXPECT_EQ(got.back(), CenterPath(2)) << "the late model waits in the cache";
  EXPECT_TRUE(assets.pendingInstances.empty());
}

}  // namespace
