#pragma once

// The sample world for the world's tests: a clean session layer (frames on
// a manual clock, the fake connector), the sample world's bundle packed
// from the demo's pack description into an install folder of its own, the
// capsule and portal builders registered, the asset facade started and a
// "RootCapsule" in the scene. For the world's *_test.cpp files
// (library mirel_world_testing).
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

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/testing/SessionTestFixture.h"
#include "world/capsule/MirelCapsuleManager.h"

namespace world_test {

namespace fs = std::filesystem;

class WorldTestBed : public SessionTestFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The sample world's bundle of the demo's pack description.
  void PackSampleWorld();

  static KVNF::Client_MapData_Pos* Set(KVNF::Client_MapData_Pos* p, float x, float y, float z);
  static void AddStage(KVNF::sc_mapdata_list_res& res, const std::string& suid, float x = 0, float y = 0);
  static KVNF::Client_MapData* AddCapsule(KVNF::sc_mapdata_list_res& res, const std::string& cuid,
                                          const std::string& scene, float x, float y, float z, int type = 0,
                                          const std::string& suid = "stage1");
  static void AddPortal(KVNF::Client_MapData* map, int index, float x, float y, float z, const std::string& dest,
                        int destIndex, int type = 1);

  // The map data of the whole sample world.
  static KVNF::sc_mapdata_list_res SampleMapData(std::int64_t context = 0);

  MirelCapsuleManager& Manager();
  void Deliver(const KVNF::sc_mapdata_list_res& res);

  // Steps frames until the condition holds, with a short pause between
  // frames: bundles open and meshes parse on other threads.
  bool StepUntilReady(const std::function<bool()>& done, int cap = 3000);
  bool StepUntilLoaded(const std::string& cuid, int cap = 3000);
  // Delivers the map data, makes cap1 and cap2 the must-have capsules and
  // waits until both are loaded; cap1 is then the loaded first field.
  void LoadFields(const KVNF::sc_mapdata_list_res& map = SampleMapData());

  fs::path root_;
  engine::SceneObject* rootCapsule = nullptr;
  MirelCapsule* cap1 = nullptr;
};

}  // namespace world_test
