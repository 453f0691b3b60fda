/*
 * Runs the instanced grass component against a loaded test field, with capabilities, settings and
 * actors faked, and checks what it draws and when it gives up. The order within a test matters:
 * capabilities and fake services are set before LoadFields(), then frames are stepped until the
 * grass handle is non-zero, and only then are blades, draw arguments and material values read. The
 * last test needs no field, since it calls the name and pass-splitting functions directly.
 */
#include "world/render/MirelInstancedGrass.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/GraphicsCapabilities.h"
#include "engine/grass/GrassVisibleComputer.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingSettings.h"
#include "world/capsule/MirelCapsule.h"
#include "world/render/GrassCullingPasses.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

// Writes to the shared current capabilities, so it has to run before LoadFields() brings the
// component up. The test that leaves this call out sees the component disable itself within three
// frames.
void ComputeDevice() {
  engine::GraphicsCapabilities& c = engine::GraphicsCapabilities::Current();
  c.supportsComputeShaders = true;
  c.maxComputeWorkGroupSize = 1024;
  c.maxComputeWorkGroupSizeX = 1024;
  c.maxComputeWorkGroupSizeY = 1024;
  c.maxComputeWorkGroupSizeZ = 64;
  c.maxComputeBufferInputsVertex = 8;
  c.maxComputeBufferInputsFragment = 8;
}

// cap1's grass: 100 blades on a grid of 2 over its floor (x and z 1..19).
class MirelInstancedGrassTest : public WorldTestBed {
 protected:
  // The camera stands outside the near edge of the field at a height of 5 and looks down at the
  // floor point (10, 0, 10). Tests that measure distances from the camera repeat its position, so
  // the two must change together.
  void SetUp() override {
    WorldTestBed::SetUp();
    init_grass_system(0);
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({10, 5, -5});
    eye->transform()->LookAt(engine::Vector3(10, 0, 10));
    eye->AddComponent<engine::Camera>();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp(): the grass system goes while the test bed is still
    // up.
    destroy_grass_system();
    WorldTestBed::TearDown();
  }
  // Looked up afresh on each call and null if cap1 carries no grass, which is why the tests assert
  // on the result before using it.
  MirelInstancedGrass* Grass() { return cap1->sceneObject()->GetComponent<MirelInstancedGrass>(); }
};

TEST_F(MirelInstancedGrassTest, OnAComputeDeviceTheVisibleBladesAreFetchedAndDrawnInOneDraw) {
  ComputeDevice();
  // A failed ASSERT inside LoadFields() only leaves that function; this wrapper also stops the
  // test, so that cap1 is not used after a failed load.
  ASSERT_NO_FATAL_FAILURE(LoadFields());
  MirelInstancedGrass* grass = Grass();
  ASSERT_NE(grass, nullptr);
  // The handle is not expected right after loading, so the test steps on until it is non-zero,
  // with a limit that makes a failed load end the test.
  ASSERT_TRUE(StepUntilReady([&] { return grass->GetGrassHandle() != 0; }, 300));
  frames.StepSeconds(0.3f);  // a frustum hand-over, then a drawing frame
  ASSERT_TRUE(grass->isInitializeGrass());
  const std::size_t visible = grass->visibleGrasses().size();
  EXPECT_GT(visible, 0u);
  EXPECT_LT(visible, 100u);  // the blades behind the camera or beyond 30 are out
  for (const engine::Vector3& p : grass->visibleGrasses()) {
    EXPECT_LE(engine::Vector3::Distance(p, {10, 5, -5}), 30.0f);
  }
  const MirelInstancedGrass::Draw& draw = grass->lastDraw();
  EXPECT_EQ(draw.args[0], 21u);
  // The second draw argument follows the culling result, so culled blades cost no instances.
  EXPECT_EQ(draw.args[1], visible);
  ASSERT_EQ(draw.passes.size(), 1u);
  // Groups of 64 blades, rounded up: 64 visible blades need (64 + 63) / 64 = 1 group, 65 need 2.
  // Fewer than 100 blades are visible, so one pass is enough.
  EXPECT_EQ(draw.passes[0].groups, (visible + 63) / 64);
  engine::Material* m = grass->instanceMaterial();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->IsKeywordEnabled("_MAIN_LIGHT_SHADOWS"));
  EXPECT_FLOAT_EQ(m->GetFloat("_GrassWidth"), 0.07f);
  EXPECT_FLOAT_EQ(m->GetFloat("_GrassRandomDir"), 1.0f);

  // Disabled, the handle goes; enabled again, the file loads again.
  grass->SetEnabled(false);
  EXPECT_EQ(grass->GetGrassHandle(), 0);
  grass->SetEnabled(true);
  EXPECT_TRUE(StepUntilReady([&] { return grass->GetGrassHandle() != 0; }, 300));
}

TEST_F(MirelInstancedGrassTest, WithoutComputeTheGrassSwitchesItselfOff) {
  // ComputeDevice() is not called here, so the component meets a device without compute support.
  ASSERT_NO_FATAL_FAILURE(LoadFields());
  MirelInstancedGrass* grass = Grass();
  ASSERT_NE(grass, nullptr);
  frames.Step(3);
  EXPECT_FALSE(grass->enabled());
  EXPECT_FALSE(MirelInstancedGrass::IsSupportInstancedGrass());
}

TEST_F(MirelInstancedGrassTest, TheGrassSettingOffSwitchesTheGrassOffAndTheAbsentSettingDoesNot) {
  ComputeDevice();
  RecordingSettings settings;
  // Declared after the settings it points to, so it is destroyed before them. It is also in place
  // before the field loads, so the component can ask for the setting from its first frame.
  ScopedFace<SettingsFace> face{&settings};
  ASSERT_NO_FATAL_FAILURE(LoadFields());
  MirelInstancedGrass* grass = Grass();
  ASSERT_NE(grass, nullptr);
  // No settings: nothing turns the grass off.
  ASSERT_TRUE(StepUntilReady([&] { return grass->GetGrassHandle() != 0; }, 300));
  EXPECT_TRUE(grass->enabled());
  // A setting that is present and 1 must act like an absent one; only the change to 0 further down
  // may disable the component.
  settings.hasSetting = true;
  settings.grassRendering = 1;
  frames.Step(2);
  EXPECT_TRUE(grass->enabled());
  // Turned off, the next drawing frame disables the component and drops its
  // handle.
  settings.grassRendering = 0;
  frames.Step();
  EXPECT_FALSE(grass->enabled());
  EXPECT_EQ(grass->GetGrassHandle(), 0);
}

TEST_F(MirelInstancedGrassTest, WithTheSettingOffAtStartTheGrassNeverLoads) {
  ComputeDevice();
  RecordingSettings settings;
  // Both values are set before loading, so the component finds the grass turned off at its first
  // check and never gets a handle.
  settings.hasSetting = true;
  settings.grassRendering = 0;
  ScopedFace<SettingsFace> face{&settings};
  ASSERT_NO_FATAL_FAILURE(LoadFields());
  MirelInstancedGrass* grass = Grass();
  ASSERT_NE(grass, nullptr);
  frames.Step(3);
  EXPECT_FALSE(grass->enabled());
  EXPECT_FALSE(grass->isInitializeGrass());
  EXPECT_EQ(grass->GetGrassHandle(), 0);
}

// The local player at (10, 0, 10) with eleven others: one at each of the
// distances 1..11 along x, so the nine nearest are the player and the
// actors at 1..8.
TEST_F(MirelInstancedGrassTest, TheNineActorsNearestToThePlayerReachTheMaterial) {
  ComputeDevice();
  RecordingActors actors;
  ScopedFace<ActorsFace> face{&actors};
  // The control actor has id 1, and the next line reaches the same actor through that key.
  actors.SetControlActor(1).position = {10, 0, 10};
  actors.spawned[1].radius = 0.3f;
  // Added farthest first, so the list order is not the distance order.
  for (int d = 11; d >= 1; --d) {
    // The id carries the distance: actor 101 stands at x = 11 and actor 111 at x = 21. The radius
    // grows with it too, so a wrong order shows in both arrays.
    RecordingActors::Actor& a = actors.AddActor(100 + d);
    a.position = {10.0f + static_cast<float>(d), 0, 10};
    a.radius = 1.0f + 0.1f * static_cast<float>(d);
  }
  ASSERT_NO_FATAL_FAILURE(LoadFields());
  MirelInstancedGrass* grass = Grass();
  ASSERT_NE(grass, nullptr);
  ASSERT_TRUE(StepUntilReady([&] { return grass->GetGrassHandle() != 0; }, 300));
  frames.StepSeconds(0.3f);
  while (engine::Time::frameCount() % 3 != 0) frames.Step();  // a measuring frame
  engine::Material* m = grass->instanceMaterial();
  ASSERT_NE(m, nullptr);
  ASSERT_GT(grass->visibleGrasses().size(), 0u);
  // Twelve actors are present but nine are reported; those at distances 9, 10 and 11 are dropped.
  EXPECT_EQ(m->GetInt("_ActorCount"), 9);
  const engine::Vector4 player = m->GetVector("_PlayerActorPos");
  EXPECT_FLOAT_EQ(player.x, 10.0f);
  EXPECT_FLOAT_EQ(player.w, 0.0f);
  const std::vector<float> pos = m->GetFloatArray("_ActorPos");
  const std::vector<float> radius = m->GetFloatArray("_ActorRadius");
  // Ten slots of three floats each, so actor i starts at index 3 * i; the radii take one float per
  // slot.
  ASSERT_EQ(pos.size(), 30u);
  ASSERT_EQ(radius.size(), 10u);
  EXPECT_FLOAT_EQ(pos[0], 10.0f);      // the player first
  EXPECT_FLOAT_EQ(radius[0], 0.8f);    // its 0.3 raised to 0.8
  for (int i = 1; i < 9; ++i) {
    EXPECT_FLOAT_EQ(pos[3 * i], 10.0f + static_cast<float>(i)) << i;
    // These radii start at 1.1, above the 0.8 minimum, so they arrive unchanged.
    EXPECT_FLOAT_EQ(radius[i], 1.0f + 0.1f * static_cast<float>(i)) << i;
  }
  EXPECT_FLOAT_EQ(radius[9], 0.0f);  // the tenth slot stays unused

  // Between measuring frames the arrays keep their values though the
  // actors move.
  actors.spawned[101].position = {50, 0, 50};
  // The frame count was a multiple of 3, so one step leaves a remainder of 1 and nothing is
  // measured. Index 3 is the x of the second slot, still 11 from actor 101 before it moved.
  frames.Step();
  EXPECT_FLOAT_EQ(m->GetFloatArray("_ActorPos")[3], 11.0f);
  EXPECT_EQ(m->GetInt("_ActorCount"), 9);
  while (engine::Time::frameCount() % 3 != 0) frames.Step();
  EXPECT_FLOAT_EQ(m->GetFloatArray("_ActorPos")[3], 12.0f);  // the actor at 2 is now second
}

TEST(GrassNamesAndPassesTest, TheDataFileNameAndTheCullingPassSplit) {
  // The name ends at the '@', which takes the clone suffix with it. An '@' in first place does not
  // cut, as nothing would be left, so there only the suffix goes.
  EXPECT_EQ(MirelInstancedGrass::GrassName("field01@cap1(Clone)"), "field01");
  EXPECT_EQ(MirelInstancedGrass::GrassName("@field(Clone)"), "@field");
  EXPECT_EQ(MirelInstancedGrass::GrassName("meadow"), "meadow");
  const std::vector<GrassCullingPass> passes = GrassCullingPasses(130000, 64, 1024);
  ASSERT_EQ(passes.size(), 2u);
  // 130000 blades in groups of 64 make 2032 groups after rounding up. The first pass takes the
  // limit of 1024 and the second the remaining 1008, starting at blade 1024 * 64 = 65536.
  EXPECT_EQ(passes[0].groups, 1024u);
  EXPECT_EQ(passes[0].startOffset, 0u);
  EXPECT_EQ(passes[1].groups, 1008u);
  EXPECT_EQ(passes[1].startOffset, 65536u);
  // No blades give no pass at all, not a pass of zero groups, and exactly 64 blades do not spill
  // into a second one.
  EXPECT_TRUE(GrassCullingPasses(0, 64, 1024).empty());
  EXPECT_EQ(GrassCullingPasses(64, 64, 1024).size(), 1u);
}

}  // namespace
}  // namespace world_test
