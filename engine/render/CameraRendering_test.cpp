/*
 * Checks the order of events in a render, including one nested in another, and the contents
 * recorded by renders and blits; a last test covers the culling switch. Contents are compared by
 * pointer, since they record which camera or texture filled the target.
 */
#include "engine/render/CameraRendering.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using CameraRenderingTest = testing::EngineTest;

Camera* MakeCamera(const char* name, bool enabled) {
  Camera* c = SceneObject::Create(name)->AddComponent<Camera>();
  c->SetEnabled(enabled);
  return c;
}

TEST_F(CameraRenderingTest, ARenderMakesItsCameraCurrentAndFillsItsTarget) {
  Camera* mirror = MakeCamera("mirror", false);  // renders on request only
  Camera* inner = MakeCamera("inner", false);
  RenderTexture target(256, 256, 16);
  mirror->SetTargetTexture(&target);
  std::vector<Camera*> currentBefore, currentAfter;
  bool nested = false;
  CameraRendering::PreRender().Add([&](Camera* c) {
    currentBefore.push_back(Camera::current());
    // This listener hears the inner render as well, so only the mirror's first pre-render starts
    // one.
    if (c == mirror && !nested) {
      nested = true;
      CameraRendering::Render(*inner);  // a render inside a render
    }
  });
  CameraRendering::PostRender().Add([&](Camera*) { currentAfter.push_back(Camera::current()); });
  EXPECT_EQ(target.contents(), nullptr);
  CameraRendering::Render(*mirror);
  EXPECT_EQ(currentBefore, (std::vector<Camera*>{mirror, inner}));
  // The inner render finishes within the mirror's pre-render event, so its post-render comes
  // first.
  EXPECT_EQ(currentAfter, (std::vector<Camera*>{inner, mirror}));  // the outer one again after the inner
  // No camera was current before the outer render, and that is what it puts back.
  EXPECT_EQ(Camera::current(), nullptr);
  EXPECT_EQ(target.contents(), mirror);
}

TEST_F(CameraRenderingTest, ABlitFillsItsDestinationWithTheSourceTexture) {
  RenderTexture empty(4, 4, 0), water(256, 256, 16);
  Graphics::Blit(&empty, &water);
  EXPECT_EQ(water.contents(), &empty);
  EXPECT_EQ(Graphics::lastBlit().source.Get(), &empty);
  // A blit without a source clears the recorded contents.
  Graphics::Blit(nullptr, &water);
  EXPECT_EQ(water.contents(), nullptr);
}

TEST_F(CameraRenderingTest, InvertedCullingStaysUntilTurnedBackOrTheEngineResets) {
  EXPECT_FALSE(GL::invertCulling());
  GL::SetInvertCulling(true);
  EXPECT_TRUE(GL::invertCulling());
  Engine::Reset();
  EXPECT_FALSE(GL::invertCulling());
}

}  // namespace
}  // namespace engine
