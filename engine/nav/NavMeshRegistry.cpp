/*
 * Keeps the loaded meshes by key under one mutex that guards the map, not the meshes. Meshes are
 * built and released outside that lock, so slow work on one key does not hold up lookups of
 * others.
 */
#include "engine/nav/NavMeshRegistry.h"

#include "engine/core/Log.h"

namespace engine {

NavMeshRegistry& NavMeshRegistry::Shared() {
  static NavMeshRegistry registry;
  return registry;
}

bool NavMeshRegistry::Load(const std::string& key, std::span<const std::uint8_t> bytes) {
  std::string error;
  // Built before the lock is taken; until the swap, lookups still get the old mesh. Of two loads
  // of one key, the later to lock wins.
  std::shared_ptr<NavMesh> mesh = NavMesh::Load(bytes, error);
  std::shared_ptr<NavMesh> old;
  {
    std::lock_guard lock(mutex_);
    auto it = meshes_.find(key);
    if (it != meshes_.end()) old = std::move(it->second);
    if (mesh)
      meshes_[key] = mesh;
    else if (it != meshes_.end())
      meshes_.erase(it);
  }
  if (!mesh) Log::Warning("nav", "navigation mesh \"{}\" refused: {}", key, error);
  return mesh != nullptr;  // `old` goes here, outside the lock
}

bool NavMeshRegistry::Destroy(const std::string& key) {
  // Declared before the lock, so it is destroyed after the unlock; Clear relies on the same order.
  std::shared_ptr<NavMesh> old;
  std::lock_guard lock(mutex_);
  auto it = meshes_.find(key);
  if (it == meshes_.end()) return false;
  old = std::move(it->second);
  meshes_.erase(it);
  return true;
}

bool NavMeshRegistry::IsLoaded(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return meshes_.count(key) != 0;
}

std::shared_ptr<NavMesh> NavMeshRegistry::Find(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = meshes_.find(key);
  // The pointer is copied under the lock, which makes the caller a co-owner.
  return it == meshes_.end() ? nullptr : it->second;
}

int NavMeshRegistry::count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(meshes_.size());
}

void NavMeshRegistry::Clear() {
  std::unordered_map<std::string, std::shared_ptr<NavMesh>> old;
  std::lock_guard lock(mutex_);
  old.swap(meshes_);
}

}  // namespace engine
