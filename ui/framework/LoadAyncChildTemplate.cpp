/*
 * Loads one template asynchronously and parents it under this object. Start settles the address
 * and sends the request, Arrived adopts the instance, and OnDestroy releases it. A result that
 * comes after destruction is released in the callback instead.
 */
#include "ui/framework/LoadAyncChildTemplate.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "engine/core/Log.h"
#include "data/rows/GameFusionTabData.h"

namespace {
constexpr const char* kTag = "LoadAyncChildTemplate";
}

void LoadAyncChildTemplate::Awake() { _ownerId = sceneObject()->GetInstanceID(); }

void LoadAyncChildTemplate::Start() {
  if (_templatePath.empty() && (_loadType == LoadType::FusionCostumeBanner || _loadType == LoadType::FusionServantBanner)) {
    // The row keys run opposite to the enum values: costume (1) reads row 2 and servant (2) reads
    // row 1.
    const std::int32_t key = _loadType == LoadType::FusionCostumeBanner ? 2 : 1;
    if (const auto row = GameFusionTabData::Find(key); row && !row->seasonBanner.str().empty())
      _templatePath = row->seasonBanner.str() + ".template";
  }
  // The literal path "null" skips loading silently, while an empty path logs a warning.
  if (_isLoading || _loadedTemplate || _templatePath == "null") return;
  if (_templatePath.empty()) {
    engine::Log::Warning(kTag, "[LoadAyncChildTemplate] Template path is empty. Skip loading.");
    return;
  }
  _isLoading = true;
  std::replace(_templatePath.begin(), _templatePath.end(), '\\', '/');
  // The callback may outlive this component, so it goes through a Ref and checks it before use.
  engine::Ref<LoadAyncChildTemplate> self(this);
  const std::string path = _templatePath;
  MirelAddressables::InstantiateAsync(_ownerId, path, [self, path](engine::SceneObject* instance) {
    LoadAyncChildTemplate* owner = self.Get();
    if (!owner || owner->_isDestroyed) {
      if (instance) MirelAddressables::ReleaseInstance(instance);
      return;
    }
    owner->Arrived(instance);
  });
}

void LoadAyncChildTemplate::Arrived(engine::SceneObject* instance) {
  _isLoading = false;
  if (!instance) {
    engine::Log::Warning(kTag, "[LoadAyncChildTemplate] InstantiateAsync returned null for path: {}", _templatePath);
    return;
  }
  // Only one instance is kept; a further one goes straight back.
  if (_loadedTemplate) {
    MirelAddressables::ReleaseInstance(instance);
    return;
  }
  _loadedTemplate = instance;
  instance->transform()->SetParent(transform(), false);
}

void LoadAyncChildTemplate::OnDestroy() {
  _isDestroyed = true;
  if (engine::SceneObject* loaded = _loadedTemplate.Get()) MirelAddressables::ReleaseInstance(loaded);
  _isLoading = false;
}
