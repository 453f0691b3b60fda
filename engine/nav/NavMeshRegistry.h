#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/nav/NavMesh.h"

namespace engine {

// The loaded navigation meshes by key, behind a lock: a mesh may be loaded
// on a worker thread while other threads query other keys. A load builds
// the new mesh outside the lock and swaps it in; a query holds its mesh
// alive, so a mesh replaced or dropped meanwhile goes when the query ends.
class NavMeshRegistry {
 public:
  // The process's meshes, the store behind the path functions
  // (DetourNavMeshDll.h).
  static NavMeshRegistry& Shared();

  // Replaces the mesh under `key` by the one of `bytes`. A refused load
  // (logged) leaves no mesh under the key.
  bool Load(const std::string& key, std::span<const std::uint8_t> bytes);
  // False when no mesh was loaded under the key.
  bool Destroy(const std::string& key);
  bool IsLoaded(const std::string& key) const;
  std::shared_ptr<NavMesh> Find(const std::string& key) const;
  int count() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<NavMesh>> meshes_;
};

}  // namespace engine
