#include "world/capsule/MirelCapsuleLOD.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/device/GraphicsCapabilities.h"
#include "engine/grass/GrassVisibleComputer.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingSettings.h"
#include "world/capsule/MirelCapsule.h"
#include "world/render/MirelInstancedGrass.h"
#include "world/WorldServices.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

// cap1 carries grass; the local player stands in cap1 or cap2.
class MirelCapsuleLODTest : public WorldTestBed {
 protected:
  void SetUp() override {
    WorldTestBed::SetUp();
    engine::GraphicsCapabilities& c = engine::GraphicsCapabilities::Current();
    c.supportsComputeShaders = true;
    c.maxComputeWorkGroupSize = c.maxComputeWorkGroupSizeX = c.maxComputeWorkGroupSizeY = 1024;
    c.maxComputeWorkGroupSizeZ = 64;
    c.maxComputeBufferInputsVertex = c.maxComputeBufferInputsFragment = 8;
    init_grass_system(0);
    settings.hasSetting = true;
    settings.grassRendering = 1;
    player = &actors.SetControlActor(1);
    actors.validationCapsule = true;
  }
  void TearDown() override {
    destroy_grass_system();
    WorldTestBed::TearDown();
  }
  void StandIn(const char* cuid) { player->info.inCapsule = cuid; }
  MirelInstancedGrass* Grass() { return cap1->sceneObject()->GetComponent<MirelInstancedGrass>(); }

  RecordingActors& actors = services.actors;
  RecordingSettings& settings = services.settings;
  RecordingActors::Actor* player = nullptr;
};

TEST_F(MirelCapsuleLODTest, TheGrassIsOnOnlyWhileThePlayerStandsInItsCapsule) {
  StandIn("cap2");
  ASSERT_NO_FATAL_FAILURE(LoadFields());
  MirelCapsuleLOD* lod = cap1->sceneObject()->GetComponent<MirelCapsuleLOD>();
  ASSERT_NE(lod, nullptr);
  frames.StepSeconds(0.3f);
  EXPECT_EQ(lod->instancedGrass(), Grass());
  EXPECT_FALSE(Grass()->enabled());  // switched off when enabled, and the player is elsewhere
  StandIn("cap1");
  frames.StepSeconds(0.25f);
  EXPECT_TRUE(Grass()->enabled());
  ASSERT_TRUE(StepUntilReady([&] { return Grass()->GetGrassHandle() != 0; }, 300));
  StandIn("cap2");
  frames.StepSeconds(0.25f);
  EXPECT_FALSE(Grass()->enabled());
  EXPECT_EQ(Grass()->GetGrassHandle(), 0);
}

TEST_F(MirelCapsuleLODTest, WithoutTheSettingOrAValidCapsuleTheSwitchLeavesTheGrass) {
  struct Case {
    bool hasSetting;
    bool validCapsule;
    const char* standsIn;
  };
  // Each case would turn the grass off if the switch acted (the player is
  // elsewhere); none of them does.
  const Case cases[] = {
      {false, true, "cap2"},  // no settings
      {true, false, "cap2"},  // the player's capsule is not valid
      {true, true, ""},       // the player stands in no capsule
  };
  StandIn("cap1");
  ASSERT_NO_FATAL_FAILURE(LoadFields());
  MirelCapsuleLOD* lod = cap1->sceneObject()->GetComponent<MirelCapsuleLOD>();
  ASSERT_NE(lod, nullptr);
  frames.StepSeconds(0.3f);
  ASSERT_TRUE(Grass()->enabled());
  for (const Case& c : cases) {
    settings.hasSetting = c.hasSetting;
    actors.validationCapsule = c.validCapsule;
    StandIn(c.standsIn);
    lod->EnableLOD(true);
    frames.StepSeconds(0.25f);
    EXPECT_TRUE(Grass()->enabled()) << c.hasSetting << c.validCapsule << c.standsIn;
  }
  // Turned off in the setting, the switch leaves the grass, which turns
  // itself off at its next drawing frame.
  settings.hasSetting = true;
  settings.grassRendering = 0;
  actors.validationCapsule = true;
  StandIn("cap1");
  lod->EnableLOD(true);
  EXPECT_TRUE(Grass()->enabled());
  frames.Step();
  EXPECT_FALSE(Grass()->enabled());
}

TEST_F(MirelCapsuleLODTest, AChangedGrassSettingTogglesThePlayersCapsuleAtOnce) {
  StandIn("cap1");
  ASSERT_NO_FATAL_FAILURE(LoadFields());
  WorldServices world;
  frames.StepSeconds(0.3f);
  ASSERT_TRUE(Grass()->enabled());
  ASSERT_TRUE(StepUntilReady([&] { return Grass()->GetGrassHandle() != 0; }, 300));
  // Off: at once, not at the next check or drawing frame.
  settings.grassRendering = 0;
  world.ApplyGrassRendering(false);
  EXPECT_FALSE(Grass()->enabled());
  EXPECT_EQ(Grass()->GetGrassHandle(), 0);
  // On again: the data file loads again, without the start routine.
  settings.grassRendering = 1;
  world.ApplyGrassRendering(true);
  EXPECT_TRUE(Grass()->enabled());
  ASSERT_TRUE(StepUntilReady([&] { return Grass()->GetGrassHandle() != 0; }, 300));
  EXPECT_TRUE(Grass()->isInitializeGrass());
  // The player in the capsule without grass, or in none: nothing to switch.
  StandIn("cap2");
  world.ApplyGrassRendering(false);
  StandIn("");
  world.ApplyGrassRendering(false);
  EXPECT_TRUE(Grass()->enabled());
}

}  // namespace
}  // namespace world_test
