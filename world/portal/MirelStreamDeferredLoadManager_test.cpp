#include "world/portal/MirelStreamDeferredLoadManager.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingSettings.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleCullingGroupManager.h"
#include "world/WorldServices.h"
#include "world/portal/MirelStreamDeferredLoadRegister.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

class MirelStreamDeferredLoadTest : public WorldTestBed {
 protected:
  void SetUp() override {
    WorldTestBed::SetUp();
    KVNF::sc_mapdata_list_res map = SampleMapData();
    // cap1 turned a quarter about y and moved, so that placement shows.
    map.mutable_data(0)->mutable_capsule()->mutable_pos()->set_x(40);
    ASSERT_NO_FATAL_FAILURE(LoadFields(map));
    cap1->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    streams = cap1->sceneObject()->GetComponent<MirelStreamDeferredLoadRegister>();
    ASSERT_NE(streams, nullptr);
    services.actors.controlActorId = 1001;
    services.actors.validationCapsule = true;
    PlaceAt({0, 0, 0});
  }
  // The local player at a capsule-local position of cap1 (before its turn).
  void PlaceAt(const engine::Vector3& local) {
    RecordingActors::Actor& player = services.actors.spawned[1001];
    player.info.instanceId = 1001;
    player.info.inCapsule = "cap1";
    player.position = local + cap1->transform()->position();
  }
  MirelStreamDeferredLoadManager* Loader() { return MirelStreamDeferredLoadManager::Instance(); }
  // Runs the loader's searches (a quarter second apart) and the asset loads.
  void Search(int rounds = 2) {
    for (int i = 0; i < rounds; ++i) {
      Loader()->ManualUpdate(0.25f);
      Settle();
    }
  }
  // Frames for the asset loads in flight to arrive (bundles open on other
  // threads).
  void Settle() {
    for (int i = 0; i < 20; ++i) {
      frames.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::vector<engine::SceneObject*> Loaded(const std::string& name) {
    std::vector<engine::SceneObject*> out;
    for (StreamObjectLoadParamNode* n : Loader()->addedNodes()) {
      engine::SceneObject* o = n->loadedObject.Get();
      if (o && o->name().find(name) != std::string::npos) out.push_back(o);
    }
    return out;
  }

  MirelStreamDeferredLoadRegister* streams = nullptr;
};

TEST_F(MirelStreamDeferredLoadTest, TheCapsuleListsItsEntriesAndTheTreeTakesOnlyThoseInside) {
  // field01's rocks, its tree and its two game cabinets (at 14, 0, 12 and 9, 0, 14).
  ASSERT_EQ(streams->objectEntryDatas.size(), 5u);
  EXPECT_EQ(streams->objectEntryDatas[1].templatePathName, "Templates/Stream/tree.template");
  EXPECT_TRUE(streams->objectEntryDatas[1].isCulling);
  EXPECT_EQ(streams->objectEntryDatas[1].option, StreamObjectEntryOption::HIGH_SPEC);
  // Registered before the loader's first frame: the tree is there already.
  streams->Regist();
  EXPECT_TRUE(Loader()->isInitialized());
  EXPECT_EQ(Loader()->addedNodes().size(), 5u);
  // The player far from everything: nothing loads.
  PlaceAt({-60, 0, -60});
  Search();
  EXPECT_TRUE(Loaded("rock").empty());
  // Near the origin: the rock at (10, 0, 10) (its leaf's corner is 11.3
  // away) and the tree at (15, 0, 4) load; the rock at x 128 never does.
  PlaceAt({0, 0, 0});
  Search();
  ASSERT_EQ(Loaded("rock").size(), 1u);
  ASSERT_EQ(Loaded("tree").size(), 1u);
  const engine::Transform* rock = Loaded("rock")[0]->transform();
  // Placed by the capsule's turn and position; turned by its own angles.
  const engine::Vector3 expected = cap1->transform()->rotation() * engine::Vector3(10, 0, 10) + cap1->transform()->position();
  EXPECT_NEAR(rock->position().x, expected.x, 1e-4);
  EXPECT_NEAR(rock->position().z, expected.z, 1e-4);
  EXPECT_NEAR(rock->eulerAngles().y, 45, 1e-3);
  EXPECT_NEAR(Loaded("tree")[0]->transform()->localScale().x, 2, 1e-6);
  // The tree joined the culling group.
  EXPECT_EQ(MirelCapsuleCullingGroupManager::Instance()->count(), 1);
  // Loaded once: a later search loads nothing again.
  Search();
  EXPECT_EQ(Loaded("rock").size(), 1u);

  // Unregistering releases the instances and the culling slot, and pools the nodes.
  engine::Ref<engine::SceneObject> rockRef(Loaded("rock")[0]);
  streams->UnRegist();
  EXPECT_TRUE(Loader()->addedNodes().empty());
  EXPECT_EQ(Loader()->pooledNodes(), 5u);
  EXPECT_EQ(MirelCapsuleCullingGroupManager::Instance()->count(), 0);
  frames.Step();
  EXPECT_FALSE(rockRef);
}

TEST_F(MirelStreamDeferredLoadTest, HighSpecEntriesWaitForAMiddleGraphicsLevel) {
  const struct {
    std::optional<int> level;
    std::size_t nodes;
  } cases[] = {{0, 4u}, {1, 4u}, {2, 5u}, {4, 5u}, {std::nullopt, 5u}};
  for (const auto& c : cases) {
    services.settings.graphicsLevel = c.level;
    streams->Regist();
    EXPECT_EQ(Loader()->addedNodes().size(), c.nodes) << (c.level ? *c.level : -1);
    streams->UnRegist();
  }
}

TEST_F(MirelStreamDeferredLoadTest, ALoadInFlightWhenItsEntryGoesIsDroppedOrReleased) {
  streams->Regist();
  Loader()->ManualUpdate(0.25f);  // asks for the near rock, the tree and the cabinets
  ASSERT_EQ(Loader()->activeNodes().size(), 4u);
  streams->UnRegist();  // before they arrive
  Settle();
  for (const engine::MeshRenderer* r : engine::SceneManager::FindObjectsOfType<engine::MeshRenderer>()) {
    EXPECT_EQ(r->sceneObject()->name().find("rock"), std::string::npos);  // only the capsule's own wall
    EXPECT_EQ(r->sceneObject()->name().find("tree"), std::string::npos);
  }
  // Registered again, they load again.
  streams->Regist();
  Search();
  EXPECT_EQ(Loaded("rock").size(), 1u);
}

TEST_F(MirelStreamDeferredLoadTest, NothingIsSearchedWithoutAPlacedPlayerOrBeforeAQuarterSecond) {
  streams->Regist();
  Loader()->ManualUpdate(0.2f);
  EXPECT_TRUE(Loader()->activeNodes().empty());
  services.actors.validationCapsule = false;
  Loader()->ManualUpdate(0.25f);
  EXPECT_TRUE(Loader()->activeNodes().empty());
  services.actors.validationCapsule = true;
  Loader()->ManualUpdate(0.25f);
  EXPECT_EQ(Loader()->activeNodes().size(), 4u);
}

TEST_F(MirelStreamDeferredLoadTest, TheWorldRegistersAndUnregistersTheStreamObjectsOfALoadedCapsule) {
  WorldServices world;
  world.RegistStreamDeferredLoad("cap1");
  EXPECT_EQ(Loader()->addedNodes().size(), 5u);
  world.UnRegistStreamDeferredLoad("cap1");
  EXPECT_TRUE(Loader()->addedNodes().empty());
  // A capsule without stream objects, or one not loaded: nothing.
  world.RegistStreamDeferredLoad("cap2");
  world.RegistStreamDeferredLoad("nowhere");
  world.UnRegistStreamDeferredLoad("nowhere");
  EXPECT_TRUE(Loader()->addedNodes().empty());
}

}  // namespace
}  // namespace world_test
