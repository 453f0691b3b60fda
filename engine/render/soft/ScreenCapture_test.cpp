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
#include "engine/render/soft/PngFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class ScreenCaptureTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // ctest runs each test in its own process, side by side.
    folder = std::filesystem::temp_directory_path() /
             ("mirel_screen_capture_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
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
  EXPECT_GT(picture->At(32, 18).g, 100);
  EXPECT_EQ(picture->At(1, 1).g, 0);
}

TEST_F(ScreenCaptureTest, AnUnwritablePathIsReportedAndStillCounted) {
  testing::LogCapture log;
  const std::string path = (folder / "missing" / "shot.png").string();
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot(path));
  EXPECT_EQ(ScreenCapture::lastPath(), path);
  EXPECT_EQ(ScreenCapture::requestCount(), 1);
  bool said = false;
  for (const auto& line : log.lines()) said = said || line.text.find(path) != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace engine
