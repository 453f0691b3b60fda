/*
 * Runs draws against a scene of one camera and a few unit boxes, and checks how many renderers
 * each draw keeps. The fixture supplies the camera and context, Body adds a box and Drawn issues a
 * draw and returns its count. Bodies must be created before the first Drawn, because the context
 * gathers the scene's renderers once and reuses them until Clear.
 */
#include "engine/render/ScriptableRenderContext.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ScriptableRenderContextTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    testing::EngineTest::SetUp();
    SceneObject* cam = SceneObject::Create("camera");
    camera = cam->AddComponent<Camera>();
    data.cameraObject = cam;
  }
  MeshRenderer* Body(const char* name, float z, int layer, int queue = 2000) {
    SceneObject* o = SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform()->SetPosition({0, 0, z});
    MeshRenderer* r = o->AddComponent<MeshRenderer>();
    auto m = std::make_shared<Material>(nullptr, name);
    m->SetRenderQueue(queue);
    r->SetSharedMaterial(m);
    r->SetLocalBounds(Bounds(Vector3(), Vector3(1, 1, 1)));
    return r;
  }
  std::size_t Drawn(const FilteringSettings& f) {
    context.DrawRenderers(data, DrawingSettings{}, f);
    return context.draws().back().drawn.size();
  }

  Camera* camera = nullptr;
  RenderingData data;
  ScriptableRenderContext context;
};

TEST_F(ScriptableRenderContextTest, ADrawTakesTheVisibleRenderersThatPassItsFilter) {
  Body("a", 10, 3);
  Body("glass", 12, 3, 3000);
  Body("other", 10, 4);
  Body("behind", -10, 3);
  MeshRenderer* off = Body("off", 10, 3);
  off->SetEnabled(false);
  FilteringSettings layer3;
  layer3.layerMask = 1 << 3;
  // The opaque range leaves out "glass" at queue 3000; widening it to all() below lets it in,
  // which raises the count from 1 to 2.
  layer3.renderQueueRange = RenderQueueRange::opaque();
  EXPECT_EQ(Drawn(layer3), 1u);  // "a": not the transparent one, the other layer, the one behind or the disabled one
  layer3.renderQueueRange = RenderQueueRange::all();
  EXPECT_EQ(Drawn(layer3), 2u);
  EXPECT_EQ(context.executed().back(), "DrawRenderers 2");
}

TEST_F(ScriptableRenderContextTest, AnExecutedViewAndProjectionReplaceTheCamerasUntilTheNextCamera) {
  Body("near", 5, 0);
  Body("far", 20, 0);
  FilteringSettings all;
  EXPECT_EQ(Drawn(all), 2u);
  CommandBuffer cmd("override");
  // Same view, but with the far plane at 10: the box at z = 5 stays inside, while the one at z =
  // 20 starts at 19.5 and falls out.
  cmd.SetViewProjectionMatrices(camera->worldToCameraMatrix(),
                                Matrix4x4::Perspective(camera->fieldOfView(), camera->aspect(), 0.3f, 10.0f));
  context.ExecuteCommandBuffer(cmd);
  EXPECT_EQ(context.executed().back(), "override: SetViewProjectionMatrices");
  EXPECT_EQ(Drawn(all), 1u);
  // Clearing the buffer does not undo the override, as the context holds its own copy of the
  // matrices; context.Clear() is what brings the camera's frustum back.
  cmd.Clear();
  EXPECT_FALSE(cmd.viewProjection());
  context.Clear();
  EXPECT_EQ(Drawn(all), 2u);
}

}  // namespace
}  // namespace engine
