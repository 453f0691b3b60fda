/*
 * Checks captures end to end: each test builds a small scene in memory, captures it into a
 * temporary folder, and reads the PNG or the JSON back from disk. Expected positions are worked
 * out by hand from the screen size the fixture sets. Two further tests look at parts on their own:
 * the font's fallback, and the JSON reader on malformed input.
 */
#include "engine/render/soft/ScreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/soft/ColorHint.h"
#include "engine/io/Files.h"
#include "engine/render/soft/GlyphFont.h"
#include "engine/render/soft/PngFile.h"
#include "engine/render/soft/ScreenLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::UiTestScene;

class ScreenCaptureTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // ctest runs each test in its own process, side by side.
    folder = std::filesystem::temp_directory_path() /
             ("mirel_screen_capture_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "_" + std::to_string(getpid()));
    // Process ids are reused, so files of an earlier run could otherwise make a capture that wrote
    // nothing look like a success.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The picture's centre is then (32, 18), which the expected positions below start from.
    Screen::SetResolution(64, 36);
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

TEST_F(ScreenCaptureTest, ACaptureWritesThePictureOfTheScreenAsPng) {
  SceneObject* eye = SceneObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  Camera* camera = eye->AddComponent<Camera>();
  // With a black clear colour, green in the picture can come only from the box.
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0, 0, 0, 1));
  SceneObject* box = SceneObject::Create("box");
  box->transform()->SetPosition(Vector3(0, 0, 4));
  box->AddComponent<BoxCollider>();
  box->AddComponent<ColorHint>()->color = Color(0, 1, 0);
  const std::string path = (folder / "Screenshot_1.png").string();
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
  EXPECT_EQ(ScreenCapture::lastPath(), path);
  EXPECT_EQ(ScreenCapture::requestCount(), 1);
  std::string error;
  const std::optional<RgbaImage> picture = PngFile::Read(path, error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), 64);
  EXPECT_EQ(picture->height(), 36);
  // The box straight ahead covers the centre. The bound is well under the hint's full green of 255
  // because faces are shaded by their normal, while the pixel near the corner must keep the clear
  // colour.
  EXPECT_GT(picture->At(32, 18).g, 100);
  EXPECT_EQ(picture->At(1, 1).g, 0);
}

TEST_F(ScreenCaptureTest, AnUnwritablePathIsReportedAndStillCounted) {
  testing::LogCapture log;
  // The folder "missing" is not created, so the PNG write fails and CaptureScreenshot returns
  // before it tries the layout.
  const std::string path = (folder / "missing" / "shot.png").string();
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot(path));
  EXPECT_EQ(ScreenCapture::lastPath(), path);
  EXPECT_EQ(ScreenCapture::requestCount(), 1);
  bool said = false;
  // Looks for the path alone, so the wording of the warning can change without breaking the test.
  for (const auto& line : log.lines()) said = said || line.text.find(path) != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Beside the picture lies its layout: each drawn graphic where it falls
// (pixels from the top left), a text with its string and whether it stays
// in its box, an image with its sprite; what is faded out is not listed.
TEST_F(ScreenCaptureTest, TheLayoutOfTheDrawnUiLiesBesideThePicture) {
  Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  // The offset is taken from the canvas centre with y up, while the layout counts y down from the
  // top. Moving the panel 8 up therefore lowers its y in the layout.
  Image* panel = UiTestScene::MakeImage("Panel", canvas->transform(), {-12, 8}, {20, 10});
  // Hung under the panel, not the canvas, so that its path has a middle part to check.
  Text* fits = UiTestScene::MakeRect("Fits", panel->transform(), {}, {20, 10})->sceneObject()->AddComponent<Text>();
  fits->SetFontSize(8);
  fits->SetText("ok");
  // Twelve characters at size 8 in a box 10 wide: with Overflow the line runs on past the side, so
  // textFits must be false.
  Text* spills = UiTestScene::MakeRect("Spills", canvas->transform(), {}, {10, 10})->sceneObject()->AddComponent<Text>();
  spills->SetFontSize(8);
  spills->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  spills->SetText("far too long");
  // An alpha of zero makes Of skip this image, so four graphics give three items.
  Image* hidden = UiTestScene::MakeImage("Hidden", canvas->transform(), {}, {10, 10});
  hidden->SetColor(Color(1, 1, 1, 0));
  const std::string path = (folder / "shot.png").string();
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
  EXPECT_EQ(ScreenCapture::LayoutPathOf(path), (folder / "shot.layout.json").string());
  const std::optional<std::string> json = Files::ReadText(ScreenCapture::LayoutPathOf(path));
  ASSERT_TRUE(json.has_value());
  const std::vector<ScreenLayout::Item> items = ScreenLayout::FromJson(*json);
  // Items come in drawing order: the panel, then its child, then the panel's next sibling.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].path, "Canvas/Panel");
  EXPECT_EQ(items[0].kind, "image");
  EXPECT_FLOAT_EQ(items[0].box.x, 10.0f);  // 32 - 12 - 10
  EXPECT_FLOAT_EQ(items[0].box.y, 5.0f);   // 18 - 8 - 5
  EXPECT_FLOAT_EQ(items[0].box.width, 20.0f);
  EXPECT_TRUE(items[0].sprite.empty());
  EXPECT_EQ(items[1].path, "Canvas/Panel/Fits");
  EXPECT_EQ(items[1].text, "ok");
  EXPECT_TRUE(items[1].textFits);
  EXPECT_EQ(items[2].path, "Canvas/Spills");
  EXPECT_FALSE(items[2].textFits);
}

// A text hung in the world shows in the layout as a plate at the point its
// line is centred on, when the camera sees it.
TEST_F(ScreenCaptureTest, TheLayoutListsThePlatesInFrontOfTheCamera) {
  SceneObject* eye = SceneObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<Camera>();
  SceneObject* actor = SceneObject::Create("Wolf");
  SceneObject* front = SceneObject::Create("nickname", actor->transform());
  // Neither this text nor the one behind has a canvas, so the pass over UI graphics leaves both
  // out and they can be listed only as plates.
  front->transform()->SetPosition(Vector3(0, 0, 6));
  front->AddComponent<Text>()->SetText("Wolf");
  SceneObject* behind = SceneObject::Create("behind");
  // Mirrors the first text to the other side of the camera. Without a check for what lies behind
  // the eye, it could project onto the picture too and give a second item.
  behind->transform()->SetPosition(Vector3(0, 0, -6));
  behind->AddComponent<Text>()->SetText("unseen");
  const std::string path = (folder / "plates.png").string();
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
  const std::optional<std::string> json = Files::ReadText(ScreenCapture::LayoutPathOf(path));
  ASSERT_TRUE(json.has_value());
  const std::vector<ScreenLayout::Item> items = ScreenLayout::FromJson(*json);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, "plate");
  // With no canvas to stop at, the path runs up to the topmost object.
  EXPECT_EQ(items[0].path, "Wolf/nickname");
  EXPECT_EQ(items[0].text, "Wolf");
  // The text hangs on the camera's line of sight, so it lands on the picture's centre, give or
  // take half a pixel.
  EXPECT_NEAR(items[0].box.x, 32.0f, 0.5f);
  EXPECT_NEAR(items[0].box.y, 18.0f, 0.5f);
}

// Hangul has no glyphs in the main font: the fallback draws them.
TEST_F(ScreenCaptureTest, TheFallbackFontDrawsWhatTheMainFontLacks) {
  GlyphFont font;
  ASSERT_TRUE(font.loaded());
  const GlyphFont::Glyph* hangul = font.Get(U'\uAC1C', 32);
  ASSERT_NE(hangul, nullptr) << "fonts-nanum is set up by scripts/setup";
  EXPECT_GT(hangul->width, 10);
  // A font without the fallback still returns a glyph for the character, so a null check cannot
  // show which font drew it. Differing coverage shows that the first glyph came from the fallback.
  GlyphFont alone(GlyphFont::kDefaultPath, {});
  const GlyphFont::Glyph* missing = alone.Get(U'\uAC1C', 32);
  ASSERT_NE(missing, nullptr);
  EXPECT_NE(missing->coverage, hangul->coverage);
}

TEST(ScreenLayoutTest, FromJsonReadsOnlyItsOwnShapeAndIsEmptyForAnythingElse) {
  // The entries cover a member of the wrong type, a top level that is not an array, an element
  // that is not an object, and text that does not parse.
  const char* const refused[] = {
      R"([{"path": 7}])", R"([{"x": "1"}])", R"([{"fits": 1}])", R"({"path": "a"})", R"([1])", "[[[", "",
  };
  for (const char* text : refused) EXPECT_TRUE(ScreenLayout::FromJson(text).empty()) << text;
  // Nesting this deep could exhaust the stack of a reader that recurses per bracket; the result
  // must simply be empty.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_TRUE(ScreenLayout::FromJson(deep).empty());
  // Members left out, here y, w and h among others, take defaults and do not cause a refusal.
  const auto items = ScreenLayout::FromJson(R"([{"path": "p", "kind": "text", "x": 1, "text": "t"}])");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].path, "p");
  EXPECT_EQ(items[0].box.x, 1.0f);
}

}  // namespace
}  // namespace engine
