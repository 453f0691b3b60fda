/*
 * Runs the guide against recording services. Two tests check the path helpers alone; the others
 * feed the guide control records and call its steps directly instead of waiting for frames. Line
 * loads are held back, so a test chooses when the asset arrives, or lets the guide go before it
 * does.
 */
#include "features/worldmap/navigation/MirelNaviInstruction.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/control.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingWorld.h"

namespace {

class MirelNaviInstructionTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Actor 1 is the control actor, in capsule cap1; actor 7 is the target, at x = 20.
    actors.controlActorId = 1;
    actors.spawned[1].info.inCapsule = "cap1";
    actors.spawned[7].position = engine::Vector3(20, 0, 0);
    // Loads stay in pendingInstances until a test answers them.
    assets.holdInstances = true;
  }
  // The line asset arrives as its template builds it.
  void ArriveLine() {
    for (auto& [path, arrive] : assets.pendingInstances) {
      ASSERT_EQ(path, MirelNaviInstruction::kLineTemplate);
      engine::SceneObject* line = engine::SceneObject::Create("common_navi");
      line->AddComponent<engine::LineRenderer>();
      arrive(line);
    }
    // Answered loads are removed so that a second call cannot deliver them again.
    assets.pendingInstances.clear();
  }
  static KVNF::PCControlMap Map(int view, std::int64_t aid, int portal) {
    KVNF::PCControlMap map;
    map.set_dest_guide_view_type(view);
    map.set_dest_aid(aid);
    map.set_dest_portal_idx(portal);
    return map;
  }
  // Point i lies at x = i, so an x read from the line tells which point it came from.
  static std::vector<PathGuiderData> Path(int n) {
    std::vector<PathGuiderData> path;
    for (int i = 0; i < n; ++i) path.push_back({engine::Vector3(static_cast<float>(i), 0, 0), 0});
    return path;
  }

  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  // Declared last, so it is destroyed first, while the recording services are still in place for
  // its destructor.
  MirelNaviInstruction navi;
};

TEST_F(MirelNaviInstructionTest, TheLineDrawsTheLastPointTwiceAndCollapsesTheRestOntoItsEnd) {
  std::vector<engine::Vector3> one = MirelNaviInstruction::LinePositions({{engine::Vector3(1, 2, 3), 0}});
  ASSERT_EQ(one.size(), 150u);
  // Only the first position keeps the path's own height; the others are raised by 0.1.
  EXPECT_FLOAT_EQ(one[0].y, 2.0f);
  for (std::size_t i = 1; i < one.size(); ++i) EXPECT_FLOAT_EQ(one[i].y, 2.1f) << i;
  std::vector<engine::Vector3> many = MirelNaviInstruction::LinePositions(Path(200));
  EXPECT_FLOAT_EQ(many[0].x, 199.0f);
  // Points 199 to 149 are left out, so slot k holds point 149 - k.
  EXPECT_FLOAT_EQ(many[1].x, 148.0f);
  EXPECT_FLOAT_EQ(many[149].x, 0.0f);
  // With the walker's place the line ends at its feet: a path whose start
  // was reached (only the destination left) still draws a line.
  const engine::Vector3 walker(5, 0, 10);
  std::vector<engine::Vector3> led = MirelNaviInstruction::LinePositions({{engine::Vector3(18, 0, 10), 0}}, &walker);
  EXPECT_FLOAT_EQ(led[0].x, 18.0f);
  EXPECT_FLOAT_EQ(led[1].x, 18.0f);
  for (std::size_t i = 2; i < led.size(); ++i) EXPECT_EQ(led[i], engine::Vector3(5, 0.1f, 10)) << i;
}

TEST_F(MirelNaviInstructionTest, APointCloseOnTheGroundIsReachedWhateverItsHeight) {
  // The first point is about 3.03 away in space but 0.4 on the ground, under the 0.5 limit.
  std::vector<PathGuiderData> path{{engine::Vector3(0.4f, -3, 0), 0}, {engine::Vector3(2, 0, 0), 0}};
  MirelNaviInstruction::RemoveReached(path, engine::Vector3(0, 0, 0));
  ASSERT_EQ(path.size(), 1u);
  EXPECT_FLOAT_EQ(path[0].pos.x, 2.0f);
}

TEST_F(MirelNaviInstructionTest, RecordsTurnTheGuideOnAndOff) {
  // A guide without an actor or a portal changes nothing.
  navi.SetData(Map(1, 0, 0));
  EXPECT_FALSE(navi.IsOn());
  navi.SetData(Map(1, 7, 0));
  ASSERT_TRUE(navi.IsOn());
  EXPECT_EQ(navi.TargetAID(), 7);
  EXPECT_FLOAT_EQ(navi.TargetPos().x, 20.0f);
  // The path does not need the line, so IsShow turns true while the load is still held.
  navi.UpdateWayPoint(true);
  EXPECT_TRUE(navi.IsShow());
  EXPECT_EQ(navi.Line(), nullptr) << "nothing is drawn before the line asset arrives";
  ArriveLine();
  ASSERT_NE(navi.Line(), nullptr);
  EXPECT_FALSE(navi.Line()->sceneObject()->activeSelf()) << "the line arrives hidden";
  EXPECT_EQ(navi.Line()->positionCount(), MirelNaviInstruction::line_renrer_point_count);
  // The path is already there; this tick is what shows the line.
  navi.UpdateWayPoint(true);
  EXPECT_TRUE(navi.Line()->sceneObject()->activeSelf());
  // View type 0 hides it and forgets the target.
  navi.SetData(Map(0, 0, 0));
  EXPECT_FALSE(navi.IsOn());
  EXPECT_FALSE(navi.IsShow());
  EXPECT_EQ(navi.TargetAID(), -1);
}

TEST_F(MirelNaviInstructionTest, TheLineStaysHiddenDuringACutScene) {
  navi.SetData(Map(1, 7, 0));
  ArriveLine();
  navi.ShowLineRenderer(false);
  camera.loaded = true;
  navi.UpdateWayPoint(true);
  EXPECT_FALSE(navi.Line()->sceneObject()->activeSelf());
  camera.loaded = false;
  // Nothing tells the guide that the cut scene has ended; the next path tick simply tries again.
  navi.UpdateWayPoint(true);
  EXPECT_TRUE(navi.Line()->sceneObject()->activeSelf());
}

TEST_F(MirelNaviInstructionTest, ALineArrivingAfterTheGuideWentIsDropped) {
  engine::Ref<engine::SceneObject> late;
  {
    MirelNaviInstruction gone;
    gone.SetData(Map(1, 7, 0));
    ASSERT_EQ(assets.pendingInstances.size(), 1u);
  }
  engine::SceneObject* line = engine::SceneObject::Create("common_navi");
  late = line;
  // The held callback runs after the guide is gone and must not touch it.
  assets.pendingInstances.front().second(line);
  assets.pendingInstances.clear();
  // Destroyed objects go at the end of the frame, so the reference empties only after a step.
  frames.Step();
  EXPECT_FALSE(late) << "the late line was left in the scene";
}

}  // namespace
