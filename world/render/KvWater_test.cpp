/*
 * Checks how a water surface works with the control on the main camera: it registers its plane
 * markers, follows the textures the control currently holds and writes the wave vectors to its
 * material. The control is made before the surface where a test wants one, and stepped frames let
 * both run. The textures belong to the control, so a change of mode or size reaches the surface a
 * frame later and the tests step twice after it. The wave offset is a static function and is
 * tested without a scene.
 */
#include "world/render/KvWater.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineTest.h"
#include "world/render/KvWaterControl.h"

namespace {

using engine::Vector3;
using engine::Vector4;
using Mode = KvWaterControl::WaterMode;

// A water surface at the origin with one plane marker, and its material.
class KvWaterTest : public engine::testing::EngineTest {
 protected:
  KvWaterControl* MakeControl() {
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    // The surface finds the control through the main camera, which this tag marks.
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 5, -10});
    eye->AddComponent<engine::Camera>();
    return eye->AddComponent<KvWaterControl>();
  }
  KvWater* MakeSurface() {
    engine::SceneObject* o = engine::SceneObject::Create("water");
    // The object is built inactive and activated last, so the material and the marker are in place
    // before the surface component starts to run.
    o->SetActive(false);
    material = std::make_shared<engine::Material>(engine::Shader::Find("Mirel/Water"), "water");
    material->SetFloat("_WaveScale", 0.5f);
    material->SetVector("WaveSpeed", Vector4(1, 2, 3, 4));
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // The marker stays at the surface's origin, sqrt(125) or about 11.2 from the eye in
    // MakeControl, which is within the default cull distance of 40.
    engine::SceneObject* plane = engine::SceneObject::Create("ReflectPlane", o->transform());
    KvWater* water = o->AddComponent<KvWater>();
    water->ReflectPlane.emplace_back(plane->transform());
    o->SetActive(true);
    return water;
  }
  std::shared_ptr<engine::Material> material;
};

TEST(KvWaterWavesTest, TheWaveOffsetsAreRemaindersOfTheScaledTime) {
  struct Case {
    double t;
    Vector4 speed;
    float scale;
    Vector4 offset;
  };
  // Each component is speed * scale * t less the nearest whole number, so it lies between -0.5 and
  // 0.5. The scale is multiplied by 0.4 for z and 0.45 for w: in the first case z is 0.4 * 1.3 =
  // 0.52, and 0.52 - 1 = -0.48. In the last case 20.5 lies midway and goes to the even 20, leaving
  // 0.5.
  const Case cases[] = {
      {1.3, {1, 1, 1, 1}, 1.0f, {0.3f, 0.3f, -0.48f, -0.415f}},   // 0.52 and 0.585 come back below 0
      {0.0, {19, 9, -16, -7}, 0.063f, {0, 0, 0, 0}},
      {2.0, {1, -1, 0, 0}, 0.2f, {0.4f, -0.4f, 0, 0}},
      {10.25, {2, 1, 0, 0}, 1.0f, {0.5f, 0.25f, 0, 0}},            // 20.5: the remainder rounds to even
  };
  for (const Case& c : cases) {
    const Vector4 o = KvWater::WaveOffset(c.t, c.speed, c.scale);
    EXPECT_NEAR(o.x, c.offset.x, 1e-5f) << c.t;
    EXPECT_NEAR(o.y, c.offset.y, 1e-5f) << c.t;
    EXPECT_NEAR(o.z, c.offset.z, 1e-5f) << c.t;
    EXPECT_NEAR(o.w, c.offset.w, 1e-5f) << c.t;
  }
}

TEST_F(KvWaterTest, ASurfaceRegistersItsMarkersAndTakesTheTexturesOfTheMode) {
  KvWaterControl* control = MakeControl();
  KvWater* water = MakeSurface();
  frames.Step();
  EXPECT_EQ(control->normalPlaneCount(), 1u);
  ASSERT_NE(control->reflectionTexture(), nullptr);
  EXPECT_EQ(water->reflectionTexture(), control->reflectionTexture());
  EXPECT_EQ(water->refractionTexture(), control->refractionTexture());
  EXPECT_EQ(material->GetTexture("_ReflectionTex"), control->reflectionTexture());
  EXPECT_EQ(material->GetTexture("_RefractionTex"), control->refractionTexture());

  // Reflective: the refraction goes and the surface lets its reference go.
  control->waterMode = Mode::Reflective;
  // In the first frame the control drops the refraction after the updates have run; in the second
  // the surface's update sees that and clears its reference.
  frames.Step(2);
  EXPECT_EQ(control->refractionTexture(), nullptr);
  EXPECT_EQ(water->refractionTexture(), nullptr);
  EXPECT_EQ(water->reflectionTexture(), control->reflectionTexture());

  // A new size: the surface takes the new textures on its next frame.
  control->waterMode = Mode::Refractive;
  control->textureSize = 512;
  frames.Step(2);
  ASSERT_NE(water->reflectionTexture(), nullptr);
  EXPECT_EQ(water->reflectionTexture()->width(), 512);
  EXPECT_EQ(water->refractionTexture(), control->refractionTexture());
  EXPECT_EQ(material->GetTexture("_RefractionTex"), control->refractionTexture());

  // Simple: both references are dropped.
  control->waterMode = Mode::Simple;
  frames.Step(2);
  EXPECT_EQ(water->reflectionTexture(), nullptr);
  EXPECT_EQ(water->refractionTexture(), nullptr);
}

TEST_F(KvWaterTest, WithoutAControlASurfaceRegistersAndTakesNothing) {
  KvWater* water = MakeSurface();
  frames.Step(2);
  EXPECT_EQ(water->reflectionTexture(), nullptr);
  EXPECT_EQ(material->GetTexture("_ReflectionTex"), nullptr);
  // A main camera without a control is no control either.
  engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  // The steps above had no main camera at all; this is the other way for the lookup to come back
  // empty.
  EXPECT_EQ(KvWater::FindControl(), nullptr);
  frames.Step();
  EXPECT_EQ(water->reflectionTexture(), nullptr);
}

TEST_F(KvWaterTest, TheWavesMoveWithTheSceneTimeOnlyWhileAnimated) {
  MakeControl();
  KvWater* water = MakeSurface();
  // A whole second makes the offset clearly non-zero for the last checks: t is then about 1 / 20 =
  // 0.05, and x about 1 * 0.5 * 0.05 = 0.025.
  frames.StepSeconds(1.0f);
  EXPECT_FALSE(material->properties().HasVector("_WaveOffset"));
  // Despite its name, setting this flag to true is what makes the surface write the wave vectors.
  water->bNoDistortion = true;
  frames.Step();
  // The clock still shows the time of the frame just stepped, so the expected offset uses the same
  // t as the surface did.
  const double t = engine::Time::timeSinceLevelLoadAsDouble() / 20.0;
  const Vector4 expected = KvWater::WaveOffset(t, Vector4(1, 2, 3, 4), 0.5f);
  const Vector4 offset = material->GetVector("_WaveOffset");
  EXPECT_NEAR(offset.x, expected.x, 1e-6f);
  EXPECT_NEAR(offset.w, expected.w, 1e-6f);
  EXPECT_NE(offset.x, 0.0f);
  const Vector4 scale4 = material->GetVector("_WaveScale4");
  // The components are the wave scale 0.5 times 1, 1, 0.4 and 0.45, the same factors that
  // WaveOffset applies.
  EXPECT_FLOAT_EQ(scale4.x, 0.5f);
  EXPECT_FLOAT_EQ(scale4.y, 0.5f);
  EXPECT_FLOAT_EQ(scale4.z, 0.2f);
  EXPECT_FLOAT_EQ(scale4.w, 0.225f);
}

}  // namespace
