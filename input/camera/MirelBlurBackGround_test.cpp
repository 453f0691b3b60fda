// The game camera's blurred background: the blur of the renderer's
// Gaussian pass on a small picture, and a capture of the main camera.
#include "input/camera/MirelBlurBackGround.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actor/presentation/render/GaussianblurRenderFeature.h"
#include "engine/assets/Texture2D.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRenderer.h"
#include "input/camera/MirelCamera.h"

namespace {

class BlurBackGroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
  }
  void TearDown() override { engine::Engine::Reset(); }

  // A black picture with one white column in the middle.
  static engine::RgbaImage Line() {
    engine::RgbaImage picture(21, 3, {0, 0, 0, 255});
    for (int y = 0; y < 3; ++y) picture.Set(10, y, {255, 255, 255, 255});
    return picture;
  }
  static int Total(const engine::RgbaImage& picture, int y) {
    int sum = 0;
    for (int x = 0; x < picture.width(); ++x) sum += picture.At(x, y).r;
    return sum;
  }
};

TEST_F(BlurBackGroundTest, TheBlurSpreadsALineEvenlyAndKeepsItsLight) {
  engine::RgbaImage once = Line();
  MirelBlurBackGround::Blur(once, 1);
  EXPECT_LT(once.At(10, 1).r, 255);
  EXPECT_GT(once.At(12, 1).r, 0);
  EXPECT_EQ(once.At(9, 1).r, once.At(11, 1).r);  // symmetric
  EXPECT_EQ(once.At(0, 1).r, 0);                   // beyond the kernel's reach
  EXPECT_NEAR(Total(once, 1), 255, 4);             // the weights sum to one
  EXPECT_EQ(once.At(10, 0).r, once.At(10, 2).r);   // the vertical pass keeps a uniform column

  // No step or a negative one still runs one pair; more steps spread wider.
  for (int step : {0, -3}) {
    engine::RgbaImage same = Line();
    MirelBlurBackGround::Blur(same, step);
    EXPECT_EQ(same.bytes(), once.bytes()) << step;
  }
  engine::RgbaImage eight = Line();
  MirelBlurBackGround::Blur(eight, 8);
  EXPECT_LT(eight.At(10, 1).r, once.At(10, 1).r);
  EXPECT_GT(eight.At(2, 1).r, 0);
}

TEST_F(BlurBackGroundTest, TheReadBackPutsThePictureIntoTheTextureBottomRowFirst) {
  engine::RgbaImage picture(2, 2, {0, 0, 0, 255});
  picture.Set(0, 0, {255, 0, 0, 255});  // top left red
  picture.Set(1, 1, {0, 0, 255, 255});  // bottom right blue
  engine::Texture2D texture("t", 2, 2);
  MirelBlurBackGround::ReadBack(picture, texture);
  EXPECT_EQ(texture.rgbPixels(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0}));
}

TEST_F(BlurBackGroundTest, ACaptureRendersTheMainCameraOnceAndPutsEverythingBack) {
  engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
  auto* main = object->AddComponent<engine::Camera>();
  main->SetBackgroundColor({1.0f, 0.0f, 0.0f, 1.0f});
  main->SetRenderPostProcessing(false);
  auto* camera = object->AddComponent<MirelCamera>();
  EXPECT_EQ(camera->CaptureBlurBackGroundImage(), nullptr);  // no main camera yet
  camera->Setup(main, nullptr, nullptr);

  engine::Texture2D* texture = camera->CaptureBlurBackGroundImage();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), MirelBlurBackGround::kDefaultWidth);
  EXPECT_EQ(texture->height(), MirelBlurBackGround::kDefaultHeight);
  const engine::RgbaImage& picture = camera->BlurBackGround().BlurBackImage();
  ASSERT_EQ(picture.width(), MirelBlurBackGround::kDefaultWidth);
  EXPECT_EQ(picture.At(160, 90).r, 255);  // a plain background stays plain
  EXPECT_EQ(picture.At(160, 90).g, 0);
  // The texture the panels show carries the capture: RGB rows from the bottom.
  const std::vector<std::uint8_t>& rgb = texture->rgbPixels();
  ASSERT_EQ(rgb.size(), static_cast<std::size_t>(picture.width()) * picture.height() * 3);
  EXPECT_EQ(rgb[0], picture.At(0, picture.height() - 1).r);
  EXPECT_EQ(rgb[1], picture.At(0, picture.height() - 1).g);
  EXPECT_EQ(rgb[0], 255);
  EXPECT_FALSE(camera->BlurBackGround().Feature().isActive());
  EXPECT_FALSE(main->renderPostProcessing());
  EXPECT_EQ(main->targetTexture(), nullptr);
  EXPECT_EQ(camera->CaptureBlurBackGroundImage(), texture);  // the same texture each time
  EXPECT_EQ(camera->BlurBackTexture(), texture);
}

TEST_F(BlurBackGroundTest, TheCapturesEndDisposesOfTheBlurMaterial) {
  auto capture = std::make_unique<MirelBlurBackGround>();
  const std::shared_ptr<engine::Material> material = capture->Feature().material();
  ASSERT_TRUE(material);
  ASSERT_TRUE(material->IsAlive());
  capture.reset();
  engine::Engine::Tick();  // the frame's destroy phase
  EXPECT_FALSE(material->IsAlive());
}

TEST_F(BlurBackGroundTest, WithoutAnActivePipelineThereIsNoDefaultRendererAndAnErrorSaysSo) {
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  engine::Log::SetLevel(engine::LogLevel::Error);
  EXPECT_EQ(MirelCamera::GetDefaultRenderer(), nullptr);
  EXPECT_EQ(MirelCamera::GetDefaultRendererIndex(nullptr), -1);
  engine::Log::SetSink({});
  engine::Log::SetLevel(engine::LogLevel::Fatal);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no render pipeline is active"), std::string::npos);
  // The capture still has its own blur to stand in.
  MirelBlurBackGround capture;
  EXPECT_NE(capture.Feature().material(), nullptr);
}

TEST_F(BlurBackGroundTest, ACaptureSwitchesOnTheBlurOfThePipelinesDefaultRendererForItsFrameOnly) {
  auto asset = std::make_shared<engine::RenderPipelineAsset>();
  engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
  EXPECT_EQ(MirelCamera::GetDefaultRendererIndex(asset.get()), 0);
  ASSERT_EQ(MirelCamera::GetDefaultRenderer(), &engine::RenderPipeline::DefaultRenderer());
  auto blur = std::make_shared<GaussianblurRenderFeature>();
  engine::RenderPipeline::DefaultRenderer().AddFeature(blur);
  blur->SetActive(false);

  engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
  auto* main = object->AddComponent<engine::Camera>();
  auto* camera = object->AddComponent<MirelCamera>();
  camera->Setup(main, nullptr, nullptr);
  EXPECT_EQ(&camera->BlurBackGround().Feature(), blur.get());
  ASSERT_NE(camera->CaptureBlurBackGroundImage(), nullptr);
  // The renderer's blur ran in the captured frame and is off again after it.
  EXPECT_FALSE(engine::RenderPipeline::DefaultRenderer().activePasses().empty());
  EXPECT_FALSE(blur->isActive());
}

}  // namespace
