#include "app/ClientRendererData.h"

#include <memory>

#include "actor/presentation/render/GaussianblurRenderFeature.h"
#include "actor/presentation/render/OutlineFeature.h"
#include "combat/range/MirelSelectOutlineFeature.h"
#include "core/MirelHelper.h"
#include "core/ProjectLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScriptableRenderer.h"
#include "world/render/BehindWallRendererFeature.h"

namespace {

template <class Feature>
std::shared_ptr<Feature> Named(const char* name) {
  auto feature = std::make_shared<Feature>();
  feature->SetName(name);
  return feature;
}

}  // namespace

void ClientRendererData::Build(engine::ScriptableRenderer& renderer) {
  // The project's pipeline asset is the active one, its renderer the one
  // built here: the game camera finds the renderer through it.
  if (!engine::GraphicsSettings::defaultRenderPipeline()) {
    engine::GraphicsSettings::SetDefaultRenderPipeline(std::make_shared<engine::RenderPipelineAsset>());
  }
  ProjectLayers::Define();
  // The main scene reads the same layer again when it wakes; the selection
  // pass needs it now, as it filters on it from its creation.
  MirelHelper::EnemyTargetOutLineLayer = engine::Layers::NameToLayer("EnemyTargetOutLine");

  renderer.AddFeature(Named<BehindWallRendererFeature>(kBehindWall));
  auto select = Named<MirelSelectOutlineFeature>(MirelSelectOutlineFeature::kSelectEnemy);
  renderer.AddFeature(select);
  select->SetActive(false);
  renderer.AddFeature(Named<OutlineFeature>(kOutline));
  auto blur = Named<GaussianblurRenderFeature>(kGaussianblur);
  renderer.AddFeature(blur);
  blur->SetActive(false);
}

void ClientRendererData::InstallFrameStep() {
  engine::Engine::AddFrameHook(engine::FrameStage::PostLateUpdate, [] { engine::RenderPipeline::RenderFrame(); });
}
