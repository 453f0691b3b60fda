#pragma once

// The sample world for the world's tests: a clean session layer (frames on
// a manual clock, the fake connector), the sample world's bundle packed
// from the demo's pack description into an install folder of its own, the
// capsule and portal builders registered, the asset facade started and a
// "RootCapsule" in the scene. Header-only, for the world's *_test.cpp files.
//
// The sample world: stage "stage1" at (0, 0) holding "cap1" (template
// field01, at (0, 0, 0): a floor of 20 by 20 and a ramp up to 2 at x 30;
// portal 1, a jump to cap2, at (18, 0, 10)), "cap2" (field02, at (100, 0,
// 0): a terrace 1 high of 30 by 10; portal 1 back at (2, 1, 5)) and the
// decoration capsule "deco" (deco01, at (50, 0, 50)). cap1 lists three
// stream objects: a rock at (10, 0, 10) turned 45 degrees, a tree of
// scale 2 at (15, 0, 4) for high graphics that joins the culling group,
// and a rock at x 128, outside the stream loader's area; and a fading wall
// 4 wide, 2 high and 0.5 deep at (5, 1, 15).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <chrono>
#include <functional>

#include <nlohmann/json.hpp>

#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/nav/NavMeshRegistry.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingClientCore.h"
#include "tools/bundlepacker/BundlePacker.h"
#include "world/capsule/CapsuleTemplates.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "world/portal/MirelPortalIdentifier.h"
#include "world/portal/MirelStreamDeferredLoadManager.h"
#include "world/capsule/MirelCapsuleCullingGroupManager.h"

namespace world_test {

namespace fs = std::filesystem;

class WorldTestBed : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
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
    ASSERT_TRUE(StepUntilReady([] {
      return MirelPortalIdentifier::LoadedPortalCount() == MirelPortalIdentifier::kTemplateCount;
    }));
  }

  void TearDown() override {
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
    MirelBundleDB::LoadBundleDB({});
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // The sample world's bundle of the demo's pack description.
  void PackSampleWorld() {
    const fs::path sample = MIREL_WORLD_SAMPLE_DIR;
    std::ifstream in(sample / "patchset.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    nlohmann::json bundles = nlohmann::json::array();
    for (const nlohmann::json& b : doc["bundles"]) {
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

  static KVNF::Client_MapData_Pos* Set(KVNF::Client_MapData_Pos* p, float x, float y, float z) {
    p->set_x(x);
    p->set_y(y);
    p->set_z(z);
    return p;
  }

  static void AddStage(KVNF::sc_mapdata_list_res& res, const std::string& suid, float x = 0, float y = 0) {
    KVNF::Client_StageData* s = res.add_stage();
    s->set_suid(suid);
    Set(s->mutable_position(), x, y, 0);
    s->set_mainbgm("event:/bgm/" + suid);
  }

  static KVNF::Client_MapData* AddCapsule(KVNF::sc_mapdata_list_res& res, const std::string& cuid,
                                          const std::string& scene, float x, float y, float z, int type = 0,
                                          const std::string& suid = "stage1") {
    KVNF::Client_MapData* map = res.add_data();
    KVNF::Client_MapData_Capsule* c = map->mutable_capsule();
    c->set_suid(suid);
    c->set_cuid(cuid);
    c->set_scene(scene);
    c->set_capsuletype(type);
    Set(c->mutable_pos(), x, y, z);
    KVNF::Client_MapData_Pos* rot = c->mutable_rot();
    rot->set_w(1);
    return map;
  }

  static void AddPortal(KVNF::Client_MapData* map, int index, float x, float y, float z, const std::string& dest,
                        int destIndex, int type = 1) {
    KVNF::Client_MapData_Portal* p = map->add_portal();
    Set(p->mutable_localpos(), x, y, z);
    p->set_from_cuid(map->capsule().cuid());
    p->set_from_idx(index);
    p->set_dest_cuid(dest);
    p->set_dest_idx(destIndex);
    p->set_portaltype(type);
  }

  // The map data of the whole sample world.
  static KVNF::sc_mapdata_list_res SampleMapData(std::int64_t context = 0) {
    KVNF::sc_mapdata_list_res res;
    res.set_context(context);
    AddStage(res, "stage1");
    AddPortal(AddCapsule(res, "cap1", "field01", 0, 0, 0), 1, 18, 0, 10, "cap2", 1);
    AddPortal(AddCapsule(res, "cap2", "field02", 100, 0, 0), 1, 2, 1, 5, "cap1", 1);
    AddCapsule(res, "deco", "deco01", 50, 0, 50, 5);
    return res;
  }

  MirelCapsuleManager& Manager() { return *MirelCapsuleManager::Instance(); }

  void Deliver(const KVNF::sc_mapdata_list_res& res) {
    Manager().On_sc_mapdata_list_res(AGENTTYPE::FIELD, res.context(), res);
  }

  // Steps frames until the condition holds, with a short pause between
  // frames: bundles open and meshes parse on other threads.
  bool StepUntilReady(const std::function<bool()>& done, int cap = 3000) {
    return frames.StepUntil(
        [&] {
          if (done()) return true;
          std::this_thread::sleep_for(std::chrono::microseconds(500));
          return false;
        },
        cap);
  }
  bool StepUntilLoaded(const std::string& cuid, int cap = 3000) {
    return StepUntilReady([&] { return Manager().IsLoadedCapsule(cuid); }, cap);
  }
  // Delivers the map data, makes cap1 and cap2 the must-have capsules and
  // waits until both are loaded; cap1 is then the loaded first field.
  void LoadFields(const KVNF::sc_mapdata_list_res& map = SampleMapData()) {
    Deliver(map);
    Manager().SetMustHasCapsules({"cap1", "cap2"});
    ASSERT_TRUE(StepUntilLoaded("cap2"));
    cap1 = Manager().FindLoadedCapsule("cap1");
    ASSERT_NE(cap1, nullptr);
  }

  fs::path root_;
  engine::SceneObject* rootCapsule = nullptr;
  MirelCapsule* cap1 = nullptr;
};

}  // namespace world_test
