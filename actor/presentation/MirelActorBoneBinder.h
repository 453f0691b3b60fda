#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// Binds the bones of a skinned part to a base model's skeleton by bone
// name, with one name map per base model built once and kept. A bone the
// skeleton lacks keeps its place as an empty entry.
class MirelActorBoneBinder {
 public:
  using BoneMap = std::map<std::string, engine::Ref<engine::Transform>>;

  // The cached map of the parent (built from the parent and all its
  // descendants, inactive included, in hierarchy order, the first
  // transform of each name winning); none for a missing parent.
  static const BoneMap* GetOrBuildBoneMap(engine::SceneObject* parent);
  static void ProcessBonedObject(engine::SkinnedMeshRenderer* partsRenderer, engine::SceneObject* partsObj,
                                 engine::SceneObject* parentObj);
  static void ClearBoneCache();
  static void ClearBoneCacheFor(engine::SceneObject* parent);
  static std::size_t CachedCount();
};
