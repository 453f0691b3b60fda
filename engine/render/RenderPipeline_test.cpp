/*
 * Checks how a camera's target description is derived and what rendering one camera leaves behind.
 * Both tests set the screen resolution first, because a camera without a target texture takes its
 * size from it.
 */
#include "engine/render/RenderPipeline.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using RenderPipelineTest = testing::EngineTest;

TEST_F(RenderPipelineTest, ACameraTargetFollowsItsTextureElseItsScaledPixelSize) {
  Screen::SetResolution(1080, 2341);
  Camera* camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
  auto asset = std::make_shared<RenderPipelineAsset>();
  asset->SetRenderScale(0.5f);
  GraphicsSettings::SetDefaultRenderPipeline(asset);

  RenderingData data = RenderPipeline::CameraData(*camera);
  EXPECT_EQ(data.cameraObject, camera->sceneObject());
  EXPECT_EQ(data.cameraName, "Main Camera");
  EXPECT_EQ(data.cameraTargetDescriptor.width, 540);
  // 2341 * 0.5 is 1170.5, which rounds up; truncating would give 1170.
  EXPECT_EQ(data.cameraTargetDescriptor.height, 1171);

  RenderTexture capture(320, 180, 24);
  camera->SetTargetTexture(&capture);
  data = RenderPipeline::CameraData(*camera);
  // The 0.5 scale is still set, yet the texture's 320 by 180 comes through unscaled.
  EXPECT_EQ(data.cameraTargetDescriptor.width, 320);
  EXPECT_EQ(data.cameraTargetDescriptor.height, 180);
  // The texture is a local of this test, so the camera lets go of it before it is destroyed.
  camera->SetTargetTexture(nullptr);
}

TEST_F(RenderPipelineTest, RenderingACameraMakesItCurrentAndSizesTheRenderersTargets) {
  Screen::SetResolution(640, 360);
  Camera* camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
  RenderPipeline::RenderCamera(*camera);
  // No camera was current before the call, so null is what gets restored.
  EXPECT_EQ(Camera::current(), nullptr);
  // Asserts rather than expects, as the next line dereferences the handle.
  ASSERT_NE(RenderPipeline::DefaultRenderer().cameraColorTargetHandle(), nullptr);
  EXPECT_EQ(RenderPipeline::DefaultRenderer().cameraColorTargetHandle()->rt()->width(), 640);
}

}  // namespace
}  // namespace engine
