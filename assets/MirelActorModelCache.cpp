/*
 * Loads one template per player body and hands it out by body name, until Reset allows a fresh
 * load.
 */
#include "assets/MirelActorModelCache.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Template.h"

std::string MirelActorModelCache::TemplatePath(std::string_view body) {
  const std::string b(body);
  return "Characters/Players00/pc_" + b + "_0000/pc_" + b + ".template";
}

void MirelActorModelCache::Initialized() {
  if (_isInitialized) return;
  for (std::string_view body : kBodies) {
    if (auto* t = MirelAddressables::LoadAsset<engine::Template>(TemplatePath(body))) {
      _cacheActorModel[std::string(body)] = t;
    }
  }
  // Set even when a template did not load: TryGet then returns false for that body, and no new
  // attempt is made before Reset.
  _isInitialized = true;
}

bool MirelActorModelCache::TryGet(std::string_view path, engine::Template*& model) {
  auto it = _cacheActorModel.find(std::string(path));
  model = it == _cacheActorModel.end() ? nullptr : it->second.Get();
  return model != nullptr;
}

void MirelActorModelCache::Reset() {
  _cacheActorModel.clear();
  _isInitialized = false;
}
