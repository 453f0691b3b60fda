/*
 * Builds small scenes in the engine, has SoftRenderer draw them and checks single pixels or counts
 * of pixels against positions worked out by hand. The fixture gives each test a clean engine, a
 * fixed screen and one main camera at the origin looking along +z; the test then adds shapes,
 * canvases or text and calls Render, which reads whatever the engine holds at that moment. Fonts,
 * sprites and textures are often test locals handed over by pointer, so they have to stay alive
 * until the last Render that uses them.
 */
#include "engine/render/soft/SoftRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/soft/ColorHint.h"
#include "engine/render/soft/GlyphFont.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GUI.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::UiTestScene;
using Pixel = RgbaImage::Pixel;

// Screen and picture share this size, so one canvas unit is one pixel. Canvas positions count from
// the centre with y up, picture rows from the top: a canvas point (x, y) lands on pixel (80 + x,
// 45 - y), so (-40, -20) becomes (40, 65).
constexpr int kWidth = 160;
constexpr int kHeight = 90;

// The face turned to the camera (normal -z) under the drawer's light.
constexpr float kFrontShade = 0.6346f;

class SoftRendererTest : public testing::EngineTest {
 protected:
  // The base SetUp resets the engine, so it has to run before the screen and the camera are set.
  // The tag makes this the view camera even when a test adds others. The dark blue background has
  // no red or green, so a pixel with either of them was drawn by something in the scene.
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(kWidth, kHeight);
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.0f, 0.0f, 0.2f, 0.0f));
  }

  // Without a font no text is drawn, which keeps tests about shapes free of the font's files.
  RgbaImage Render(GlyphFont* font = nullptr) { return SoftRenderer(font).Render(kWidth, kHeight); }

  // `at` is the box's centre and `size` its whole edge lengths: centre z 5 with depth 2 puts the
  // near face at z 4. The object has no renderer; the picture comes from the collider, coloured by
  // the ColorHint.
  static BoxCollider* MakeBox(const Vector3& at, const Vector3& size, const Color& color) {
    SceneObject* o = SceneObject::Create("box");
    o->transform()->SetPosition(at);
    BoxCollider* box = o->AddComponent<BoxCollider>();
    box->size = size;
    o->AddComponent<ColorHint>()->color = color;
    return box;
  }

  // Compares red, green and blue only; alpha is not looked at. The differences are signed, so a
  // channel that is too dark fails just as one that is too bright, and int() makes the message
  // print a number rather than a character.
  static void ExpectNear(Pixel got, Pixel want, int tolerance, const std::string& where) {
    EXPECT_LE(std::abs(got.r - want.r), tolerance) << where << " red " << int(got.r);
    EXPECT_LE(std::abs(got.g - want.g), tolerance) << where << " green " << int(got.g);
    EXPECT_LE(std::abs(got.b - want.b), tolerance) << where << " blue " << int(got.b);
  }

  // Rounds to the nearest byte for v from 0 to 1: 0.2 gives 51, 0.4 gives 102 and the front shade
  // 0.6346 gives 162. Values outside that range do not fit the result type.
  static std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); }

  // Set by SetUp and null before it. The object behind it belongs to the engine's scene, so the
  // pointer is of no use once TearDown has reset the engine.
  Camera* camera = nullptr;
};

TEST_F(SoftRendererTest, AViewCameraThatDrawsNoLayerLeavesTheScreenToTheCamerasAboveIt) {
  MakeBox(Vector3(0, 0, 5), Vector3(2, 2, 2), Color(1, 0, 0));
  SceneObject* mapEye = SceneObject::Create("Map Camera");
  // A hundred units aside, the two cameras see none of each other's boxes: at distance 4 the view
  // reaches only about 4 units to each side. The colour at the centre therefore tells which camera
  // drew the picture, red for the field and blue for the map.
  mapEye->transform()->SetPosition(Vector3(100, 0, 0));
  Camera* map = mapEye->AddComponent<Camera>();
  map->SetDepth(10);
  map->SetClearFlags(CameraClearFlags::SolidColor);
  map->SetBackgroundColor(Color(0, 0.4f, 0, 1));
  MakeBox(Vector3(100, 0, 5), Vector3(2, 2, 2), Color(0, 0, 1));
  // While the view camera draws, the camera above it is not drawn.
  ExpectNear(Render().At(80, 45), {Byte(kFrontShade), 0, 0, 255}, 2, "the field");
  // An empty mask leaves the view camera no layer to draw, which is the case in which the camera
  // of greater depth takes over the screen, with its own clear colour.
  camera->SetCullingMask(0);
  const RgbaImage picture = Render();
  ExpectNear(picture.At(80, 45), {0, 0, Byte(kFrontShade), 255}, 2, "the map's box");
  ExpectNear(picture.At(2, 2), {0, Byte(0.4f), 0, 255}, 2, "the map's clear colour");
}

TEST_F(SoftRendererTest, ABoxInFrontOfTheCameraIsFlatShadedOverTheClearColour) {
  MakeBox(Vector3(0, 0, 5), Vector3(2, 2, 2), Color(1, 0, 0));
  const RgbaImage picture = Render();
  ASSERT_EQ(picture.width(), kWidth);
  ASSERT_EQ(picture.height(), kHeight);
  ExpectNear(picture.At(80, 45), {Byte(kFrontShade), 0, 0, 255}, 2, "centre");
  ExpectNear(picture.At(2, 2), {0, 0, Byte(0.2f), 255}, 1, "corner");
  // The box's near face spans 2 / 4 of the view's height at 60 degrees:
  // tan(30) * 4 = 2.31 half-heights, so about 39 rows of 90.
  int rows = 0;
  // The box's red is about 162 and the background's is 0, so a limit of 100 separates them
  // cleanly. The expected 39 is 19.5 rows on each side of the centre; the tolerance of 2 covers
  // rounding at the two edges.
  for (int y = 0; y < kHeight; ++y) rows += picture.At(80, y).r > 100 ? 1 : 0;
  EXPECT_NEAR(rows, 39, 2);
}

TEST_F(SoftRendererTest, ALineIsDrawnAsAFlatRibbonOfItsWidthAndColour) {
  // Looking straight down at a line along x through the view's centre.
  camera->transform()->SetPosition(Vector3(0, 5, 0));
  // A turn of 90 degrees about x points the view straight down, so the line lies 5 units away.
  // There its width of 0.5 covers about 0.5 * 77.9 / 5 = 8 rows, and row 20, 25 rows above the
  // centre, must stay background.
  camera->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  SceneObject* guide = SceneObject::Create("line");
  LineRenderer* line = guide->AddComponent<LineRenderer>();
  line->SetPositions({Vector3(-2, 0, 0), Vector3(0, 0, 0), Vector3(2, 0, 0)});
  line->startWidth = line->endWidth = 0.5f;
  line->startColor = Color(1, 0, 0);
  RgbaImage picture = Render();
  EXPECT_GT(picture.At(80, 45).r, 150) << "no line at the centre";
  EXPECT_EQ(picture.At(80, 45).g, 0);
  EXPECT_EQ(picture.At(80, 20).r, 0) << "the ribbon is wider than its width";
  // A line switched off draws nothing.
  line->SetEnabled(false);
  picture = Render();
  EXPECT_EQ(picture.At(80, 45).r, 0);
}

TEST_F(SoftRendererTest, TheNearerShapeHidesTheFartherWhateverTheOrder) {
  // The boxes are made in the order middle, nearest, farthest. Painting them in that order would
  // end with blue on top and in reverse with green, so red at the centre can only come from
  // comparing depth. The small box's near face covers rows 36 to 54, which leaves row 30 to the
  // wall.
  MakeBox(Vector3(0, 0, 9), Vector3(4, 4, 1), Color(0, 1, 0));
  MakeBox(Vector3(0, 0, 5), Vector3(1, 1, 1), Color(1, 0, 0));
  MakeBox(Vector3(0, 0, 12), Vector3(1, 1, 1), Color(0, 0, 1));
  const RgbaImage picture = Render();
  EXPECT_GT(picture.At(80, 45).r, 100);
  EXPECT_EQ(picture.At(80, 45).g, 0);
  EXPECT_GT(picture.At(80, 30).g, 100);  // the far wall round the small box
}

TEST_F(SoftRendererTest, GroundReachingBehindTheCameraIsCutAtTheNearPlane) {
  camera->transform()->SetPosition(Vector3(0, 1.5f, 0));
  SceneObject* ground = SceneObject::Create("ground");
  // The corners reach from z -50 to 50 with the eye at z 0, so both triangles pass behind the
  // camera. Projecting a corner behind the eye without cutting first would flip it to the wrong
  // side of the picture.
  ground->AddComponent<MeshCollider>()->SetTriangles(
      {Vector3(-50, 0, -50), Vector3(-50, 0, 50), Vector3(50, 0, 50), Vector3(50, 0, -50)}, {0, 1, 2, 2, 3, 0});
  MakeBox(Vector3(0, 0, -5), Vector3(2, 2, 2), Color(1, 0, 0));  // behind the eye
  const RgbaImage picture = Render();
  // Row 85 lies about 40 rows below the horizon at row 45, so it looks down at a slope of 40 /
  // 77.9 = 0.51 and meets the ground some 2.9 units ahead.
  const Pixel below = picture.At(80, 85);

  EXPECT_GT(below.g, below.r);  // walkable ground is green
  EXPECT_GT(below.g, 60);
  ExpectNear(picture.At(80, 5), {0, 0, Byte(0.2f), 255}, 1, "sky above the horizon");
  // Walks the whole middle column, where the red box behind the eye would show up if it were
  // projected through to the front.
  for (int y = 0; y < kHeight; ++y) EXPECT_LT(picture.At(80, y).r, 120) << y;
}

TEST_F(SoftRendererTest, CollidersOfEveryShapeAndBoundsAreDrawnTriggersAndHiddenLayersAreNot) {
  struct Case {
    const char* name;
    int column;
  };
  // At distance 8 a step of 3 units is 3 * 9.7 = 29 pixels, which puts the sphere at column 80 -
  // 29 = 51 and the bounds at 80 + 29 = 109, with the capsule between them at 80.
  SceneObject* sphere = SceneObject::Create("sphere");
  sphere->transform()->SetPosition(Vector3(-3, 0, 8));
  sphere->AddComponent<SphereCollider>()->radius = 0.8f;
  SceneObject* capsule = SceneObject::Create("capsule");
  capsule->transform()->SetPosition(Vector3(0, 0, 8));
  capsule->AddComponent<CapsuleCollider>()->radius = 0.5f;
  SceneObject* bounds = SceneObject::Create("bounds");
  bounds->transform()->SetPosition(Vector3(3, 0, 8));
  bounds->AddComponent<MeshRenderer>()->SetLocalBounds(Bounds(Vector3(), Vector3(1, 1, 1)));
  const Case shown[] = {{"sphere", 51}, {"capsule", 80}, {"bounds", 109}};
  RgbaImage picture = Render();
  for (const Case& c : shown) EXPECT_GT(picture.At(c.column, 45).r, 60) << c.name;

  // A wall whose renderer is switched off is not seen either.
  SceneObject* wall = SceneObject::Create("wall");
  // The wall stands in front of the capsule at the same column, so the last look at column 80
  // covers both: the capsule and the wall each have to be gone for the clear colour to show.
  wall->transform()->SetPosition(Vector3(0, 0, 3));
  wall->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
  MeshRenderer* wallLook = wall->AddComponent<MeshRenderer>();
  picture = Render();
  EXPECT_GT(picture.At(80, 45).r, 60) << "shown wall";
  wallLook->SetEnabled(false);
  // Each shape is hidden in its own way: the sphere as a trigger, the capsule by a layer that the
  // camera's mask leaves out, the bounds and the wall by their renderers being switched off. The
  // wall's collider stays enabled, so the disabled renderer has to hide that too.
  sphere->GetComponent<SphereCollider>()->isTrigger = true;
  capsule->SetLayer(9);
  camera->SetCullingMask(~(1u << 9));
  bounds->GetComponent<MeshRenderer>()->SetEnabled(false);
  picture = Render();
  for (const Case& c : shown) ExpectNear(picture.At(c.column, 45), {0, 0, Byte(0.2f), 255}, 1, c.name);
}

TEST_F(SoftRendererTest, ALabelledButtonShowsItsColourAndItsText) {
  Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  Image* button = UiTestScene::MakeImage("Button", canvas->transform(), Vector2(-40, -20), Vector2(60, 30));
  button->SetColor(Color(0, 0, 1));
  // The label is a child of the button with the same size and no offset, so the text's centre is
  // the button's centre.
  RectTransform* labelRect = UiTestScene::MakeRect("Label", button->transform(), Vector2(0, 0), Vector2(60, 30));
  Text* label = labelRect->sceneObject()->AddComponent<Text>();
  label->SetText("OK");
  label->SetFontSize(20);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(Color(1, 1, 1));
  GlyphFont font;
  ASSERT_TRUE(font.loaded()) << "fonts-dejavu-core is set up by scripts/setup";
  const RgbaImage picture = Render(&font);
  // The button spans x 10..70 and y 50..80 of the picture (rows from the top).
  ExpectNear(picture.At(12, 52), {0, 0, 255, 255}, 1, "button edge");
  ExpectNear(picture.At(120, 20), {0, 0, Byte(0.2f), 255}, 1, "beside the button");
  int white = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel p = picture.At(x, y);
      // The button is pure blue and the background has no red or green, so a pixel bright in both
      // channels is ink of the label. Faint pixels at the edges of the strokes are passed over.
      if (p.r < 200 || p.g < 200) continue;
      const bool inButton = x >= 10 && x < 70 && y >= 50 && y < 80;
      (inButton ? white : outside) += 1;
    }
  }
  EXPECT_GT(white, 20);   // the strokes of "OK"
  EXPECT_EQ(outside, 0);
  // Centred: ink on both sides of the button's middle.
  int inkLeftHalf = 0, inkRightHalf = 0;
  // The button runs from x 10 to 70, so its middle is column 40. Text aligned to the left or right
  // would leave one of these 15-column strips with little or no ink.
  for (int y = 50; y < 80; ++y) {
    for (int x = 25; x < 40; ++x) inkLeftHalf += picture.At(x, y).r > 200 ? 1 : 0;
    for (int x = 40; x < 55; ++x) inkRightHalf += picture.At(x, y).r > 200 ? 1 : 0;
  }
  EXPECT_GT(inkLeftHalf, 5);
  EXPECT_GT(inkRightHalf, 5);
}

// A caption wider than its box keeps its word whole on one line and is
// drawn narrowed into the box.
TEST_F(SoftRendererTest, AWordWiderThanItsBoxIsDrawnWholeInsideIt) {
  Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  RectTransform* tab = UiTestScene::MakeRect("Tab", canvas->transform(), Vector2(-40, -20), Vector2(40, 30));
  Text* caption = tab->sceneObject()->AddComponent<Text>();
  caption->SetText("Search");
  caption->SetFontSize(20);
  caption->SetAlignment(TextAnchor::MiddleCenter);
  caption->SetColor(Color(1, 1, 1));
  // Checks the text's layout before the picture: a word broken over two lines could also stay
  // inside the box and pass the pixel counts below.
  ASSERT_EQ(caption->cachedTextGenerator().lineCount(), 1);
  GlyphFont font;
  ASSERT_TRUE(font.loaded()) << "fonts-dejavu-core is set up by scripts/setup";
  const RgbaImage picture = Render(&font);
  // The tab spans x 20..60 and y 50..80 of the picture (rows from the top).
  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The tab has no image behind it, so bright red can only come from the caption.
      if (picture.At(x, y).r < 200) continue;
      (x >= 20 && x < 60 && y >= 50 && y < 80 ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

// Draws an immediate-mode button and label each pass.
class GuiPainter : public Behaviour {
 protected:
  void OnEnable() override {
    // The callback captures nothing and builds its style anew on each call. GUI rectangles count
    // from the top left with y down, unlike canvas positions, so Rect(10, 10, 60, 30) is columns
    // 10 to 69 and rows 10 to 39 of the picture.
    GUI::AddOnGUI(this, [] {
      GUIStyle white;
      white.fontSize = 20;
      white.textColor = Color(1, 1, 1);
      GUI::Button(Rect(10, 10, 60, 30), "OK", white);
      GUI::Label(Rect(100, 50, 50, 30), "Hi", white);
    });
  }
};

TEST_F(SoftRendererTest, TheImmediateModePassIsDrawnOverTheCanvases) {
  SceneObject::Create("Painter")->AddComponent<GuiPainter>();
  // The renderer draws the last GUI pass and does not run one itself, so a frame has to be stepped
  // before Render for the button and the label to exist.
  frames.Step();
  GlyphFont font;
  ASSERT_TRUE(font.loaded());
  const RgbaImage picture = Render(&font);
  // The button's box: grey blended over the clear colour.
  ExpectNear(picture.At(11, 11), {61, 61, Byte(0.3f * 0.8f + 0.2f * 0.2f), 255}, 3, "button box");
  // The box's grey of about 61 stays under the limit of 200, so just the white text is counted,
  // sorted by the rectangle it falls in.
  int inButton = 0, inLabel = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (picture.At(x, y).r < 200) continue;
      if (x >= 10 && x < 70 && y >= 10 && y < 40) {
        ++inButton;
      } else if (x >= 100 && x < 150 && y >= 50 && y < 80) {
        ++inLabel;
      } else {
        ++outside;
      }
    }
  }
  EXPECT_GT(inButton, 10);
  EXPECT_GT(inLabel, 10);
  EXPECT_EQ(outside, 0);
}

TEST_F(SoftRendererTest, WithoutAFontTheTextIsLeftOutAndTheLogSaysWhy) {
  // The capture has to exist before the font, because the font reports the missing file from its
  // constructor.
  testing::LogCapture log;
  GlyphFont missing("/nonexistent/fonts/None.ttf");
  EXPECT_FALSE(missing.loaded());
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().front().text.find("/nonexistent/fonts/None.ttf"), std::string::npos);
  Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  RectTransform* rect = UiTestScene::MakeRect("Label", canvas->transform(), Vector2(0, 0), Vector2(120, 40));
  Text* label = rect->sceneObject()->AddComponent<Text>();
  label->SetText("Hidden");
  label->SetFontSize(24);
  label->SetColor(Color(1, 1, 1));
  const RgbaImage picture = Render(&missing);
  // The background's red is 0 and the label would be white, so a trace of text anywhere pushes red
  // past the limit. ASSERT stops at the first such pixel instead of reporting thousands.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) ASSERT_LT(picture.At(x, y).r, 10) << x << "," << y;
  }
}

TEST_F(SoftRendererTest, SpritePixelsAreDrawnTheRightWayUp) {
  Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  Image* image = UiTestScene::MakeImage("Icon", canvas->transform(), Vector2(0, 0), Vector2(40, 40));
  Sprite sprite("icon", 2, 2);
  // Top row red, green; bottom row blue, white.
  ASSERT_TRUE(sprite.SetPixels({255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
  // A 2 x 2 sprite needs 2 * 2 * 4 = 16 bytes, four to a pixel and rows from the top. Data of
  // another length is refused.
  EXPECT_FALSE(Sprite("wrong", 2, 2).SetPixels({1, 2, 3}));
  image->SetSprite(&sprite);
  // White as the image's colour leaves the sprite's own colours unchanged. Each sprite pixel then
  // covers 20 x 20 picture pixels, and the samples below are taken at the middle of those squares,
  // away from the seams.
  image->SetColor(Color(1, 1, 1));
  const RgbaImage picture = Render();
  // The icon spans x 60..100, y 25..65.
  ExpectNear(picture.At(70, 35), {255, 0, 0, 255}, 1, "top left");
  ExpectNear(picture.At(90, 35), {0, 255, 0, 255}, 1, "top right");
  ExpectNear(picture.At(70, 55), {0, 0, 255, 255}, 1, "bottom left");
  ExpectNear(picture.At(90, 55), {255, 255, 255, 255}, 1, "bottom right");
}

// A screen in the world (a plane facing the camera) shows its material's
// picture, unlit and the right way up, and its collider is not drawn over it.
TEST_F(SoftRendererTest, ARendererWhoseMaterialShowsAPictureIsDrawnWithItsPixels) {
  SceneObject* screen = SceneObject::Create("screen");
  screen->transform()->SetPosition(Vector3(0, 0, 5));
  // The bounds are flat in y, so the plane lies in x and z. Turning it by -90 degrees about x
  // points its +y side at the camera and its +z edge up the screen, which decides which row of the
  // picture comes out on top.
  screen->transform()->SetRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  MeshRenderer* renderer = screen->AddComponent<MeshRenderer>();
  renderer->SetLocalBounds(Bounds(Vector3(0, 0, 0), Vector3(2, 0, 2)));
  screen->AddComponent<BoxCollider>()->size = Vector3(2, 0.02f, 2);
  Sprite sprite("screen", 2, 2);
  // Top row red, green; bottom row blue, white.
  ASSERT_TRUE(sprite.SetPixels({255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
  auto material = std::make_shared<Material>(nullptr, "screen");
  material->SetTexture("_BaseMap", &sprite);
  renderer->SetSharedMaterial(material);
  const RgbaImage picture = Render();
  // The plane spans 2 / 4 of the view's height around the centre.
  ExpectNear(picture.At(70, 35), {255, 0, 0, 255}, 1, "top left");
  ExpectNear(picture.At(90, 35), {0, 255, 0, 255}, 1, "top right");
  ExpectNear(picture.At(70, 55), {0, 0, 255, 255}, 1, "bottom left");
  ExpectNear(picture.At(90, 55), {255, 255, 255, 255}, 1, "bottom right");
  // Without pixels the plane is drawn as before: its collider, flat-shaded.
  Sprite empty("screen", 2, 2);
  material->SetTexture("_BaseMap", &empty);
  const RgbaImage plain = Render();
  EXPECT_NE(plain.At(70, 35).r, 255);
  EXPECT_EQ(plain.At(70, 35).r, plain.At(90, 55).r);
}

TEST_F(SoftRendererTest, CanvasesDrawInSortingOrderAndFadeWithTheirGroups) {
  // The canvas with the higher order is made first, so drawing in order of creation would put
  // green over red. Red covers columns 30 to 70 and green 10 to 90, which leaves column 15 to
  // green alone.
  Canvas* top = UiTestScene::MakeCanvas("Top", 5);
  Canvas* under = UiTestScene::MakeCanvas("Under", 0);
  UiTestScene::MakeImage("Red", top->transform(), Vector2(-30, 0), Vector2(40, 40))->SetColor(Color(1, 0, 0));
  UiTestScene::MakeImage("Green", under->transform(), Vector2(-30, 0), Vector2(80, 40))->SetColor(Color(0, 1, 0));
  // The faded image covers columns 110 to 130, clear of the green one, so it blends with the
  // background only: 0.5 * 255 + 0.5 * 51 = 153 in blue and 128 in red and green.
  Image* faded = UiTestScene::MakeImage("Faded", under->transform(), Vector2(40, 0), Vector2(20, 20));
  faded->SetColor(Color(1, 1, 1));
  faded->sceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  const RgbaImage picture = Render();
  ExpectNear(picture.At(50, 45), {255, 0, 0, 255}, 1, "red over green");
  ExpectNear(picture.At(15, 45), {0, 255, 0, 255}, 1, "green beside");
  // White at half over the clear colour (0, 0, 51).
  ExpectNear(picture.At(120, 45), {128, 128, 153, 255}, 2, "half faded");
}

// A canvas drawn through a camera that renders into a texture is that
// texture's, never the screen's.
TEST_F(SoftRendererTest, ACanvasWhoseCameraDrawsIntoATextureIsLeftOffTheScreen) {
  Canvas* canvas = UiTestScene::MakeCanvas("Monitor", 0);
  UiTestScene::MakeImage("Red", canvas->transform(), Vector2(0, 0), Vector2(40, 40))->SetColor(Color(1, 0, 0));
  canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
  canvas->transform()->SetPosition(Vector3(0, 0, 100));
  // The first look, through the screen's own camera, proves that the canvas is in view. Only then
  // does the missing red further down say something about the camera's target.
  canvas->SetWorldCamera(camera);
  ExpectNear(Render().At(kWidth / 2, kHeight / 2), {255, 0, 0, 255}, 1, "drawn through the screen's camera");

  SceneObject* game = SceneObject::Create("Game Camera");
  Camera* into = game->AddComponent<Camera>();
  // A plain scene object serves as the target; what counts here is that the camera has one at all.
  SceneObject* target = SceneObject::Create("target");
  into->SetTargetTexture(target);
  canvas->SetWorldCamera(into);
  ExpectNear(Render().At(kWidth / 2, kHeight / 2), {0, 0, 51, 255}, 1, "left to the texture");
}

// A raw image showing the texture a camera draws into shows that camera's
// picture where the image stands (a model view), not a blank frame; a
// camera that clears nothing leaves what is under the image showing.
TEST_F(SoftRendererTest, ARawImageShowingACamerasTextureShowsWhatThatCameraSees) {
  SceneObject* eye = SceneObject::Create("Model Camera");
  // Far to the side, the box is out of the main camera's view, so blue of its shade inside the
  // image can only have come by way of the model camera.
  eye->transform()->SetPosition(Vector3(100, 0, 0));
  Camera* model = eye->AddComponent<Camera>();
  model->SetClearFlags(CameraClearFlags::SolidColor);
  model->SetBackgroundColor(Color(0, 0.4f, 0, 1));
  RenderTexture texture(64, 64, 16);
  model->SetTargetTexture(&texture);
  MakeBox(Vector3(100, 0, 5), Vector3(2, 2, 2), Color(0, 0, 1));
  Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  // The image spans x 90..150, y 15..75.
  RawImage* view = UiTestScene::MakeRect("View", canvas->transform(), Vector2(40, 0), Vector2(60, 60))
                       ->sceneObject()
                       ->AddComponent<RawImage>();
  view->SetTexture(&texture);
  RgbaImage picture = Render();
  // In the 60-pixel image the box's near face reaches 30 / 2.31 = 13 pixels from the centre at
  // (120, 45). The sample at (93, 18), near the image's corner, is therefore background.
  ExpectNear(picture.At(120, 45), {0, 0, Byte(kFrontShade), 255}, 2, "the model camera's box");
  ExpectNear(picture.At(93, 18), {0, Byte(0.4f), 0, 255}, 2, "the model camera's clear colour");
  ExpectNear(picture.At(20, 45), {0, 0, Byte(0.2f), 255}, 1, "the screen beside the image");

  // With this flag the camera fills in no colour, so where the box does not reach, the image lets
  // the screen's dark blue through instead of the map green.
  model->SetClearFlags(CameraClearFlags::Depth);
  picture = Render();
  ExpectNear(picture.At(120, 45), {0, 0, Byte(kFrontShade), 255}, 2, "the box without a clear");
  ExpectNear(picture.At(93, 18), {0, 0, Byte(0.2f), 255}, 1, "the screen through the uncleared picture");

  // A texture no camera draws into is drawn as the image's own frame.
  model->SetTargetTexture(nullptr);
  ExpectNear(Render().At(120, 45), {255, 255, 255, 255}, 1, "a plain frame");
}

TEST_F(SoftRendererTest, ShapesAndFramesFarOutsideOrNotNumbersAreLeftOut) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A comparison with NaN is false, so a test for "outside" alone would let it pass, and 1e30 is
  // far beyond what an int pixel position can hold. The third box reaches from z -0.19 to 0.81,
  // across the eye's own plane at z 0.
  for (const Vector3& at : {Vector3(nan, 0, 5), Vector3(1e30f, 0, 5), Vector3(0, 2, 0.31f)}) {
    MakeBox(at, Vector3(1, 1, 1), Color(1, 0, 0));
  }
  Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  UiTestScene::MakeImage("Far", canvas->transform(), Vector2(1e30f, 0), Vector2(40, 40));
  UiTestScene::MakeImage("Nan", canvas->transform(), Vector2(nan, 0), Vector2(40, 40));
  const RgbaImage picture = Render();
  EXPECT_EQ(picture.width(), kWidth);
  // The box cut by the near plane shows above; the picture's foot is clear.
  EXPECT_EQ(picture.At(80, kHeight - 3).b, Byte(0.2f));
}

TEST_F(SoftRendererTest, ImageFramesGetADarkerEdge) {
  Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  // No sprite is set, so the image is drawn as a plain frame. Its outermost column and row come
  // out at 140 / 255, about 0.55 of the fill, so samples of a frame's own colour have to be taken
  // further in.
  UiTestScene::MakeImage("Slot", canvas->transform(), Vector2(0, 0), Vector2(40, 40))->SetColor(Color(1, 1, 1));
  const RgbaImage picture = Render();
  // The slot spans x 60..100, y 25..65.
  ExpectNear(picture.At(80, 45), {255, 255, 255, 255}, 1, "inside");
  ExpectNear(picture.At(60, 45), {140, 140, 140, 255}, 2, "left edge");
  ExpectNear(picture.At(80, 25), {140, 140, 140, 255}, 2, "top edge");
}

// A label on no canvas, as an actor's head plate hangs in the world.
TEST_F(SoftRendererTest, HeadPlatesAreDrawnWhereTheirObjectStandsInFrontOfTheCamera) {
  struct Case {
    const char* name;
    Vector3 at;
    bool shown;
  };
  // Both places project to the centre of the picture, since 0 / 6 and 0 / -6 are both 0. Nothing
  // but the sign of the depth keeps the plate behind the camera from being drawn there.
  const Case cases[] = {{"in front", Vector3(0, 0, 6), true}, {"behind", Vector3(0, 0, -6), false}};
  GlyphFont font;
  ASSERT_TRUE(font.loaded());
  for (const Case& c : cases) {
    SceneObject* plate = SceneObject::Create("nickname");
    plate->transform()->SetPosition(c.at);
    Text* label = plate->AddComponent<Text>();
    label->SetText("Wolf");
    label->SetColor(Color(1, 1, 0));
    const RgbaImage picture = Render(&font);
    int ink = 0, far = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Pixel p = picture.At(x, y);
        // The plate's yellow is bright in red and green. Its ink has to fall in columns 51 to 109
        // and rows 31 to 45, that is, at or just above the object's own point.
        if (p.r < 150 || p.g < 150) continue;
        (std::abs(x - 80) < 30 && y < 46 && y > 30 ? ink : far) += 1;
      }
    }
    EXPECT_EQ(ink > 0, c.shown) << c.name;
    EXPECT_EQ(far, 0) << c.name;
    // Removes the plate at once, so that the first case's text is not still there when the second
    // picture is drawn.
    Object::DestroyImmediate(plate);
  }
}

}  // namespace
}  // namespace engine
