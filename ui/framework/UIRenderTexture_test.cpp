/*
 * Checks that a started component hands its camera a created texture, and that clearing InitFlag
 * puts this off until Init is called by hand.
 */
#include "ui/framework/UIRenderTexture.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/EngineTest.h"

namespace {

using UIRenderTextureTest = engine::testing::EngineTest;

TEST_F(UIRenderTextureTest, TheCameraRendersIntoItsOwnNamedTextureOfTheTemplatesSize) {
  engine::SceneObject* object = engine::SceneObject::Create("ModelCamera");
  auto* camera = object->AddComponent<engine::Camera>();
  auto* target = object->AddComponent<UIRenderTexture>();
  // Set before the first frame, because Start runs within frames.Step() and reads the size there.
  // 256 x 128 differs from the 512 x 512 defaults, so untouched defaults would fail the checks.
  target->width = 256;
  target->height = 128;
  frames.Step();
  engine::RenderTexture* texture = target->renderTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name(), "instanceTextrue_ModelCamera");
  EXPECT_EQ(texture->width(), 256);
  EXPECT_EQ(texture->height(), 128);
  EXPECT_EQ(texture->depth(), UIRenderTexture::kDepthBits);
  EXPECT_EQ(texture->format(), engine::RenderTextureFormat::ARGB32);
  EXPECT_TRUE(texture->IsCreated());
  EXPECT_EQ(camera->targetTexture(), texture);
}

TEST_F(UIRenderTextureTest, WithoutItsFlagNothingIsMadeUntilInit) {
  engine::SceneObject* object = engine::SceneObject::Create("Idle");
  auto* camera = object->AddComponent<engine::Camera>();
  auto* target = object->AddComponent<UIRenderTexture>();
  target->InitFlag = false;
  frames.Step();
  EXPECT_EQ(target->renderTexture(), nullptr);
  EXPECT_EQ(camera->targetTexture(), nullptr);
  // Init doesn't look at InitFlag, which is read in Start, so this call builds the texture while
  // the flag is still false.
  target->Init();
  EXPECT_EQ(camera->targetTexture(), target->renderTexture());
}

}  // namespace
