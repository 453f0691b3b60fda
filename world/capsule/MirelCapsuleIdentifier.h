#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "services/WorldFace.h"
#include "world/capsule/CapsuleEnums.h"
#include "world/capsule/Sphere.h"

namespace engine {
class Collider;
class Material;
class SceneObject;
}  // namespace engine

// The data of a capsule on its root object: ids, kinds, rules and sounds
// (the loading routine copies them from the capsule record), and what the
// template brings: the bounding spheres, the navigation-mesh display object
// and the colliders that walkable-ground casts ignore, and the shared
// materials whose shader follows the graphics level.
class MirelCapsuleIdentifier : public engine::Behaviour {
 public:
  const std::string& UniqueID() const { return uid; }
  void SetUniqueID(std::string value) { uid = std::move(value); }
  const std::string& SUID() const { return suid; }
  void SetSUID(std::string value) { suid = std::move(value); }
  const std::string& Title() const { return title; }
  void SetTitle(std::string value) { title = std::move(value); }
  const std::string& TagId() const { return tagId; }
  void SetTagId(std::string value) { tagId = std::move(value); }
  int capsuleTypeInt() const { return static_cast<int>(capsuleType); }
  int capsuleExtTypeInt() const { return static_cast<int>(capsuleExType); }
  engine::Vector3 Position() const;

  // The navigation-mesh display object's active state (false without one).
  bool ShowNavMesh() const;
  void SetShowNavMesh(bool show);
  // The main sphere's radius, 50 without one.
  float GetMainBoundSize() const;
  // The capsule's music (ambience) event, or the current stage's when the
  // capsule has none and a stage is current.
  std::string GetBGMEvent() const;
  std::string GetSEEvent() const;

  std::string sceneName;
  std::string suid;
  std::string uid;
  std::string title;
  std::string tagId;
  std::int32_t degree = 0;
  std::int32_t maxUsers = 6;
  std::int32_t capsuleDistanceMode = 0;
  CapsuleType capsuleType = CapsuleType::FIELD;
  CapsuleExType capsuleExType = CapsuleExType::NORMAL;
  std::int32_t capsuleDamageMeter = 0;
  PKType pkType = PKType::Peace;
  std::string mainBGM;
  std::string mainSE;
  std::string arriveFloorCutsceneName;
  bool isHousingCapsule = false;
  std::int32_t cameraPreset = 0;
  engine::Ref<engine::SceneObject> navMesh;
  CapsuleEffect capsuleEffect = CapsuleEffect::NONE;
  std::int32_t minimap_ui = 0;
  std::optional<Sphere> mainSphere;
  // None (no array) differs from an empty array in CheckInCapsule.
  std::optional<std::vector<Sphere>> detailSphere;
  std::vector<engine::Ref<engine::SceneObject>> walkableGroundObjects;
  std::vector<engine::Ref<engine::Collider>> cameraObstacles;
  // The materials whose shader follows the graphics level and, at the same
  // positions, the hash of each one's shader family.
  std::vector<std::shared_ptr<engine::Material>> capsuleChangeAbleShaderMaterials;
  std::vector<std::int32_t> capsuleChangeAbleShaderHashKey;

 private:
  void OnDestroy() override;
};
