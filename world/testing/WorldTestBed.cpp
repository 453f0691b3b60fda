/*
 * Builds a small packed world in a temporary folder and feeds it to the capsule manager as map
 * data. SetUp leaves the bundle index loaded and the portal templates ready; a test then composes
 * a response with the Add helpers, passes it to Deliver and steps frames until its capsules are
 * loaded. Much of the state behind this is static, so TearDown has to clear it for the next test
 * in the same process.
 */
#include "world/testing/WorldTestBed.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Layers.h"
#include "engine/io/Paths.h"
#include "engine/nav/NavMeshRegistry.h"
#include "services/testing/RecordingClientCore.h"
#include "tools/bundlepacker/BundlePacker.h"
#include "world/capsule/CapsuleTemplates.h"
#include "world/capsule/MirelCapsuleCullingGroupManager.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "world/portal/MirelPortalIdentifier.h"
#include "world/portal/MirelStreamDeferredLoadManager.h"

namespace world_test {

void WorldTestBed::SetUp() {
  SessionTestFixture::SetUp();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite and test name make the folder distinct for each test, and removing it first clears what
  // an aborted run left behind.
  root_ = engine::Paths::TempDir() / ("world." + std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(root_);
  fs::create_directories(root_);
  services.core.installAssetBundlePath = root_.string();
  PackSampleWorld();
  CapsuleTemplates::Register();
  // The asset loader's pump runs in launcher mode, as after the launcher.
  services.core.launcherMode = true;
  MirelAddressables::Instance();
  rootCapsule = engine::SceneObject::Create("RootCapsule");
  frames.Step();  // the asset facade starts its pump
  MirelPortalIdentifier::CreatePortalSource();
  // Portal templates arrive over several frames; waiting here lets a test count on them from its
  // first line.
  ASSERT_TRUE(StepUntilReady([] {
    return MirelPortalIdentifier::LoadedPortalCount() == MirelPortalIdentifier::kTemplateCount;
  }));
}

void WorldTestBed::TearDown() {
  // Goes first, while the session and the engine's objects still exist.
  MirelPortalIdentifier::DestroyPortalSource();
  SessionTestFixture::TearDown();
  // After the engine's reset, which destroyed the single instances.
  MirelEntryCapsule::ClearVariablesSingleton();
  MirelStreamDeferredLoadManager::ClearVariablesSingleton();
  MirelCapsuleCullingGroupManager::ClearVariablesSingleton();
  MirelCapsuleManager::ClearVariablesSingleton();
  MirelAddressables::ClearVariablesSingleton();
  MirelCapsuleManager::ClearVariables();
  engine::NavMeshRegistry::Shared().Clear();
  engine::TemplateRegistry::Clear();
  engine::Layers::Reset();
  // Replaces the index that PackSampleWorld loaded, as the files it describes are deleted just
  // below.
  MirelBundleDB::LoadBundleDB({});
  std::error_code ec;
  // The error code overload reports a failed deletion without throwing; the next run's SetUp
  // removes the remains.
  fs::remove_all(root_, ec);
}

void WorldTestBed::PackSampleWorld() {
  const fs::path sample = MIREL_WORLD_SAMPLE_DIR;
  std::ifstream in(sample / "patchset.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  nlohmann::json bundles = nlohmann::json::array();
  for (const nlohmann::json& b : doc["bundles"]) {
    // The other bundles of the description are dropped, so only the world's is packed.
    if (b["name"] == "world") bundles.push_back(b);
  }
  doc["bundles"] = bundles;
  doc["archives"] = false;
  std::string error;
  auto packer = BundlePacker::FromDescription(doc.dump(), sample, &error);
  ASSERT_TRUE(packer) << error;
  auto out = packer->Pack(root_, &error);
  ASSERT_TRUE(out) << error;
  MirelBundleDB::LoadBundleDB(out->index);
}

// Writes through the pointer from a mutable_ accessor, so the values land directly in the parent
// message.
KVNF::Client_MapData_Pos* WorldTestBed::Set(KVNF::Client_MapData_Pos* p, float x, float y, float z) {
  p->set_x(x);
  p->set_y(y);
  p->set_z(z);
  return p;
}

void WorldTestBed::AddStage(KVNF::sc_mapdata_list_res& res, const std::string& suid, float x, float y) {
  KVNF::Client_StageData* s = res.add_stage();
  s->set_suid(suid);
  Set(s->mutable_position(), x, y, 0);
  // The music event follows from the id: "stage1" gives "event:/bgm/stage1".
  s->set_mainbgm("event:/bgm/" + suid);
}

// The returned entry belongs to res and lives as long as it does; it can be passed straight to
// AddPortal.
KVNF::Client_MapData* WorldTestBed::AddCapsule(KVNF::sc_mapdata_list_res& res, const std::string& cuid, const std::string& scene, float x, float y, float z, int type, const std::string& suid) {
  KVNF::Client_MapData* map = res.add_data();
  KVNF::Client_MapData_Capsule* c = map->mutable_capsule();
  c->set_suid(suid);
  c->set_cuid(cuid);
  c->set_scene(scene);
  c->set_capsuletype(type);
  Set(c->mutable_pos(), x, y, z);
  KVNF::Client_MapData_Pos* rot = c->mutable_rot();
  // x, y and z keep their default of 0, so w = 1 makes this the identity rotation.
  rot->set_w(1);
  return map;
}

// The position is relative to the capsule: (2, 1, 5) in cap2 at x 100 is (102, 1, 5) in the world.
// The source id is read from the capsule, which must therefore be filled in first.
void WorldTestBed::AddPortal(KVNF::Client_MapData* map, int index, float x, float y, float z, const std::string& dest, int destIndex, int type) {
  KVNF::Client_MapData_Portal* p = map->add_portal();
  Set(p->mutable_localpos(), x, y, z);
  p->set_from_cuid(map->capsule().cuid());
  p->set_from_idx(index);
  p->set_dest_cuid(dest);
  p->set_dest_idx(destIndex);
  p->set_portaltype(type);
}

KVNF::sc_mapdata_list_res WorldTestBed::SampleMapData(std::int64_t context) {
  KVNF::sc_mapdata_list_res res;
  res.set_context(context);
  AddStage(res, "stage1");
  // The two portals name each other: index 1 of cap1 leads to index 1 of cap2 and back.
  AddPortal(AddCapsule(res, "cap1", "field01", 0, 0, 0), 1, 18, 0, 10, "cap2", 1);
  AddPortal(AddCapsule(res, "cap2", "field02", 100, 0, 0), 1, 2, 1, 5, "cap1", 1);
  AddCapsule(res, "deco", "deco01", 50, 0, 50, 5);
  return res;
}

MirelCapsuleManager& WorldTestBed::Manager() { return *MirelCapsuleManager::Instance(); }

void WorldTestBed::Deliver(const KVNF::sc_mapdata_list_res& res) {
  // Calls the handler directly, without the connector, and takes the context from the message so
  // that both agree.
  Manager().On_sc_mapdata_list_res(AGENTTYPE::FIELD, res.context(), res);
}

bool WorldTestBed::StepUntilReady(const std::function<bool()>& done, int cap) {
  return frames.StepUntil(
      [&] {
        if (done()) return true;
        // Frames run on a manual clock and give the worker threads no real time, so each failed
        // check sleeps; 3000 of them leave at least 1.5 seconds. A condition that already holds
        // costs no pause.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        return false;
      },
      cap);
}

bool WorldTestBed::StepUntilLoaded(const std::string& cuid, int cap) {
  return StepUntilReady([&] { return Manager().IsLoadedCapsule(cuid); }, cap);
}

void WorldTestBed::LoadFields(const KVNF::sc_mapdata_list_res& map) {
  Deliver(map);
  // The ids are fixed, so a map passed in must contain both capsules.
  Manager().SetMustHasCapsules({"cap1", "cap2"});
  ASSERT_TRUE(StepUntilLoaded("cap2"));
  // The wait covers cap2 only; the null check below confirms that cap1 is loaded too.
  cap1 = Manager().FindLoadedCapsule("cap1");
  ASSERT_NE(cap1, nullptr);
}

}  // namespace world_test
