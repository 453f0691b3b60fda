/*
 * Checks the camera's projection, rays, matrices and registry, and the frustum tests built on
 * them, against values worked out by hand. The fixture fixes the screen at 1000 x 500 and Make
 * sets a 90 degree field of view, so at depth d the view reaches d up and 2d sideways. Tests that
 * need a square frustum set the aspect to 1. Most expectations follow from these few numbers, so a
 * change to the fixture shifts them.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/GeometryUtility.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Compares each component on its own. The default tolerance suits pixel values in the hundreds;
// viewport values and unit vectors pass a tighter one.
void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

class CameraTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(1000, 500);
  }

  // The pose is set before the camera is added. Near and far planes stay at their defaults unless
  // a test sets them.
  Camera* Make(const char* name, const Vector3& position = {}, const Quaternion& rotation = Quaternion::Identity()) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPositionAndRotation(position, rotation);
    Camera* c = o->AddComponent<Camera>();
    c->SetFieldOfView(90.0f);
    return c;
  }
};

// The z of viewport and screen points is the depth along the view, not a normalised value, which
// is what lets the inverse calls find the world point again. For (4, -2, 2) the view reaches 4
// sideways and 2 down at depth 2, so the point lands in the lower right corner, (1, 0).
TEST_F(CameraTest, ProjectsWorldPointsToViewportAndScreen) {
  Camera* cam = Make("cam");
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);  // 1000 x 500
  struct Case {
    Vector3 world;
    Vector3 viewport;
    Vector3 screen;
  };
  // fov 90: at depth 10 the view is 20 high and 40 wide.
  const Case cases[] = {
      {{0, 0, 10}, {0.5f, 0.5f, 10}, {500, 250, 10}},
      {{20, 10, 10}, {1, 1, 10}, {1000, 500, 10}},
      {{-10, -5, 10}, {0.25f, 0.25f, 10}, {250, 125, 10}},
      {{4, -2, 2}, {1, 0, 2}, {1000, 0, 2}},
  };
  for (const Case& c : cases) {
    ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport, 1e-5f);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
  }
}

TEST_F(CameraTest, APlacedCameraSeesAlongItsForward) {
  // Yaw 90 looks along +X; its right is -Z.
  Camera* cam = Make("cam", {0, 5, -10}, Quaternion::Euler(0, 90, 0));
  ExpectNear(cam->WorldToScreenPoint({10, 5, -10}), {500, 250, 10});
  // Ten units in front and ten to the right, where the view reaches 20: viewport x is 0.5 + 0.5 *
  // 10 / 20 = 0.75, or pixel 750.
  ExpectNear(cam->WorldToScreenPoint({10, 5, -20}), {750, 250, 10});
  ExpectNear(cam->ScreenToWorldPoint({750, 250, 10}), {10, 5, -20});
  // A point behind the camera is still projected; its negative z is how a caller tells.
  const Vector3 behind = cam->WorldToViewportPoint({-10, 5, -10});
  EXPECT_LT(behind.z, 0.0f);
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlane) {
  Camera* cam = Make("cam");
  cam->SetNearClipPlane(0.5f);
  const Ray centre = cam->ScreenPointToRay({500, 250});
  ExpectNear(centre.origin, {0, 0, 0.5f}, 1e-5f);
  ExpectNear(centre.direction, {0, 0, 1}, 1e-5f);
  const Ray corner = cam->ScreenPointToRay({1000, 500});
  // At the near depth of 0.5 the view reaches 0.5 up and 1 sideways, so the corner is (1, 0.5,
  // 0.5). From the camera's position its direction is (2, 1, 1) over the square root of 6.
  ExpectNear(corner.origin, {1, 0.5f, 0.5f}, 1e-5f);
  const float n = std::sqrt(6.0f);
  ExpectNear(corner.direction, {2 / n, 1 / n, 1 / n}, 1e-5f);
  // The ray through a projected point passes through it.
  const Vector3 world(3, -2, 17);
  const Vector3 s = cam->WorldToScreenPoint(world);
  const Ray ray = cam->ScreenPointToRay({s.x, s.y});
  // The distance is measured from the ray's origin, which lies on the near plane and not at the
  // camera.
  ExpectNear(ray.GetPoint((world - ray.origin).Magnitude()), world);
}

TEST_F(CameraTest, OrthographicCamerasMapByTheirSize) {
  Camera* cam = Make("cam");
  cam->SetOrthographic(true);
  // The size is half the view's height, so with aspect 2 the view reaches 5 up and 10 sideways at
  // every depth.
  cam->SetOrthographicSize(5);
  ExpectNear(cam->WorldToViewportPoint({10, 5, 3}), {1, 1, 3}, 1e-5f);
  ExpectNear(cam->WorldToViewportPoint({-10, 0, 8}), {0, 0.5f, 8}, 1e-5f);
  const Ray ray = cam->ScreenPointToRay({0, 0});
  // The lower left corner, on the default near plane at 0.3. The rays of an orthographic camera
  // run parallel, so the direction is the plain forward.
  ExpectNear(ray.origin, {-10, -5, 0.3f}, 1e-5f);
  ExpectNear(ray.direction, {0, 0, 1}, 1e-5f);
}

TEST_F(CameraTest, AspectFollowsTheScreenUntilSetAndTheRectScalesThePixels) {
  Camera* cam = Make("cam");
  Screen::SetResolution(1280, 720);
  EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
  // A set aspect must survive the change of resolution that follows; ResetAspect then picks up the
  // current 800 x 800.
  cam->SetAspect(1.5f);
  Screen::SetResolution(800, 800);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  // Half the width of an 800 x 800 screen is 400 x 800 pixels, so the aspect, following the screen
  // again, becomes 0.5. The centre in screen pixels is 400 + 400 / 2 = 600 across.
  cam->SetRect(Rect(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(cam->pixelWidth(), 400);
  EXPECT_EQ(cam->pixelHeight(), 800);
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
  // The right half of the screen: its centre is the view's centre.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {600, 400, 10});
}

TEST_F(CameraTest, FrustumPlanesComeLeftRightBottomTopNearFar) {
  Camera* cam = Make("cam");
  cam->SetAspect(1);
  cam->SetNearClipPlane(1);
  cam->SetFarClipPlane(101);
  // With aspect 1 and 90 degrees the side planes stand at 45 degrees through the camera, so their
  // normals have two equal parts of this size and distance 0.
  const float h = std::sqrt(0.5f);
  struct Expected {
    Vector3 normal;
    float distance;
  };
  // Near keeps z - 1 >= 0 and far keeps 101 - z >= 0, hence the distances -1 and 101.
  const Expected at0[6] = {{{h, 0, h}, 0}, {{-h, 0, h}, 0}, {{0, h, h}, 0},
                           {{0, -h, h}, 0}, {{0, 0, 1}, -1}, {{0, 0, -1}, 101}};
  GeometryUtility::FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(*cam);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(planes[i].normal, at0[i].normal, 1e-5f);
    EXPECT_NEAR(planes[i].distance, at0[i].distance, 1e-3f);
  }
  cam->transform()->SetPosition({0, 0, 5});
  planes = GeometryUtility::CalculateFrustumPlanes(*cam);
  // Moving the camera changes each distance by minus Dot(normal, offset): -5h for the four sides,
  // -1 - 5 = -6 for near and 101 + 5 = 106 for far.
  const float moved[6] = {-5 * h, -5 * h, -5 * h, -5 * h, -6, 106};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(planes[i].distance, moved[i], 1e-3f) << i;
}

TEST_F(CameraTest, BoxesAndSpheresAgainstTheFrustum) {
  Camera* cam = Make("cam");
  cam->SetAspect(1);
  cam->SetNearClipPlane(1);
  cam->SetFarClipPlane(101);
  const GeometryUtility::FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(*cam);
  struct Case {
    Vector3 center;
    bool inside;
  };
  // The boxes have side 1 and reach 0.5 from the centre. The one at z 101.4 starts at 100.9,
  // before the far plane at 101; the one at 102 starts at 101.5 and is out.
  const Case boxes[] = {
      {{0, 0, 50}, true},     {{0, 0, -5}, false},  {{0, 0, 0.8f}, true},  // straddles the near plane
      {{60, 0, 50}, false},   {{50.4f, 0, 50}, true}, {{0, 0, 101.4f}, true},
      {{0, 0, 102}, false},   {{0, -51, 50}, false},
  };
  for (const Case& c : boxes)
    EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, Vector3::One())), c.inside)
        << c.center.x << "," << c.center.y << "," << c.center.z;
  // The near plane is at 1: a centre at z -0.5 is 1.5 outside, within the radius of 2, while one
  // at -2 is 3 outside.
  EXPECT_TRUE(GeometryUtility::TestPlanesSphere(planes, {0, 0, -0.5f}, 2));
  EXPECT_FALSE(GeometryUtility::TestPlanesSphere(planes, {0, 0, -2}, 2));
  EXPECT_FALSE(GeometryUtility::TestPlanesSphere(planes, {60, 0, 50}, 2));
  // One unit past the right edge sideways is only about 0.71 from the slanted plane.
  EXPECT_TRUE(GeometryUtility::TestPlanesSphere(planes, {51, 0, 50}, 2));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = Make("UI Camera");
  ui->SetDepth(10);
  Camera* game = Make("Main Camera");
  game->sceneObject()->SetTag("MainCamera");
  Camera* fx = Make("OverlayFXCamera");
  fx->SetDepth(1);
  EXPECT_EQ(Camera::main(), game);
  // The order is by rising depth and not by creation: ui was made first but has depth 10.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{game, fx, ui}));  // by depth: drawn last on top
  // Disabling takes the camera out of both lookups, and main() does not fall back to an untagged
  // camera.
  game->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{fx, ui}));
  game->SetEnabled(true);
  EXPECT_EQ(Camera::main(), game);
  Object::DestroyImmediate(game->sceneObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, SetMatricesStayUntilResetAndTheCullingMatrixFollowsTheView) {
  Camera* cam = Make("cam", {1, 2, 3});
  const Matrix4x4 fromPose = cam->worldToCameraMatrix();
  const Matrix4x4 fromLens = cam->projectionMatrix();
  // The projection stands on the left, so a point goes through the view first.
  EXPECT_EQ(cam->cullingMatrix(), fromLens * fromPose);
  const Matrix4x4 view = Matrix4x4::Translate({5, 0, 0});
  const Matrix4x4 lens = Matrix4x4::Perspective(30.0f, 1.0f, 1.0f, 10.0f);
  cam->SetWorldToCameraMatrix(view);
  cam->SetProjectionMatrix(lens);
  // Pose and lens change under the set matrices here; the new values must show only after the
  // resets.
  cam->transform()->SetPosition({9, 9, 9});  // the set view no longer follows the pose
  cam->SetFieldOfView(10.0f);
  EXPECT_EQ(cam->worldToCameraMatrix(), view);
  EXPECT_EQ(cam->projectionMatrix(), lens);
  EXPECT_EQ(cam->cullingMatrix(), lens * view);
  const Matrix4x4 culling = Matrix4x4::Scale({2, 2, 2});
  cam->SetCullingMatrix(culling);
  EXPECT_EQ(cam->cullingMatrix(), culling);
  cam->ResetWorldToCameraMatrix();
  cam->ResetProjectionMatrix();
  cam->ResetCullingMatrix();
  // The view matrix is the plain inverse of the pose, without a flip of z: the camera looks along
  // +Z in view space too.
  EXPECT_EQ(cam->worldToCameraMatrix(), Matrix4x4::TRS({9, 9, 9}, Quaternion::Identity(), Vector3::One()).Inverse());
  // The field of view set meanwhile, the screen's aspect of 2 and the default clip planes.
  EXPECT_EQ(cam->projectionMatrix(), Matrix4x4::Perspective(10.0f, 2.0f, 0.3f, 1000.0f));
  EXPECT_EQ(cam->cullingMatrix(), cam->viewProjectionMatrix());
  EXPECT_EQ(cam->clearFlags(), CameraClearFlags::Skybox);
  cam->SetClearFlags(CameraClearFlags::SolidColor);
  cam->SetBackgroundColor(Color(1, 0, 0, 1));
  EXPECT_EQ(cam->clearFlags(), CameraClearFlags::SolidColor);
  EXPECT_EQ(cam->backgroundColor(), Color(1, 0, 0, 1));
}

// The normalised depth of a view point under a projection.
float NdcDepth(const Matrix4x4& projection, const Vector3& view) {
  // The point takes w = 1 so that translation applies. Dividing by the clip w gives a depth of -1
  // at the near plane and 1 at the far one.
  const Vector4 clip = projection * Vector4(view.x, view.y, view.z, 1.0f);
  return clip.z / clip.w;
}

TEST_F(CameraTest, AnObliqueProjectionClipsAtTheGivenPlane) {
  Camera* cam = Make("cam");
  cam->SetFarClipPlane(100.0f);
  // The view plane z = 4 + 0.5 y, points of greater z kept: (0, -0.5, 1, -4).
  const Vector4 plane(0.0f, -0.5f, 1.0f, -4.0f);
  const Matrix4x4 oblique = cam->CalculateObliqueMatrix(plane);
  const Matrix4x4 normal = cam->projectionMatrix();
  // x, y and w are those of the plain projection: only depth changes.
  for (int c = 0; c < 4; ++c) {
    EXPECT_FLOAT_EQ(oblique(0, c), normal(0, c));
    EXPECT_FLOAT_EQ(oblique(1, c), normal(1, c));
    EXPECT_FLOAT_EQ(oblique(3, c), normal(3, c));
  }
  struct Case {
    Vector3 view;
    float depthMin, depthMax;
  };
  // Putting a point into the plane gives its side: (1, 2, 5) yields -1 + 5 - 4 = 0, on it; (0, 4,
  // 8) yields 2, kept; (0, 4, 5) yields -1, clipped.
  const Case cases[] = {
      {{0, 0, 4}, -1.0f - 1e-4f, -1.0f + 1e-4f},  // on the plane: the near plane
      {{1, 2, 5}, -1.0f - 1e-4f, -1.0f + 1e-4f},  // on the plane, elsewhere
      {{0, 0, 20}, -1.0f, 1.0f},                  // beyond it: drawn
      {{0, 4, 8}, -1.0f, 1.0f},
      {{0, 0, 3}, -100.0f, -1.0f - 1e-3f},        // before it: clipped
      {{0, 4, 5}, -100.0f, -1.0f - 1e-3f},
  };
  for (const Case& c : cases) {
    const float d = NdcDepth(oblique, c.view);
    EXPECT_GE(d, c.depthMin) << c.view.y << " " << c.view.z;
    EXPECT_LE(d, c.depthMax) << c.view.y << " " << c.view.z;
  }
  // A plane that the frustum's far corner does not see leaves the lens as it is.
  EXPECT_EQ(cam->CalculateObliqueMatrix(Vector4(0, 0, 0, 0)), normal);
}

TEST_F(CameraTest, NoCameraIsCurrentOutsideARender) {
  Camera* cam = Make("cam");
  EXPECT_EQ(Camera::current(), nullptr);
  Camera::SetCurrent(cam);
  EXPECT_EQ(Camera::current(), cam);
  // Destroying the current camera must also clear the static pointer, or current() would return a
  // dead object.
  Object::DestroyImmediate(cam->sceneObject());
  EXPECT_EQ(Camera::current(), nullptr);
}

}  // namespace
}  // namespace engine
