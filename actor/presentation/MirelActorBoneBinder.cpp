/*
 * Points a skinned part's bones at the base model's transforms. The renderer's bone names are
 * looked up in a map collected from the parent's hierarchy, and the resulting list, one entry per
 * name in the same order, goes to SetBones. The maps sit in one cache shared by all callers and
 * keyed by instance id, so a hierarchy that changes after its first lookup is read again only once
 * its entry has been cleared.
 */
#include "actor/presentation/MirelActorBoneBinder.h"

#include <vector>

#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Maps by the base model's instance id; a destroyed base model's map stays
// until it is cleared.
struct BoneCache {
  std::map<int, MirelActorBoneBinder::BoneMap> maps;
};
std::map<int, MirelActorBoneBinder::BoneMap>& Cache() { return engine::ResettingState<BoneCache>().maps; }

void Collect(engine::Transform* t, MirelActorBoneBinder::BoneMap& map) {
  map.emplace(t->sceneObject()->name(), engine::Ref<engine::Transform>(t));
  for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), map);
}

}  // namespace

const MirelActorBoneBinder::BoneMap* MirelActorBoneBinder::GetOrBuildBoneMap(engine::SceneObject* parent) {
  if (!parent) return nullptr;
  auto& cache = Cache();
  auto it = cache.find(parent->GetInstanceID());
  if (it != cache.end()) return &it->second;
  BoneMap map;
  Collect(parent->transform(), map);
  // Adding other models does not move a std::map node, so the returned pointer stays good until
  // this entry is erased or the cache is cleared.
  return &cache.emplace(parent->GetInstanceID(), std::move(map)).first->second;
}

void MirelActorBoneBinder::ProcessBonedObject(engine::SkinnedMeshRenderer* partsRenderer, engine::SceneObject* partsObj,
                                              engine::SceneObject* parentObj) {
  if (!partsRenderer || !partsObj || !parentObj) return;
  const BoneMap* map = GetOrBuildBoneMap(parentObj);
  if (!map) return;
  std::vector<engine::Transform*> bones;
  for (const std::string& name : partsRenderer->boneNames()) {
    const auto it = map->find(name);
    bones.push_back(it == map->end() ? nullptr : it->second.Get());
  }
  partsRenderer->SetBones(bones);
}

void MirelActorBoneBinder::ClearBoneCache() { Cache().clear(); }

void MirelActorBoneBinder::ClearBoneCacheFor(engine::SceneObject* parent) {
  if (parent) Cache().erase(parent->GetInstanceID());
}

std::size_t MirelActorBoneBinder::CachedCount() { return Cache().size(); }
