/*
 * Checks canvases through their public results: scale factors, rects, world corners, sorting,
 * group queries and screen defaults. The tests build small object trees, change a setting and read
 * the outcome straight away, without stepping a frame themselves. They share the engine's global
 * state, such as the screen resolution, through the CanvasTest fixture.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

class CanvasTest : public testing::EngineTest {};

// One screen size and match setting, with the scale factor expected against a 1920x1080 reference.
struct ScalerCase {
  int width, height;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float factor;
};

// At 2340x1080 the ratios are 1.21875 for width and 1 for height, so match 0 gives the first,
// match 1 the second and match 0.5 their geometric mean, about 1.104. At 1280x720 both ratios are
// 2/3, so the match value makes no difference. At 2048x1536 they are about 1.067 and 1.422: Expand
// takes the smaller, Shrink the larger.
TEST_F(CanvasTest, ScaleFactorFromReferenceResolution) {
  const ScalerCase cases[] = {
      {2340, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2340.0f / 1920.0f},
      {2340, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
      {2340, 1080, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2340.0f / 1920.0f)},
      {1280, 720, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.8f, 1280.0f / 1920.0f},
      {2048, 1536, CanvasScaler::ScreenMatchMode::Expand, 0.0f, 2048.0f / 1920.0f},
      {2048, 1536, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 1536.0f / 1080.0f},
  };
  for (const ScalerCase& c : cases) {
    // Each case starts from a reset engine, so the objects and resolution of the previous one
    // can't affect it. The frames are installed again after the reset, before any object is made.
    Engine::Reset();
    frames.Install();
    Screen::SetResolution(c.width, c.height);
    SceneObject* o = SceneObject::CreateWith<RectTransform>("root");
    Canvas* canvas = o->AddComponent<Canvas>();
    CanvasScaler* scaler = o->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    // The scaler's setters apply at once, so the factor can be read without running a frame.
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4) << c.width << "x" << c.height << " match " << c.match;
    // The root rect is the screen in canvas units, scaled back to pixels.
    const RectTransform* rt = RectTransform::Of(o);
    // For the first case this is 2340 / 1.21875 = 1920 canvas units.
    EXPECT_NEAR(rt->rect().width, c.width / c.factor, 1e-2);
    const auto corners = rt->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right.
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-2);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2);
  }
}

TEST_F(CanvasTest, RootCanvasFollowsTheScreen) {
  SceneObject* o = SceneObject::CreateWith<RectTransform>("root");
  o->AddComponent<Canvas>();
  SceneObject* panel = SceneObject::CreateWith<RectTransform>("panel", o->transform());
  RectTransform::Of(panel)->SetStretch();
  // The resolution changes after the objects exist, so the stretched panel has to pick up the new
  // size through its parent. Its centre then lies at 1280 / 2 = 640.
  Screen::SetResolution(1280, 720);
  EXPECT_NEAR(RectTransform::Of(panel)->rect().width, 1280, 1e-3);
  EXPECT_NEAR(RectTransform::Of(panel)->position().x, 640, 1e-3);
}

// The camera sits away from the origin so that a canvas that ignored its position would fail.
TEST_F(CanvasTest, ACameraSpaceCanvasFillsItsCamerasView) {
  Screen::SetResolution(1280, 720);
  Camera* camera = SceneObject::Create("UI Camera")->AddComponent<Camera>();
  camera->transform()->SetPosition({5, 0, -20});
  SceneObject* o = SceneObject::CreateWith<RectTransform>("root");
  Canvas* canvas = o->AddComponent<Canvas>();
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(10);
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->eventCamera(), camera);
  const RectTransform* rt = RectTransform::Of(o);
  // Camera z of -20 plus the plane distance of 10.
  EXPECT_NEAR(rt->position().z, -10, 1e-3);
  const auto corners = rt->GetWorldCorners();
  // Projecting the corners back through the camera must give the screen's own corners, which
  // checks size and position together.
  const Vector2 bottomLeft = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const Vector2 topRight = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  EXPECT_NEAR(bottomLeft.x, 0, 1e-2);
  EXPECT_NEAR(bottomLeft.y, 0, 1e-2);
  EXPECT_NEAR(topRight.x, 1280, 1e-2);
  EXPECT_NEAR(topRight.y, 720, 1e-2);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {640, 360}, camera));
  Object::DestroyImmediate(camera->sceneObject());
  // The canvas must report no camera once its camera is destroyed, not a dangling pointer.
  EXPECT_EQ(canvas->eventCamera(), nullptr);
}

TEST_F(CanvasTest, NestedCanvasSortingAndDrawnState) {
  SceneObject* root = SceneObject::CreateWith<RectTransform>("root");
  Canvas* rootCanvas = root->AddComponent<Canvas>();
  rootCanvas->SetSortingOrder(5);
  SceneObject* nestedObj = SceneObject::CreateWith<RectTransform>("nested", root->transform());
  Canvas* nested = nestedObj->AddComponent<Canvas>();
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), rootCanvas);
  nested->SetSortingOrder(50);
  // Its own order of 50 is stored but has no effect until it overrides sorting; until then the
  // root's 5 applies.
  EXPECT_EQ(nested->effectiveSortingOrder(), 5);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(nested->effectiveSortingOrder(), 50);
  EXPECT_TRUE(nested->IsDrawn());
  // Disabling the root also stops the nested canvas from being drawn, though that one stays
  // enabled.
  rootCanvas->SetEnabled(false);
  EXPECT_FALSE(nested->IsDrawn());
}

TEST_F(CanvasTest, CanvasGroupsCombineUpTheHierarchy) {
  SceneObject* a = SceneObject::CreateWith<RectTransform>("a");
  SceneObject* b = SceneObject::CreateWith<RectTransform>("b", a->transform());
  SceneObject* c = SceneObject::CreateWith<RectTransform>("c", b->transform());
  CanvasGroup* ga = a->AddComponent<CanvasGroup>();
  CanvasGroup* gb = b->AddComponent<CanvasGroup>();
  ga->SetAlpha(0.5f);
  gb->SetAlpha(0.5f);
  // The object c has no group of its own, so this is 0.5 * 0.5 from b and a.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(c), 0.25f);
  ga->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(c));
  ga->SetBlocksRaycasts(false);
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(c));
  // b still counts, but the walk ends there: a's alpha and its two refusals no longer reach c.
  gb->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(c), 0.5f);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(c));
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(c));
  gb->SetEnabled(false);  // a disabled group counts for nothing
  // The same 0.5 now comes from a: with b disabled, its alpha and its ignore flag both drop out.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(c), 0.5f);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(c));
  ga->SetAlpha(3.0f);
  EXPECT_FLOAT_EQ(ga->alpha(), 1.0f);
}

// Changes size, safe area and orientation first, so that defaults left untouched can't pass for a
// working reset.
TEST_F(CanvasTest, ScreenDefaultsComeBackAfterReset) {
  Screen::SetResolution(800, 600);
  Screen::SetSafeArea(Rect(10, 0, 780, 600));
  Screen::SetOrientation(ScreenOrientation::Portrait);
  Engine::Reset();
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace engine
