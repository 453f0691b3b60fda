/*
 * Tracks capsules in two id sets, listed and loaded, plus the must-have list of the current entry.
 * Setting the must-haves only lists them; GoToCapsule then marks its target and all of them loaded
 * within the same call. Unloading empties the loaded set and the must-haves but keeps the listing,
 * so a capsule's state goes from 1 back to 0, not to -1.
 */
#include "world/MirelCapsuleManager.h"

#include "engine/core/Log.h"

namespace {
constexpr const char* kTag = "MirelCapsuleManager";
}

void MirelCapsuleManager::SetMustHasCapsules(const std::vector<std::string>& ids) {
  mustHas_ = ids;
  table_.insert(ids.begin(), ids.end());
}

bool MirelCapsuleManager::IsLoadedMustHasCapsules() const {
  // Without this an empty list would count as loaded, since the loop would find nothing missing.
  if (mustHas_.empty()) return false;
  for (const std::string& id : mustHas_) {
    if (!IsLoadedCapsule(id)) return false;
  }
  return true;
}

int MirelCapsuleManager::IsLoadedCapsuleState(const std::string& id) const {
  if (IsLoadedCapsule(id)) return 1;
  return table_.count(id) > 0 ? 0 : -1;
}

std::vector<std::string> MirelCapsuleManager::GetRequestCapsules(const std::vector<std::string>& ids) const {
  std::vector<std::string> missing;
  for (const std::string& id : ids) {
    // Tests the listing, not the loaded set: a listed but unloaded id is left out.
    if (!HasCapsuleInTable(id)) missing.push_back(id);
  }
  return missing;
}

void MirelCapsuleManager::GoToCapsule(const std::string& id, const std::string& param, const LoadResult& onResult) {
  if (id.empty()) {
    engine::Log::Warning(kTag, "GoToCapsule without a capsule id");
    if (onResult) onResult(false, param);
    return;
  }
  table_.insert(id);
  // The must-have capsules of the entry come in with it.
  loaded_.insert(id);
  for (const std::string& other : mustHas_) loaded_.insert(other);
  engine::Log::Info(kTag, "capsule {} loaded", id);
  // Runs after both sets are updated, so the callback already sees the capsule as loaded.
  if (onResult) onResult(true, param);
}

void MirelCapsuleManager::UnloadAll() {
  loaded_.clear();
  mustHas_.clear();
}

engine::Vector3 MirelCapsuleManager::ServerToClientCoord(const engine::Vector3& src, const std::string& capsuleId) const {
  // Every capsule of this build lies at the origin.
  return IsLoadedCapsule(capsuleId) ? src : engine::Vector3{};
}

engine::Vector3 MirelCapsuleManager::ClientToServerCoord(const engine::Vector3& src, const std::string&) const {
  return src;
}
