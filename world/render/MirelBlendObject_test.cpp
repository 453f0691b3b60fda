#include "world/render/MirelBlendObject.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"
#include "world/capsule/MirelCapsule.h"
#include "world/render/BlendTargetFeed.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

// cap1's wall stands at (5, 1, 15), 4 wide and 0.5 deep; the player at
// (5, 0, 12) with the camera behind the wall at (5, 1, 25) is hidden.
class MirelBlendObjectTest : public WorldTestBed {
 protected:
  void SetUp() override {
    WorldTestBed::SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadFields());
    ASSERT_EQ(cap1->blends.size(), 1u);
    wall = dynamic_cast<MirelBlendObject*>(cap1->blends[0].Get());
    ASSERT_NE(wall, nullptr);
    services.actors.controlActorId = 1001;
    RecordingActors::Actor& player = services.actors.spawned[1001];
    player.info.instanceId = 1001;
    player.info.inCapsule = "cap1";
    player.radius = 0.5f;
    Place({5, 0, 12}, {5, 1, 25});
  }
  void Place(const engine::Vector3& player, const engine::Vector3& camera) {
    services.actors.spawned[1001].position = player;
    services.inputCamera.gameCamera = camera;
  }
  // Frames of the field: the targets fed, then the occluders' checks.
  void Run(float seconds) {
    const int n = static_cast<int>(seconds * 30.0f + 0.5f);
    for (int i = 0; i < n; ++i) {
      BlendTargetFeed::Feed();
      frames.Step();
    }
  }
  static float Clip(engine::Renderer* r) { return r->materials()[0]->GetFloat(MirelBlendObject::kClipControl); }
  engine::MeshRenderer* WallRenderer() { return wall->sceneObject()->GetComponent<engine::MeshRenderer>(); }

  MirelBlendObject* wall = nullptr;
};

TEST_F(MirelBlendObjectTest, AWallBetweenCameraAndPlayerFadesFromSevenTenthsAndComesBack) {
  // Checks come every 0.125 s: the first turns to fading out, the next
  // starts from 0.7 and goes down by 3 x the frame time per check.
  Run(0.3f);
  EXPECT_EQ(wall->currentState(), BlendState::FADEOUT);
  EXPECT_LE(wall->currentAlphaValue(), 0.7f);
  EXPECT_GT(wall->currentAlphaValue(), 0.0f);
  Run(2.0f);
  EXPECT_FLOAT_EQ(wall->currentAlphaValue(), 0.0f);
  EXPECT_FLOAT_EQ(Clip(WallRenderer()), 0.0f);
  // The camera comes round in front: the wall fades back to full.
  Place({5, 0, 12}, {5, 1, 2});
  Run(3.0f);
  EXPECT_FLOAT_EQ(wall->currentAlphaValue(), 1.0f);
  EXPECT_FLOAT_EQ(Clip(WallRenderer()), 1.0f);
}

TEST_F(MirelBlendObjectTest, NoFadeFromFarAwayOrWithTheCameraOnThePlayer) {
  const struct {
    engine::Vector3 player, camera;
  } cases[] = {
      {{5, 0, -21}, {5, 1, 40}},   // 36 from the wall: never fades, though it hides the player
      {{5, 0, 12}, {5, 0, 12}},    // the camera on the player
  };
  for (const auto& c : cases) {
    Place(c.player, c.camera);
    Run(1.0f);
    EXPECT_FLOAT_EQ(wall->currentAlphaValue(), 1.0f) << c.player.z;
  }
}

TEST_F(MirelBlendObjectTest, ASphereLimitsTheFadeToTargetsInsideIt) {
  // A wider wall with a sphere of radius 4 around it: a target counts only
  // inside the sphere's box (x 1..9, z 11..19) and outside the sphere,
  // with the view toward the camera entering the sphere.
  engine::SceneObject* copy = engine::SceneObject::Create("wall2", cap1->transform());
  copy->transform()->SetLocalPosition({5, 1, 15});
  copy->AddComponent<engine::BoxCollider>()->size = {8, 2, 0.5f};
  copy->AddComponent<engine::SphereCollider>()->radius = 4.0f;
  engine::MeshRenderer* r = copy->AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>(nullptr, "wall2");
  material->SetFloat(MirelBlendObject::kClipControl, 1.0f);
  r->SetSharedMaterial(material);
  MirelBlendObject* limited = copy->AddComponent<MirelBlendObject>();
  Place({8.5f, 0, 11.5f}, {5, 1, 25});
  Run(1.0f);
  EXPECT_LT(limited->currentAlphaValue(), 1.0f);
  Place({5, 0, 8}, {5, 1, 25});  // hidden, but outside the sphere's box
  Run(3.0f);
  EXPECT_FLOAT_EQ(limited->currentAlphaValue(), 1.0f);
  EXPECT_LT(wall->currentAlphaValue(), 1.0f);  // the plain wall still fades
}

TEST_F(MirelBlendObjectTest, DirectModeSwitchesTheRenderersWhileBlendControlIsOn) {
  wall->isAlphaBlend = false;
  Run(1.0f);
  EXPECT_TRUE(WallRenderer()->enabled());  // blend control off
  wall->SetBlendControl(true);
  Run(0.5f);
  EXPECT_FALSE(WallRenderer()->enabled());
  Place({5, 0, 12}, {5, 1, 2});
  Run(0.5f);
  EXPECT_TRUE(WallRenderer()->enabled());
  // Blend control off puts full opacity back, and leaves the renderers.
  Place({5, 0, 12}, {5, 1, 25});
  Run(0.5f);
  EXPECT_FALSE(WallRenderer()->enabled());
  WallRenderer()->materials()[0]->SetFloat(MirelBlendObject::kClipControl, 0.3f);
  wall->SetBlendControl(false);
  EXPECT_FLOAT_EQ(Clip(WallRenderer()), 1.0f);
  EXPECT_FALSE(WallRenderer()->enabled());
}

TEST_F(MirelBlendObjectTest, OutsideItsCapsuleItSwitchesOffUntilTheCapsuleIsEnteredAgain) {
  services.actors.spawned[1001].info.inCapsule = "cap2";
  services.actors.validationCapsule = true;
  Run(0.2f);
  EXPECT_FALSE(wall->enabled());
  services.actors.spawned[1001].info.inCapsule = "cap1";
  cap1->EnableBlendObjects();  // back in cap1: its occluders are on again
  EXPECT_TRUE(wall->enabled());
  Run(1.0f);
  EXPECT_LT(wall->currentAlphaValue(), 1.0f);
}

TEST_F(MirelBlendObjectTest, AnObjectWithoutABoxOrARendererSwitchesItselfOff) {
  engine::SceneObject* bare = engine::SceneObject::Create("bare", cap1->transform());
  MirelBlendObject* noBox = bare->AddComponent<MirelBlendObject>();
  EXPECT_FALSE(noBox->enabled());
  EXPECT_FALSE(noBox->isBlendableObject());
  engine::SceneObject* boxOnly = engine::SceneObject::Create("box", cap1->transform());
  boxOnly->AddComponent<engine::BoxCollider>();
  MirelBlendObject* noRenderer = boxOnly->AddComponent<MirelBlendObject>();
  EXPECT_FALSE(noRenderer->enabled());
}

}  // namespace
}  // namespace world_test
