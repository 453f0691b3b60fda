/*
 * Exercises the render state kept between calls: scene settings, shader globals, lightmaps,
 * temporary textures, kept handles, quality levels and renderer features. Much of it is
 * process-wide, so the tests set values, read them back, and in places check what a reset or a
 * release does to them. The last test uses a small feature with two passes that write down what
 * they do, so that order can be compared as lists of strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RTHandle.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using RenderStateTest = testing::EngineTest;

// Writes values that differ from the defaults first, so that the checks after the reset prove
// something was restored.
TEST_F(RenderStateTest, SceneSettingsRoundTripAndResetToDefaults) {
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(20);
  RenderSettings::SetFogEndDistance(80);
  RenderSettings::SetFogColor(Color(0.1f, 0.2f, 0.3f, 1));
  RenderSettings::SetAmbientMode(AmbientMode::Trilight);
  RenderSettings::SetAmbientEquatorColor(Color::Red());
  auto sky = std::make_shared<Material>(Shader::Find("Skybox/6 Sided"), "sky");
  sky->SetFloat("_BlendFactor", 0.5f);
  RenderSettings::SetSkybox(sky);
  Shader::SetGlobalFloat("GLOBAL_LIGHT_FACTOR", 0.8f);
  Shader::EnableKeyword("_RAIN");
  RenderTexture map(4, 4, 0);
  // The lightmap refers to a texture owned by this test; the checked address below shows it is the
  // same object and not a copy.
  LightmapSettings::SetLightmaps({LightmapData{Ref<Object>(&map), {}, {}}});
  LightmapSettings::SetLightmapsMode(LightmapsMode::NonDirectional);

  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 80);
  EXPECT_EQ(RenderSettings::fogColor(), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Trilight);
  EXPECT_EQ(RenderSettings::ambientEquatorColor(), Color::Red());
  EXPECT_FLOAT_EQ(RenderSettings::skybox()->GetFloat("_BlendFactor"), 0.5f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("GLOBAL_LIGHT_FACTOR"), 0.8f);
  EXPECT_TRUE(Shader::IsKeywordEnabled("_RAIN"));
  ASSERT_EQ(LightmapSettings::lightmaps().size(), 1u);
  EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor.Get(), &map);

  // Global shader values and keywords are checked along with the scene settings, since the reset
  // has to clear those as well. The skybox reads as null again, although the test still holds its
  // own pointer to the material.
  Engine::Reset();
  frames.Install();
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Skybox);
  EXPECT_EQ(RenderSettings::skybox(), nullptr);
  EXPECT_FALSE(Shader::globals().HasFloat("GLOBAL_LIGHT_FACTOR"));
  EXPECT_FALSE(Shader::IsKeywordEnabled("_RAIN"));
  EXPECT_TRUE(LightmapSettings::lightmaps().empty());
  EXPECT_EQ(LightmapSettings::lightmapsMode(), LightmapsMode::CombinedDirectional);
}

// Covers three lifetimes: a texture owned by the caller, textures lent from a pool, and a handle
// that is rebuilt on demand.
TEST_F(RenderStateTest, RenderTexturesTemporariesAndHandles) {
  RenderTexture water(512, 512, 16);
  EXPECT_TRUE(water.isPowerOfTwo());
  EXPECT_EQ(water.depth(), 16);
  // Constructing a texture only describes it; Create is a separate step.
  EXPECT_FALSE(water.IsCreated());
  EXPECT_TRUE(water.Create());
  // One side is enough to fail the test: 512 is a power of two, 300 is not.
  EXPECT_FALSE(RenderTexture(300, 512, 0).isPowerOfTwo());

  RenderTexture* a = RenderTexture::GetTemporary(64, 32);
  RenderTexture* b = RenderTexture::GetTemporary(64, 32);
  // Both requests have the same description, but the first texture is still in use, so a second
  // one must be made.
  EXPECT_NE(a, b);
  EXPECT_EQ(RenderTexture::temporaryInUse(), 2);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(RenderTexture::GetTemporary(64, 32), a);  // reused
  EXPECT_NE(RenderTexture::GetTemporary(32, 32), a);
  // Two were lent, one came back, then the reused one and a new 32 by 32 one went out: 2 - 1 + 1 +
  // 1 = 3.
  EXPECT_EQ(RenderTexture::temporaryInUse(), 3);

  std::unique_ptr<RTHandle> handle;
  RenderTextureDescriptor d{1920, 1080, 0};
  EXPECT_TRUE(RTHandle::ReAllocateIfNeeded(handle, d, "_OutlineBasis", FilterMode::Bilinear));
  RenderTexture* first = handle->rt();
  EXPECT_FALSE(RTHandle::ReAllocateIfNeeded(handle, d, "_OutlineBasis", FilterMode::Bilinear));
  // An unchanged request must keep the very same texture, not make an equal one.
  EXPECT_EQ(handle->rt(), first);
  // Halving the width to 960 makes the description differ, which alone forces a new texture. The
  // old pointer in first is not used after this.
  d.width /= 2;
  EXPECT_TRUE(RTHandle::ReAllocateIfNeeded(handle, d, "_OutlineBasis", FilterMode::Bilinear));
  EXPECT_EQ(handle->rt()->width(), 960);
  EXPECT_EQ(handle->name(), "_OutlineBasis");
}

TEST_F(RenderStateTest, QualityLevelsAndTheirSettings) {
  QualitySettings::SetNames({"VeryLow", "Low", "Medium", "High", "VeryHigh"});
  QualitySettings::SetQualityLevel(4);
  // Five names allow levels 0 to 4, so the level stays at 4.
  QualitySettings::SetQualityLevel(7);  // refused
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
  QualitySettings::SetRenderPipelineAssetAt(4, "URP_VeryHigh");
  EXPECT_EQ(QualitySettings::GetRenderPipelineAssetAt(4), "URP_VeryHigh");
  EXPECT_EQ(QualitySettings::GetRenderPipelineAssetAt(0), "");
  QualitySettings::SetLodBias(0.7f);
  // Negative limits are raised to 0, while the pixel light count below accepts 0 as it is.
  QualitySettings::SetGlobalTextureMipmapLimit(-1);
  QualitySettings::SetPixelLightCount(0);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.7f);
  EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 0);
  EXPECT_EQ(QualitySettings::pixelLightCount(), 0);
  // Shrinking the list to one name pulls the level from 4 down to 0.
  QualitySettings::SetNames({"Only"});
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

// A feature that adds two passes for cameras of one name.
class TwoPassFeature : public ScriptableRendererFeature {
 public:
  // Logs its label when it executes. The log pointer must be set before the pass runs, as Execute
  // does not check it.
  struct Pass : ScriptableRenderPass {
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnCameraSetup(CommandBuffer& cmd, const RenderingData& data, ScriptableRenderer&) override {
      // Records half the target width, so an 800 pixel camera shows up as 400 in the expected
      // list.
      cmd.Record("setup " + label + " " + std::to_string(data.cameraTargetDescriptor.width / 2));
    }
    void Execute(ScriptableRenderContext& context, const RenderingData&) override {
      CommandBuffer* cmd = CommandBufferPool::Get(label);
      cmd->Record("Blit");
      context.ExecuteCommandBuffer(*cmd);
      // The buffer goes back to the pool only after the context has run it; the test later checks
      // that none is still in use.
      CommandBufferPool::Release(cmd);
      log->push_back(label);
    }
  };
  // Gives the passes events in the opposite order to their enqueueing, which lets the test tell
  // sorting from plain insertion order.
  void Create() override {
    ++created;
    late.renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
    early.renderPassEvent = RenderPassEvent::BeforeRenderingOpaques;
    late.label = "merge";
    early.label = "outline";
    // Both passes write to this object's own log, so the feature must stay at the same address
    // while they are in use.
    late.log = early.log = &log;
  }
  void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData& data) override {
    // For other cameras nothing is enqueued, so the renderer ends up with no active pass.
    if (data.cameraName != "Main Camera") return;
    renderer.EnqueuePass(&late);  // enqueued out of order on purpose
    renderer.EnqueuePass(&early);
  }
  void Dispose() override { ++disposed; }
  // Members rather than locals, because the renderer is given their addresses and runs them after
  // AddRenderPasses has returned.
  Pass early, late;
  std::vector<std::string> log;
  int created = 0;
  // Shared by all instances of the feature, so the test sets it to 0 before counting.
  static inline int disposed = 0;
};

TEST_F(RenderStateTest, FeaturesAddPassesPerCameraInEventOrder) {
  auto feature = std::make_shared<TwoPassFeature>();
  TwoPassFeature::disposed = 0;
  {
    // Lives in an inner scope so that its destruction, and the disposal that comes with it, can be
    // checked after the closing brace.
    ScriptableRenderer renderer;
    renderer.AddFeature(feature);
    EXPECT_EQ(feature->created, 1);
    RenderingData main{nullptr, "Main Camera", RenderTextureDescriptor{800, 600, 24}};
    renderer.RenderCamera(main);
    EXPECT_EQ(feature->log, (std::vector<std::string>{"outline", "merge"}));
    // Each pass is set up right before it executes, rather than all setups coming first. The text
    // before the colon is the name of the command buffer.
    EXPECT_EQ(renderer.context().executed(),
              (std::vector<std::string>{"Setup: setup outline 400", "outline: Blit", "Setup: setup merge 400",
                                        "merge: Blit"}));
    EXPECT_EQ(renderer.cameraColorTargetHandle()->rt()->width(), 800);
    EXPECT_EQ(CommandBufferPool::inUse(), 0);
    renderer.RenderCamera(RenderingData{nullptr, "UI Camera", RenderTextureDescriptor{800, 600, 24}});
    // The passes of the previous camera must not linger for this one.
    EXPECT_TRUE(renderer.activePasses().empty());
    feature->SetActive(false);
    renderer.RenderCamera(main);
    EXPECT_TRUE(renderer.activePasses().empty());
    // Still the two entries of the first render: neither the other camera nor the inactive feature
    // ran a pass.
    EXPECT_EQ(feature->log.size(), 2u);
  }
  EXPECT_EQ(TwoPassFeature::disposed, 1);
}

}  // namespace
}  // namespace engine
