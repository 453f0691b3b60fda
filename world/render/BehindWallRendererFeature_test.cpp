/*
 * Checks the behind-wall feature with a renderer and recorded services: how its two passes are set
 * up, which bodies each one draws, and what happens before a distance is known. The fixture lines
 * up three bodies and the local player on the z axis. A test that wants a silhouette runs
 * BehindWallSystem::Update before Render, because the far plane comes from the state that Update
 * leaves. The draws are then read back from the render context in pass order.
 */
#include "world/render/BehindWallRendererFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScriptableRenderer.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingInputCamera.h"
#include "world/render/BehindWallSystem.h"

namespace {

// Shares its name with the feature's string constant: this one is the layer's number, which SetUp
// binds to that string.
constexpr int kCharacterLayer = 12;

// A camera at the origin looking along +z; the local player 10 ahead, so
// the silhouette's far plane is 17; characters at 12 and 18, a wall at 8.
class BehindWallRendererFeatureTest : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    // The layer gets its name before AddFeature runs below, since Create looks the layer up by
    // name and would otherwise build both passes without the character layer.
    engine::Layers::SetLayerName(kCharacterLayer, BehindWallRendererFeature::kCharacterLayer);
    cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    near = Body("near", 12, kCharacterLayer);
    far = Body("far", 18, kCharacterLayer);
    wall = Body("wall", 8, 0);
    services.inputCamera.play = true;
    services.inputCamera.gameCamera = engine::Vector3(0, 0, 0);
    services.actors.controlActorId = 1001;
    services.actors.spawned[1001].position = {0, 0, 10};
    feature = std::make_shared<BehindWallRendererFeature>();
    renderer.AddFeature(feature);
  }
  void TearDown() override {
    // Layer names outlive a single test, so the one set in SetUp is taken back here.
    engine::Layers::Reset();
    SessionTestFixture::TearDown();
  }
  engine::MeshRenderer* Body(const std::string& name, float z, int layer) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform()->SetPosition({0, 0, z});
    engine::MeshRenderer* r = o->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, name));
    // The bounds are small, so a body's z position decides on which side of a far plane at 17 it
    // falls.
    r->SetLocalBounds(engine::Bounds(engine::Vector3(), engine::Vector3(1, 2, 1)));
    return r;
  }
  void Render() {
    engine::RenderingData data;
    data.cameraObject = cameraObject;
    data.cameraName = cameraObject->name();
    renderer.RenderCamera(data);
  }
  static std::vector<std::string> Names(const engine::ScriptableRenderContext::Draw& draw) {
    std::vector<std::string> out;
    for (const auto& r : draw.drawn) out.push_back(r.Get()->sceneObject()->name());
    // Sorted so that the expectations do not depend on the order of drawing within a pass.
    std::sort(out.begin(), out.end());
    return out;
  }

  engine::SceneObject* cameraObject = nullptr;
  engine::MeshRenderer *near = nullptr, *far = nullptr, *wall = nullptr;
  std::shared_ptr<BehindWallRendererFeature> feature;
  engine::ScriptableRenderer renderer;
};

TEST_F(BehindWallRendererFeatureTest, TheTwoPassesAreBuiltAsTheSilhouetteAndTheNormalDrawing) {
  const RenderObjectsPass* depth = feature->depthPass();
  const RenderObjectsPass* orig = feature->origPass();
  ASSERT_TRUE(depth && orig);
  ASSERT_TRUE(feature->DepthMaterial);
  EXPECT_EQ(feature->DepthMaterial->name(), "BehindWall");
  EXPECT_EQ(depth->overrideMaterial, feature->DepthMaterial);
  EXPECT_EQ(orig->overrideMaterial, nullptr);
  for (const RenderObjectsPass* p : {depth, orig}) {
    // 300 is the number behind AfterRenderingOpaques, the event that Create gives both passes.
    EXPECT_EQ(p->renderPassEvent, 300);
    EXPECT_EQ(p->filteringSettings().layerMask, 1 << kCharacterLayer);
    // 2500 is the upper end of the opaque render queue range.
    EXPECT_EQ(p->filteringSettings().renderQueueRange.upperBound, 2500);
    // Create names no shader passes, so these four are the defaults.
    EXPECT_EQ(p->shaderTagIdList(),
              (std::vector<std::string>{"SRPDefaultUnlit", "UniversalForward", "UniversalForwardOnly", "LightweightForward"}));
    EXPECT_EQ(p->renderStateBlock().mask, engine::RenderStateBlock::Depth);
    EXPECT_EQ(p->profilerTag(), "RenderObjectsFeature");
  }
  EXPECT_EQ(depth->renderStateBlock().depthState.compareFunction, engine::CompareFunction::Greater);
  EXPECT_FALSE(depth->renderStateBlock().depthState.writeEnabled);
  EXPECT_EQ(orig->renderStateBlock().depthState.compareFunction, engine::CompareFunction::LessEqual);
  EXPECT_TRUE(orig->renderStateBlock().depthState.writeEnabled);
}

TEST_F(BehindWallRendererFeatureTest, OnlyCharactersWithinSevenBeyondThePlayerGetASilhouette) {
  // The centre starts at -1, so this call first adopts actor 1001 and then measures from the
  // camera at 0 to the player at 10, adding 7.
  BehindWallSystem::Update();
  EXPECT_EQ(BehindWallSystem::CenterActor(), 1001);
  EXPECT_FLOAT_EQ(BehindWallSystem::ComputedDistance(), 17.0f);
  Render();
  const auto& draws = renderer.context().draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(Names(draws[0]), (std::vector<std::string>{"near"}));  // the one 18 away is past the far plane
  EXPECT_EQ(draws[0].drawing.overrideMaterial, feature->DepthMaterial);
  // The body at 18 appears here because this pass does not override the camera and so is not bound
  // to the far plane at 17. The lists hold objects, not pixels: "near" is listed although the wall
  // at 8 stands in front of it, so the depth comparison itself is not what is checked.
  EXPECT_EQ(Names(draws[1]), (std::vector<std::string>{"far", "near"}));  // the wall is no character
  EXPECT_EQ(draws[1].drawing.overrideMaterial, nullptr);

  // The player walks back: the far character is within reach too.
  services.actors.spawned[1001].position = {0, 0, 14};
  // The centre is already set, so only the distance changes: 14 + 7 = 21, which reaches past the
  // body at 18.
  BehindWallSystem::Update();
  Render();
  // Index 0 is the silhouette of the second Render; the draws of the first one are no longer in
  // the list.
  EXPECT_EQ(Names(renderer.context().draws()[0]), (std::vector<std::string>{"far", "near"}));
}

TEST_F(BehindWallRendererFeatureTest, BeforeTheDistanceIsKnownNoSilhouetteIsDrawn) {
  // No Update has run yet, so the distance still has its initial value, and the silhouette pass
  // must leave without drawing.
  EXPECT_FLOAT_EQ(BehindWallSystem::ComputedDistance(), 0.0f);
  Render();
  const auto& draws = renderer.context().draws();
  ASSERT_EQ(draws.size(), 1u);  // only the normal pass drew
  EXPECT_EQ(Names(draws[0]), (std::vector<std::string>{"far", "near"}));
  // Both passes gave their pooled buffers back, the skipped one included,
  // each inside its profiling scope.
  EXPECT_EQ(engine::CommandBufferPool::inUse(), 0);
  const std::vector<std::string>& executed = renderer.context().executed();
  EXPECT_EQ(std::count(executed.begin(), executed.end(), "RenderObjectsFeature: EndSample RenderObjectsFeature"), 2);
  // Without a game camera the centre is not taken.
  services.inputCamera.gameCamera.reset();
  // The centre is still -1 because this is the first Update of the test. A control actor exists,
  // but without a camera position its id is not adopted.
  BehindWallSystem::Update();
  EXPECT_EQ(BehindWallSystem::CenterActor(), -1);
}

}  // namespace
