#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

// What the shared utilities use of the map streaming (MirelCapsuleManager and
// the enter context's current capsule id). The world subsystem installs an
// implementation backed by Singleton<MirelCapsuleManager>::Instance(); while
// none is installed there is no capsule manager.
class MirelCapsuleService {
 public:
  virtual ~MirelCapsuleService() = default;
  // The manager exists (Instance() finds or makes it, and gives none while
  // the app restarts or closes or after the manager was destroyed).
  virtual bool HasManager() = 0;
  // World position of a capsule-relative one; zero for a capsule not loaded.
  virtual engine::Vector3 ServerToClientCoord(const engine::Vector3& src, std::string_view capsule_id) = 0;
  // Capsule-relative position of a world one; src for a capsule not loaded.
  virtual engine::Vector3 ClientToServerCoord(const engine::Vector3& src, std::string_view capsule_id) = 0;
  // The navigation-mesh height under a position in a capsule, when the
  // capsule and its mesh exist (MirelNavMesh.GetPolyHeight).
  virtual std::optional<float> NavMeshHeight(std::string_view capsule_id, const engine::Vector3& position) {
    (void)capsule_id;
    (void)position;
    return std::nullopt;
  }
  // MirelEnterPacketContext.currentLoadCapsuleGUID: the capsule being played.
  virtual std::string CurrentLoadCapsuleGUID() = 0;

  static void Install(MirelCapsuleService* service) { installed_ = service; }
  static MirelCapsuleService* Get() { return installed_; }

 private:
  static inline MirelCapsuleService* installed_ = nullptr;
};
