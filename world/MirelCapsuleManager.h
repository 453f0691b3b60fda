#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "util/Singleton.h"

// The capsules (map cells) of the field: which are listed, which are loaded
// and which the current entry must have. This build carries no map content,
// so a capsule asked for is loaded at once at the origin; what the field
// entry reads of the manager (loaded state, the must-have set, coordinate
// conversion) behaves as with streamed capsules. Persistent single instance.
class MirelCapsuleManager : public Singleton<MirelCapsuleManager> {
 public:
  using LoadResult = std::function<void(bool success, const std::string& param)>;

  void SetMustHasCapsules(const std::vector<std::string>& ids);
  bool IsLoadedMustHasCapsules() const;
  bool IsLoadedCapsule(const std::string& id) const { return loaded_.count(id) > 0; }
  // 1 loaded, 0 listed but not loaded, -1 not listed.
  int IsLoadedCapsuleState(const std::string& id) const;
  // The ids of `ids` not yet in the capsule table.
  std::vector<std::string> GetRequestCapsules(const std::vector<std::string>& ids) const;
  bool HasCapsuleInTable(const std::string& id) const { return table_.count(id) > 0; }

  // Loads a capsule (and lists it); `onResult` gets the success flag and
  // `param` back, as the load answer carries it.
  void GoToCapsule(const std::string& id, const std::string& param, const LoadResult& onResult);
  // Releases every capsule.
  void UnloadAll();

  // A capsule-relative server position to world space and back; the zero
  // vector (server to client) or the input (client to server) when the
  // capsule is not loaded.
  engine::Vector3 ServerToClientCoord(const engine::Vector3& src, const std::string& capsuleId) const;
  engine::Vector3 ClientToServerCoord(const engine::Vector3& src, const std::string& capsuleId) const;

  const std::vector<std::string>& mustHasCapsules() const { return mustHas_; }

 private:
  std::set<std::string> table_;
  std::set<std::string> loaded_;
  std::vector<std::string> mustHas_;
};
