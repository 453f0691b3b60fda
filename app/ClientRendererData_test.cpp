/*
 * Checks which render passes the client's renderer runs, for which cameras and in what order. The
 * fixture builds the real features and adds a probe whose pass runs last and notes, per camera
 * name, the frame's other passes and the target width. Tests switch features on or off, render by
 * ticking the engine or by a blurred capture, and compare the notes with the passes they expect.
 */
#include "app/ClientRendererData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/presentation/render/GaussianblurRenderFeature.h"
#include "actor/presentation/render/OutlineFeature.h"
#include "combat/range/MirelSelectOutlineFeature.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "input/camera/MirelBlurBackGround.h"
#include "world/render/BehindWallRendererFeature.h"

namespace {

// The passes each camera's frame ran, in order, and the target size they
// saw: a probe pass that runs last reads the renderer's list of the frame.
struct FrameLog {
  // Keyed by camera name, and appended to on every render, so a test that renders again clears it
  // first. Widths simply keep the latest value.
  std::map<std::string, std::vector<engine::ScriptableRenderPass*>> passes;
  std::map<std::string, int> widths;
};

class ProbePass : public engine::ScriptableRenderPass {
 public:
  ProbePass(engine::ScriptableRenderer& renderer, FrameLog& log) : renderer_(renderer), log_(log) {
    renderPassEvent = engine::RenderPassEvent::AfterRendering + 1;
  }
  void Execute(engine::ScriptableRenderContext&, const engine::RenderingData& data) override {
    auto& ran = log_.passes[data.cameraName];
    // The probe leaves itself out, so that expected lists name only the client's passes.
    for (engine::ScriptableRenderPass* pass : renderer_.activePasses())
      if (pass != this) ran.push_back(pass);
    log_.widths[data.cameraName] = data.cameraTargetDescriptor.width;
  }

 private:
  engine::ScriptableRenderer& renderer_;
  FrameLog& log_;
};

class ProbeFeature : public engine::ScriptableRendererFeature {
 public:
  // The pass is a member and the renderer is given its address, so the feature has to stay alive
  // while frames are rendered.
  ProbeFeature(engine::ScriptableRenderer& renderer, FrameLog& log) : pass_(renderer, log) {}
  void Create() override {}
  void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData&) override {
    renderer.EnqueuePass(&pass_);
  }

 private:
  ProbePass pass_;
};

// Gives the first feature of the type, or null. The renderer goes on owning it.
template <class Feature>
Feature* Find(engine::ScriptableRenderer& renderer) {
  for (const auto& f : renderer.features())
    if (auto* found = dynamic_cast<Feature*>(f.get())) return found;
  return nullptr;
}

class ClientRendererDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come before InstallFrameStep, since it also forgets frame hooks.
    engine::Engine::Reset();
    engine::Screen::SetResolution(1080, 2341);
    ClientRendererData::Build(renderer());
    renderer().AddFeature(std::make_shared<ProbeFeature>(renderer(), log));
    ClientRendererData::InstallFrameStep();
    behindWall = Find<BehindWallRendererFeature>(renderer());
    select = Find<MirelSelectOutlineFeature>(renderer());
    outline = Find<OutlineFeature>(renderer());
    blur = Find<GaussianblurRenderFeature>(renderer());
    // A missing feature stops here, before a test body could use a null pointer.
    ASSERT_TRUE(behindWall && select && outline && blur);
  }
  void TearDown() override {
    // The outline switch is static and would otherwise stay on for the next test, which expects it
    // off at the start.
    OutlineFeature::EnableOutlineFeatures(false);
    engine::Engine::Reset();
  }
  static engine::ScriptableRenderer& renderer() { return engine::RenderPipeline::DefaultRenderer(); }
  static engine::Camera* MakeCamera(const char* name, float depth) {
    auto* camera = engine::SceneObject::Create(name)->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    return camera;
  }
  // The accessors give const pointers while the log holds plain ones. The cast only makes them
  // comparable; the order is depth pass, then original.
  std::vector<engine::ScriptableRenderPass*> BehindWallPasses() const {
    return {const_cast<RenderObjectsPass*>(behindWall->depthPass()), const_cast<RenderObjectsPass*>(behindWall->origPass())};
  }

  FrameLog log;
  BehindWallRendererFeature* behindWall = nullptr;
  MirelSelectOutlineFeature* select = nullptr;
  OutlineFeature* outline = nullptr;
  GaussianblurRenderFeature* blur = nullptr;
};

TEST_F(ClientRendererDataTest, TheRendererCarriesEachFeatureInItsStartingState) {
  EXPECT_TRUE(behindWall->isActive());
  EXPECT_FALSE(select->isActive());
  EXPECT_FALSE(outline->isActive());  // the outline switch starts off
  EXPECT_FALSE(blur->isActive());
  EXPECT_EQ(MirelSelectOutlineFeature::Find(MirelSelectOutlineFeature::kSelectEnemy), select);
  EXPECT_EQ(OutlineFeature::OutlineFeatures().at(ClientRendererData::kOutline), outline);
  // The project's layers were named before the passes took their masks.
  EXPECT_EQ(behindWall->depthPass()->filteringSettings().layerMask, 1 << 8);
  // A mask with the single bit of layer 11, that is 2048. Build looks the layer up by name before
  // it creates this pass; in the other order the pass would take its mask from an unset layer.
  EXPECT_EQ(select->Pass()->filteringSettings().layerMask, 1 << 11);
}

TEST_F(ClientRendererDataTest, AFrameRunsTheFeaturesPassesForEveryEnabledCamera) {
  MakeCamera("Main Camera", 0);
  MakeCamera("Effect Camera", 1);
  MakeCamera("Idle Camera", 2)->SetEnabled(false);
  engine::Engine::Tick();
  // Nothing selected and outlines off: only the behind-wall pair, for each
  // enabled camera, at its scaled pixel size.
  EXPECT_EQ(log.passes["Main Camera"], BehindWallPasses());
  EXPECT_EQ(log.passes["Effect Camera"], BehindWallPasses());
  // count is used because indexing the map would insert an empty entry for the camera.
  EXPECT_EQ(log.passes.count("Idle Camera"), 0u);
  EXPECT_EQ(log.widths["Main Camera"], 1080);
}

TEST_F(ClientRendererDataTest, OutlinesRunOnTheMainCameraOnlyAndTheSelectionPassOnEveryCamera) {
  MakeCamera("Main Camera", 0);
  MakeCamera("Effect Camera", 1);
  OutlineFeature::EnableOutlineFeatures(true);
  select->SetActive(true);
  engine::Engine::Tick();
  // The outline feature brackets the others: its first pass runs before the behind-wall pair, and
  // its merge pass after the selection pass.
  const std::vector<engine::ScriptableRenderPass*> main{outline->outlinePass(), BehindWallPasses()[0],
                                                        BehindWallPasses()[1], select->Pass(), outline->mergePass()};
  EXPECT_EQ(log.passes["Main Camera"], main);  // by event: before opaques, after them, before post-processing
  const std::vector<engine::ScriptableRenderPass*> effect{BehindWallPasses()[0], BehindWallPasses()[1],
                                                          select->Pass()};
  EXPECT_EQ(log.passes["Effect Camera"], effect);

  OutlineFeature::EnableOutlineFeatures(false);
  log.passes.clear();
  engine::Engine::Tick();
  // Five passes less the outline and merge passes leave three: the behind-wall pair and the
  // selection pass, which is still switched on.
  EXPECT_EQ(log.passes["Main Camera"].size(), 3u);  // the outline passes are gone again
}

// Capture renders within the call, so the log is filled without a tick. It uses the renderer's own
// blur feature, which is off again once the call returns.
TEST_F(ClientRendererDataTest, TheBlurredCaptureRunsTheRenderersBlurForItsOneFrameAtTheCaptureSize) {
  engine::Camera* main = MakeCamera("Main Camera", 0);
  MirelBlurBackGround background;
  EXPECT_EQ(&background.Feature(), blur);
  background.Capture(*main);
  const std::vector<engine::ScriptableRenderPass*> capture{BehindWallPasses()[0], BehindWallPasses()[1],
                                                           blur->renderPass()};
  EXPECT_EQ(log.passes["Main Camera"], capture);
  EXPECT_EQ(log.widths["Main Camera"], MirelBlurBackGround::kDefaultWidth);
  EXPECT_FALSE(blur->isActive());

  // Without clearing, the tick's passes would be appended to the three from the capture.
  log.passes.clear();
  engine::Engine::Tick();
  EXPECT_EQ(log.passes["Main Camera"], BehindWallPasses());  // later frames are not blurred
}

}  // namespace
