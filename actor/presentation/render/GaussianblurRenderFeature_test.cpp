/*
 * Renders through a ScriptableRenderer holding the blur feature and checks the commands it records
 * as text. Render keeps only the lines of the blur pass, and Count tells how many contain a given
 * fragment, so the tests can count passes, buffers and copies without looking at pixels. The
 * kernel weights and the copy plan are also checked directly.
 */
#include "actor/presentation/render/GaussianblurRenderFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ScriptableRenderer.h"

namespace {

// Gives each test a new renderer and feature. The tests never call Create themselves: the material
// and pass are in place once the feature has been added.
class GaussianblurRenderFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    feature = std::make_shared<GaussianblurRenderFeature>();
    renderer.AddFeature(feature);
  }
  void TearDown() override { engine::Engine::Reset(); }

  std::vector<std::string> Render(int width, int height) {
    engine::RenderingData data;
    data.cameraName = "Main Camera";
    data.cameraTargetDescriptor.width = width;
    data.cameraTargetDescriptor.height = height;
    renderer.RenderCamera(data);
    std::vector<std::string> lines;
    for (const std::string& line : renderer.context().executed()) {
      // rfind with position 0 can match only at the start of the line, which makes this a prefix
      // test.
      if (line.rfind(GaussianblurRenderPass::PASS_TAG, 0) == 0) lines.push_back(line);
    }
    return lines;
  }
  static long Count(const std::vector<std::string>& lines, const std::string& part) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  engine::ScriptableRenderer renderer;
  std::shared_ptr<GaussianblurRenderFeature> feature;
};

TEST_F(GaussianblurRenderFeatureTest, TheFeatureMakesItsMaterialAndABeforePostProcessingPass) {
  ASSERT_TRUE(feature->material());
  EXPECT_EQ(feature->material()->shader()->name(), GaussianblurRenderFeature::SHADER_NAME);
  ASSERT_TRUE(feature->renderPass());
  // The default passEvent, pinned as a number.
  EXPECT_EQ(feature->renderPass()->renderPassEvent, 550);
  EXPECT_EQ(feature->renderPass()->blurStep, 8);
}

TEST_F(GaussianblurRenderFeatureTest, TheKernelIsASymmetricFallingGaussianThatSumsToOne) {
  const auto w = GaussianblurRenderFeature::KernelWeights(GaussianblurRenderFeature::KERNEL_SIGMA);
  float sum = w[0];
  for (std::size_t i = 1; i < w.size(); ++i) {
    EXPECT_LT(w[i], w[i - 1]);
    sum += 2.0f * w[i];
  }
  EXPECT_NEAR(sum, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(feature->material()->GetFloat("_Weight0"), w[0]);
  // Index 4 is the last weight, since the kernel radius is 4.
  EXPECT_FLOAT_EQ(feature->material()->GetFloat("_Weight4"), w[4]);
}

TEST_F(GaussianblurRenderFeatureTest, EightPairsMakeSixteenMaterialCopiesAndOnePlainCopyBack) {
  const std::vector<std::string> lines = Render(1080, 2341);
  EXPECT_EQ(Count(lines, "GetTemporaryRT _TempBuffer_1 1080x2341 depth 0 Bilinear"), 1);
  EXPECT_EQ(Count(lines, "GetTemporaryRT _TempBuffer_2 1080x2341 depth 0 Bilinear"), 1);
  // The digit after the shader name is the material pass: 0 is horizontal, 1 is vertical. The
  // default step of 8 gives eight of each.
  EXPECT_EQ(Count(lines, std::string(GaussianblurRenderFeature::SHADER_NAME) + " 0"), 8);
  EXPECT_EQ(Count(lines, std::string(GaussianblurRenderFeature::SHADER_NAME) + " 1"), 8);
  ASSERT_FALSE(lines.empty());
  // The position found equals the length of the prefix, so the blit has to follow it directly, and
  // as the last command.
  EXPECT_EQ(lines.back().find("Blit _TempBuffer_2 -> "), std::string("GaussianblurRenderPass: ").size());
  // Two steps give two pairs and a copy back. Each pair ends in _TempBuffer_2, which is why the
  // next pair and the final copy read from it; -1 marks the copy made without a material pass.
  const auto plan = GaussianblurRenderPass::Plan(2, "cam");
  EXPECT_EQ(plan, (std::vector<GaussianblurRenderPass::Copy>{{"cam", "_TempBuffer_1", 0},
                                                             {"_TempBuffer_1", "_TempBuffer_2", 1},
                                                             {"_TempBuffer_2", "_TempBuffer_1", 0},
                                                             {"_TempBuffer_1", "_TempBuffer_2", 1},
                                                             {"_TempBuffer_2", "cam", -1}}));
}

TEST_F(GaussianblurRenderFeatureTest, AStepOfOneZeroOrBelowStillRunsOnePairAndAChangeTakesTheNextFrame) {
  for (const int step : {1, 0, -3}) {
    feature->blurStep = step;
    const std::vector<std::string> lines = Render(64, 32);
    EXPECT_EQ(Count(lines, std::string(GaussianblurRenderFeature::SHADER_NAME) + " 0"), 1) << step;
    EXPECT_EQ(Count(lines, std::string(GaussianblurRenderFeature::SHADER_NAME) + " 1"), 1) << step;
    // The pass keeps the raw value, even -3; the minimum of one pair applies only when the copies
    // are made.
    EXPECT_EQ(feature->renderPass()->blurStep, step);
  }
  feature->blurStep = 3;
  EXPECT_EQ(Count(Render(64, 32), std::string(GaussianblurRenderFeature::SHADER_NAME) + " 0"), 3);
}

TEST_F(GaussianblurRenderFeatureTest, AnInactiveFeatureAddsNoPassAndDisposalDropsTheMaterial) {
  // An inactive feature leaves no line of its own in the recorded commands.
  feature->SetActive(false);
  EXPECT_TRUE(Render(64, 32).empty());
  feature->Dispose();
  EXPECT_FALSE(feature->material());
}

}  // namespace
