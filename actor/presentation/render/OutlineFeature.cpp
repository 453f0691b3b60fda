/*
 * Building the feature makes its materials first, then the outline pass, then the merge pass that
 * points at it. The static registry maps names to raw pointers it does not own, which is why
 * destruction has to take the entry out. The switch walks that registry, and a feature takes the
 * switch's state only when it first enters.
 */
#include "actor/presentation/render/OutlineFeature.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ScriptableRenderer.h"

std::map<std::string, OutlineFeature*>& OutlineFeature::OutlineFeatures() {
  static std::map<std::string, OutlineFeature*> features;
  return features;
}

void OutlineFeature::EnableOutlineFeatures(bool enable) {
  isEnableOutline = enable;
  for (auto& [name, feature] : OutlineFeatures()) {
    if (feature->isActive() != enable) feature->SetActive(enable);
  }
}

// A destroyed feature leaves the registry, so the switch never reaches a
// feature that is gone; a disposed one stays, as the renderer may build it
// again.
OutlineFeature::~OutlineFeature() { Unregister(); }

void OutlineFeature::Create() {
  _OutlineMaterials.CreateMissing();
  _OutlinePass = std::make_unique<OutlinePass>(_OutlineMaterials, "Outline Feature");
  // The merge pass keeps a pointer to the outline pass, so both are rebuilt together.
  _MergePass = std::make_unique<OutlineMergePass>(*_OutlinePass, _OutlineMaterials.MergeMaterial, "Merge Feature");
  auto& features = OutlineFeatures();
  if (features.find(name()) == features.end()) {
    features[name()] = this;
    SetActive(isEnableOutline);
  }
}

void OutlineFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) {
  // Before the first build there are no passes to enqueue.
  if (!_OutlinePass || !_MergePass) return;
  const std::string cameraName = data.cameraObject ? data.cameraObject->name() : data.cameraName;
  if (cameraName != MAIN_CAMERA) return;
  renderer.EnqueuePass(_OutlinePass.get());
  renderer.EnqueuePass(_MergePass.get());
}

void OutlineFeature::Dispose() {
  if (_OutlinePass) _OutlinePass->ReleaseTargets();
  if (_MergePass) _MergePass->Release();
  _OutlineMaterials.DestroyAll();
}

void OutlineFeature::Unregister() {
  auto& features = OutlineFeatures();
  const auto it = features.find(name());
  // Another feature may hold this name, so only an entry pointing here is erased.
  if (it != features.end() && it->second == this) features.erase(it);
}
