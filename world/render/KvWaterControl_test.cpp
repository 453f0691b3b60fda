/*
 * Steps engine frames and checks the cameras, textures and global render state that the water
 * control leaves behind, with its plane maths tested on small tables. The fixture puts the control
 * on a main camera, registers one marker and hooks the pre-render event, so that a rendering
 * camera adds a snapshot to a shared list. Snapshots are needed because culling, pixel lights and
 * the main far plane are changed only while a water camera draws. Tests clear or trim the list
 * between steps and read it in render order, reflection before refraction. Weak references taken
 * before a change show what was destroyed.
 */
#include "world/render/KvWaterControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRendering.h"
#include "engine/render/FlareLayer.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;
using Mode = KvWaterControl::WaterMode;

// What a water camera saw as it rendered.
struct Seen {
  std::string camera;
  // The culling matrix is recorded apart from the projection because the two differ for a water
  // camera: its projection carries the near plane laid along the water, while culling uses the
  // main camera's plain projection.
  Matrix4x4 worldToCamera, projection, culling;
  unsigned cullingMask = 0;
  engine::Object* target = nullptr;
  Vector3 position, euler;
  bool invertCulling = false;
  int pixelLights = -1;
  // Main camera values at the instant a water camera renders. The far plane is shortened then and
  // restored afterwards, so reading them after the frame would give other numbers.
  float mainFar = 0.0f;
  Matrix4x4 mainWorldToCamera, mainProjection;
};

// The clip-space depth test of the near plane: z >= -w.
bool KeptByNearPlane(const Matrix4x4& projection, const Matrix4x4& view, const Vector3& world) {
  // The comparison is made on clip coordinates before any division by w, so its sign also holds
  // for points behind the camera, where w can be negative.
  const Vector3 v = view.MultiplyPoint(world);
  const Vector4 clip = projection * Vector4(v.x, v.y, v.z, 1.0f);
  return clip.z + clip.w >= 0.0f;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The main camera at (0, 5, -10) looking down at the origin, a plane marker
// at the origin (water at height 0), four pixel lights.
class KvWaterControlTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The control sets the count to 0 while water draws, so a non-zero start lets a test tell the
    // lowered value from the restored one.
    engine::QualitySettings::SetPixelLightCount(4);
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 5, -10});
    eye->transform()->LookAt(Vector3(0, 0, 0));
    main = eye->AddComponent<engine::Camera>();
    control = eye->AddComponent<KvWaterControl>();
    control->m_EmptyTex = &empty;
    marker = Marker({0, 0, 0});
    control->AddNormalPlane(marker);
    // The callback runs just before a camera draws, while the control's temporary state is in
    // force. It captures this and reads main, so both must be alive during any render.
    engine::CameraRendering::PreRender().Add([this](engine::Camera* c) {
      Seen s;
      s.camera = c->sceneObject()->name();
      s.worldToCamera = c->worldToCameraMatrix();
      s.projection = c->projectionMatrix();
      s.culling = c->cullingMatrix();
      s.cullingMask = c->cullingMask();
      s.target = c->targetTexture();
      s.position = c->transform()->position();
      s.euler = c->transform()->eulerAngles();
      s.invertCulling = engine::GL::invertCulling();
      s.pixelLights = engine::QualitySettings::pixelLightCount();
      s.mainFar = main->farClipPlane();
      s.mainWorldToCamera = main->worldToCameraMatrix();
      s.mainProjection = main->projectionMatrix();
      seen.push_back(s);
    });
  }

  static engine::Transform* Marker(const Vector3& at) {
    engine::SceneObject* o = engine::SceneObject::Create("ReflectPlane");
    o->transform()->SetPosition(at);
    return o->transform();
  }

  engine::Camera* main = nullptr;
  KvWaterControl* control = nullptr;
  engine::Transform* marker = nullptr;
  engine::RenderTexture empty{4, 4, 0};
  std::vector<Seen> seen;
};

// Mirroring moves a point by twice its signed distance from the plane: p - 2(n·p + w)n. For the
// plane (0, 1, 0, -1) and the point (0, 3, 0) the distance is 2, so y becomes 3 - 4 = -1.
TEST(KvWaterMathsTest, TheReflectionMatrixMirrorsPointsAtThePlane) {
  struct Case {
    Vector4 plane;
    Vector3 point, mirrored;
  };
  const Case cases[] = {
      {{0, 1, 0, 0}, {1, 2, 3}, {1, -2, 3}},       // the ground plane y = 0
      {{0, 1, 0, -1}, {0, 3, 0}, {0, -1, 0}},      // y = 1
      {{1, 0, 0, -2}, {5, 7, 0}, {-1, 7, 0}},      // x = 2
      {{0, 1, 0, -1}, {4, 1, 4}, {4, 1, 4}},       // a point on the plane stays
  };
  for (const Case& c : cases) {
    Matrix4x4 r;
    KvWaterControl::CalculateReflectionMatrix(r, c.plane);
    ExpectNear(r.MultiplyPoint(c.point), c.mirrored);
    EXPECT_EQ(r * r, Matrix4x4::Identity());  // mirrored twice is the point again
  }
  // The rows of a slanted plane, as the formula gives them.
  const float s = 0.6f, t = 0.8f;
  // 0.6 and 0.8 form a unit normal, which the mirror formula relies on. The translation column is
  // -2wn, so w = -3 gives 3.6 and 4.8, and the bottom row stays that of an affine matrix.
  Matrix4x4 r;
  KvWaterControl::CalculateReflectionMatrix(r, Vector4(s, t, 0, -3));
  EXPECT_FLOAT_EQ(r(0, 0), 1 - 2 * s * s);
  EXPECT_FLOAT_EQ(r(0, 1), -2 * s * t);
  EXPECT_FLOAT_EQ(r(1, 1), 1 - 2 * t * t);
  EXPECT_FLOAT_EQ(r(0, 3), 6 * s);
  EXPECT_FLOAT_EQ(r(1, 3), 6 * t);
  EXPECT_FLOAT_EQ(r(3, 3), 1.0f);
  EXPECT_FLOAT_EQ(r(3, 0), 0.0f);
}

TEST_F(KvWaterControlTest, TheCameraSpacePlaneIsOffsetAlongTheNormalAndSided) {
  // An unmoved camera makes view space equal to world space here, so the expected planes can be
  // read in world coordinates.
  engine::Camera* eye = engine::SceneObject::Create("eye")->AddComponent<engine::Camera>();  // at the origin, +Z ahead
  struct Case {
    Vector3 pos, normal;
    float side;
    Vector4 plane;
  };
  // In the first case the point moves 0.07 along (0, 0, -1) to z = 4.93, and with m = (0, 0, -1)
  // the last component -q·m is 4.93. A side of -1 turns m but leaves q where it was, so all signs
  // flip. In the third case q.y is 2 + 3 * 0.07 = 2.21.
  const Case cases[] = {
      {{0, 0, 5}, {0, 0, -1}, 1.0f, {0, 0, -1, 4.93f}},
      {{0, 0, 5}, {0, 0, -1}, -1.0f, {0, 0, 1, -4.93f}},
      {{0, 2, 0}, {0, 3, 0}, 1.0f, {0, 1, 0, -2.21f}},  // the normal is normalised, the offset is along the given one
      {{1, 1, 1}, {0, 0, 0}, 1.0f, {0, 0, 0, 0}},       // no normal: the zero plane
  };
  for (const Case& c : cases) {
    const Vector4 p = control->CameraSpacePlane(*eye, c.pos, c.normal, c.side);
    EXPECT_NEAR(p.x, c.plane.x, 1e-5f);
    EXPECT_NEAR(p.y, c.plane.y, 1e-5f);
    EXPECT_NEAR(p.z, c.plane.z, 1e-5f);
    EXPECT_NEAR(p.w, c.plane.w, 1e-5f);
  }
}

TEST_F(KvWaterControlTest, RefractiveWaterRendersTheMirroredViewAndTheViewBelowOncePerFrame) {
  frames.Step();  // the start's render and the frame's
  ASSERT_EQ(seen.size(), 4u);
  // Leaves the first frame's pair in the list. The next step must then add exactly two entries to
  // reach four, and indices 2 and 3 belong to the second frame.
  seen.erase(seen.begin(), seen.begin() + 2);
  frames.Step();
  ASSERT_EQ(seen.size(), 4u);
  const Seen& refl = seen[2];
  const Seen& refr = seen[3];
  EXPECT_EQ(refl.camera, "ReflectionCamera");
  EXPECT_EQ(refr.camera, "RefractionCamera");
  // The plane y = 0 pushed down by the offset: (0, 1, 0, -0.07).
  Matrix4x4 r;
  KvWaterControl::CalculateReflectionMatrix(r, Vector4(0, 1, 0, -0.07f));
  // The order of the product matters: r mirrors the world point first, then the main camera's view
  // is applied.
  EXPECT_EQ(refl.worldToCamera, refl.mainWorldToCamera * r);
  // The mirror plane lies at y = 0.07, so the eye at height 5 goes to 2 * 0.07 - 5 = -4.86.
  ExpectNear(refl.position, {0, -5 + 0.14f, -10});
  const Vector3 mainEuler = main->transform()->eulerAngles();
  // Mirroring negates the pitch, but angles may come back wrapped: 26.57 and 333.43 degrees add up
  // to 360, which the remainder turns into 0.
  EXPECT_NEAR(std::remainder(refl.euler.x + mainEuler.x, 360.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(refl.euler.y, mainEuler.y, 1e-3f);
  // A mirrored view reverses the winding of triangles, so without the flip the front faces would
  // be culled. The refraction uses the unmirrored view and needs none.
  EXPECT_TRUE(refl.invertCulling);
  EXPECT_FALSE(refr.invertCulling);
  EXPECT_EQ(refl.pixelLights, 0);
  EXPECT_EQ(refr.pixelLights, 0);
  // Each pass puts its own distance on the main camera, 50 and then 25, so the culling matrices
  // compared below come from the shortened projection.
  EXPECT_FLOAT_EQ(refl.mainFar, 50.0f);
  EXPECT_FLOAT_EQ(refr.mainFar, 25.0f);
  EXPECT_EQ(refl.culling, refl.mainProjection * refl.mainWorldToCamera);
  EXPECT_EQ(refr.culling, refr.mainProjection * refr.mainWorldToCamera);
  // Bit 4 is the water's layer. Left in the mask, a surface would be drawn into the very texture
  // it displays.
  EXPECT_EQ(refl.cullingMask, ~(1u << 4));
  EXPECT_EQ(refl.target, control->reflectionTexture());
  EXPECT_EQ(refr.target, control->refractionTexture());
  EXPECT_EQ(refr.worldToCamera, refr.mainWorldToCamera);
  ExpectNear(refr.position, {0, 5, -10});
  // The oblique near planes: the mirrored view keeps what stands above the
  // water, the view below keeps what lies under it.
  struct Point {
    Vector3 world;
    bool above;
  };
  // Heights of 0.5 and more stay clear of the 0.07 offset, so each point lies plainly on one side.
  // The refraction's clip plane faces the other way, hence the negated expectation.
  const Point points[] = {{{0, 1, 5}, true}, {{3, 0.5f, 0}, true}, {{0, -1, 5}, false}, {{-2, -0.5f, 2}, false}};
  for (const Point& p : points) {
    EXPECT_EQ(KeptByNearPlane(refl.projection, refl.worldToCamera, p.world), p.above) << p.world.y;
    EXPECT_EQ(KeptByNearPlane(refr.projection, refr.worldToCamera, p.world), !p.above) << p.world.y;
  }
  // Afterwards: the reflection camera is back at the main camera, the state
  // restored, the mode's keyword alone on, the textures hold the views.
  ExpectNear(control->reflectionCamera()->transform()->position(), {0, 5, -10});
  EXPECT_FALSE(engine::GL::invertCulling());
  EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 4);
  EXPECT_FLOAT_EQ(main->farClipPlane(), 1000.0f);
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled("WATER_REFRACTIVE"));
  for (const char* k : {"WATER_SIMPLE", "WATER_WAVE", "WATER_REFLECTIVE"}) EXPECT_FALSE(engine::Shader::IsKeywordEnabled(k));
  engine::RenderTexture* reflection = control->reflectionTexture();
  ASSERT_NE(reflection, nullptr);
  // contents() tells what was last put into a texture: the camera after a render, the source
  // texture after a copy.
  EXPECT_EQ(reflection->contents(), control->reflectionCamera());
  EXPECT_EQ(control->refractionTexture()->contents(), control->refractionCamera());
  EXPECT_EQ(reflection->width(), 256);
  EXPECT_EQ(reflection->height(), 256);
  EXPECT_EQ(reflection->depth(), 16);
  EXPECT_EQ(reflection->name(), "__WaterReflection" + std::to_string(control->GetInstanceID()));
  EXPECT_EQ(control->refractionTexture()->name(), "__WaterRefraction" + std::to_string(control->GetInstanceID()));
  // The water cameras render only when asked, with lens flares.
  EXPECT_FALSE(control->reflectionCamera()->enabled());
  EXPECT_NE(control->reflectionCamera()->sceneObject()->GetComponent<engine::FlareLayer>(), nullptr);
  // Creating two more cameras must not change which one counts as the main camera.
  EXPECT_EQ(engine::Camera::main(), main);
}

TEST_F(KvWaterControlTest, WaveWaterHasNoWaterCamerasAndOnlyItsKeyword) {
  control->waterMode = Mode::Wave;
  frames.Step(2);
  // Wave ranks below the mode either water camera needs, so no pass may run, not even the one at
  // start.
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(control->reflectionTexture(), nullptr);
  EXPECT_EQ(control->refractionTexture(), nullptr);
  EXPECT_EQ(engine::SceneObject::Find("ReflectionCamera"), nullptr);
  EXPECT_EQ(engine::SceneObject::Find("RefractionCamera"), nullptr);
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled("WATER_WAVE"));
  for (const char* k : {"WATER_SIMPLE", "WATER_REFLECTIVE", "WATER_REFRACTIVE"}) EXPECT_FALSE(engine::Shader::IsKeywordEnabled(k));
  EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 4);
}

TEST_F(KvWaterControlTest, DroppingToReflectiveDestroysTheRefractionOnTheNextRender) {
  frames.Step();
  // A Ref does not own its target and tests false once that is destroyed, so these two watch the
  // loss without delaying it.
  engine::Ref<engine::RenderTexture> refraction(control->refractionTexture());
  engine::Ref<engine::Camera> refractionCamera(control->refractionCamera());
  ASSERT_TRUE(refraction);
  // This is a plain field write with no effect of its own; the next render compares the mode with
  // what each camera needs and drops the refraction.
  control->waterMode = Mode::Reflective;
  seen.clear();
  frames.Step();
  EXPECT_FALSE(refraction);  // destroyed at once
  EXPECT_FALSE(refractionCamera);
  EXPECT_EQ(control->refractionTexture(), nullptr);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].camera, "ReflectionCamera");
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled("WATER_REFLECTIVE"));
  EXPECT_FALSE(engine::Shader::IsKeywordEnabled("WATER_REFRACTIVE"));
}

TEST_F(KvWaterControlTest, FarFromEveryMarkerTheTexturesShowTheEmptyTextureAndNothingRenders) {
  frames.Step();
  ASSERT_TRUE(engine::Shader::IsKeywordEnabled("WATER_REFRACTIVE"));
  // sqrt(25 + 1681) = 41.3 is just over the cull distance of 40. The textures made by the first
  // step stay and are overwritten with the empty one.
  main->transform()->SetPosition({0, 5, -41});  // 41.3 from the marker
  seen.clear();
  frames.Step();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(control->reflectionTexture()->contents(), &empty);
  EXPECT_EQ(control->refractionTexture()->contents(), &empty);
  EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 4);
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled("WATER_REFRACTIVE"));  // the keywords keep their state
  // Back within 40, it renders again; a marker that is gone is skipped.
  main->transform()->SetPosition({0, 5, -30});
  // The marker is destroyed without being unregistered, so the control has to cope with a dead
  // reference. Alive, it would be 30.4 away and in range; the new marker is sqrt(9 + 100) = 10.4
  // away.
  engine::Object::DestroyImmediate(marker->sceneObject());
  control->AddNormalPlane(Marker({0, 2, -20}));
  frames.Step();
  ASSERT_EQ(seen.size(), 2u);
  ExpectNear(seen[0].position, {0, 2 * 2.07f - 5, -30});  // mirrored at the height 2 plane
}

TEST_F(KvWaterControlTest, OfTwoMarkersAtOneDistanceTheFirstRegisteredIsUsed) {
  // Both lie sqrt(125) from the camera at (0, 5, -10): one at height 0, one at 10.
  engine::Transform* high = Marker({10, 10, -10});
  engine::Transform* low = Marker({10, 0, -10});
  struct Case {
    std::vector<engine::Transform*> order;
    float mirroredY;
  };
  // The mirrored height tells which marker was chosen: 2 * 0.07 - 5 = -4.86 for the low one, 2 *
  // 10.07 - 5 = 15.14 for the high one.
  const Case cases[] = {{{low, high}, -5 + 0.14f}, {{high, low}, 2 * 10.07f - 5}};
  for (const Case& c : cases) {
    // The fixture's marker at the origin is also sqrt(125) away and as low as the low one, so left
    // registered it would win the tie. Removing all three each round resets the order; removing a
    // marker that is not registered must do no harm.
    control->RemoveNormalPlane(marker);
    control->RemoveNormalPlane(high);
    control->RemoveNormalPlane(low);
    for (engine::Transform* t : c.order) control->AddNormalPlane(t);
    seen.clear();
    frames.Step();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].camera, "ReflectionCamera");
    EXPECT_NEAR(seen[0].position.y, c.mirroredY, 1e-3f);
  }
}

TEST_F(KvWaterControlTest, ANewTextureSizeMakesBothTexturesAnew) {
  frames.Step();
  engine::Ref<engine::RenderTexture> oldReflection(control->reflectionTexture());
  // The size is compared when water renders, so the new value takes effect on the next frame, and
  // the textures are replaced rather than resized.
  control->textureSize = 512;
  frames.Step();
  EXPECT_FALSE(oldReflection);
  ASSERT_NE(control->reflectionTexture(), nullptr);
  EXPECT_EQ(control->reflectionTexture()->width(), 512);
  EXPECT_EQ(control->reflectionTexture()->height(), 512);
  EXPECT_EQ(control->refractionTexture()->width(), 512);
}

TEST_F(KvWaterControlTest, DisablingDestroysTheTexturesAndDestroyingTakesTheWaterCameras) {
  frames.Step();
  engine::Ref<engine::RenderTexture> reflection(control->reflectionTexture());
  // The textures go during this call, before any frame is stepped. Enabling again makes new ones
  // at the next render.
  control->SetEnabled(false);
  EXPECT_FALSE(reflection);
  EXPECT_EQ(control->refractionTexture(), nullptr);
  control->SetEnabled(true);
  frames.Step();
  ASSERT_NE(control->reflectionTexture(), nullptr);
  // Destroy has taken effect by the end of the next step. The water cameras are scene objects of
  // their own, so they would outlive the component if it did not remove them.
  engine::Object::Destroy(control);
  frames.Step();
  EXPECT_EQ(engine::SceneObject::Find("ReflectionCamera"), nullptr);
  EXPECT_EQ(engine::SceneObject::Find("RefractionCamera"), nullptr);
}

TEST_F(KvWaterControlTest, TheHardwareSupportIsTheMaterialsWaterModeTag) {
  struct Case {
    const char* tag;
    Mode mode;
  };
  const Case cases[] = {{"Refractive", Mode::Refractive}, {"Reflective", Mode::Reflective}, {"", Mode::Simple},
                        {"Wave", Mode::Simple}};
  // Checked before a renderer is added and again before it has a material, so each missing link is
  // tested alone.
  EXPECT_EQ(control->FindHardwareWaterSupport(), Mode::Simple);  // no renderer
  engine::MeshRenderer* renderer = control->sceneObject()->AddComponent<engine::MeshRenderer>();
  EXPECT_EQ(control->FindHardwareWaterSupport(), Mode::Simple);  // no material
  for (const Case& c : cases) {
    // A fresh material for each case keeps a tag set in one from carrying over to the next. Wave
    // is a mode but not a recognised tag, so it falls back to Simple.
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Mirel/Water"), "water");
    if (*c.tag) material->SetOverrideTag("WATERMODE", c.tag);
    renderer->SetSharedMaterial(material);
    EXPECT_EQ(control->FindHardwareWaterSupport(), c.mode) << c.tag;
  }
}

}  // namespace
