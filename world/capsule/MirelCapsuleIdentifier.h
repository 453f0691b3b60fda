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
#include "world/capsule/CapsuleCutSceneInfo.h"
#include "world/capsule/CapsuleEnums.h"
#include "world/capsule/QXEventInfo.h"
#include "world/capsule/Sphere.h"
#include "world/capsule/WaveGroupInfo.h"

namespace engine {
class Collider;
class Material;
class SceneObject;
}  // namespace engine

// The data of a capsule on its root object: ids, kinds, rules and sounds
// (the loading routine copies them from the capsule record), and what the
// template brings: the bounding spheres, the navigation-mesh display object
// and the colliders that walkable-ground casts ignore, the shared materials
// whose shader follows the graphics level, and the designers' values (sky
// box, user limits, access rules, structure, field boss texts, groups,
// sight, cut scenes, monster waves and events).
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

  std::string skyboxid;
  std::int32_t skybox_daynight = 0;
  std::int32_t skybox_weatherType = 0;
  float skybox_weatherVolume = 0.0f;
  std::string sceneName;
  std::string suid;
  std::string uid;
  std::string title;
  std::string tagId;
  std::int32_t degree = 0;
  std::int32_t maxUsers = 6;
  bool maxUserPartyLimit = false;
  std::int32_t changeMaxUsers = 0;
  bool changeMaxUserPartyLimit = false;
  std::int32_t capsuleDistanceMode = 0;
  CapsuleType capsuleType = CapsuleType::FIELD;
  CapsuleExType capsuleExType = CapsuleExType::NORMAL;
  std::int32_t capsuleDamageMeter = 0;
  bool startCapsule = false;
  std::string restartTagId;
  std::int32_t navigation_hint = 0;
  std::string structure;
  std::string structure_name;
  std::int32_t structure_level = 0;
  std::int32_t structure_actor_key = 0;
  bool onlyParty = false;
  bool onlyGuild = false;
  bool onlyCountry = false;
  bool onlyDimension = false;
  bool onlyContinent = false;
  bool onlyLanguage = false;
  bool onlyOne = false;
  bool onlyAlliance = false;
  bool onlyBattlegroup = false;
  bool noShowWorldmap = false;
  std::int32_t fieldboss_actor = 0;
  AlramBroadCasting alram_broadcasting = AlramBroadCasting::NONE;
  std::string spawn_stringkey;
  std::string movepopup_stringkey;
  std::string kill_stringkey;
  std::string drop_stringkey;
  RouteType routeType = RouteType::NORMAL;
  PKType pkType = PKType::Peace;
  std::string mainBGM;
  std::string mainSE;
  std::string arriveFloorCutsceneName;
  bool isHousingCapsule = false;
  std::int32_t cameraPreset = 0;
  CapsuleGroup capsuleGroup = CapsuleGroup::NONE;
  std::int32_t capsuleGroupNoRelay = 0;
  engine::Ref<engine::SceneObject> navMesh;
  std::int32_t capsuleActor = 0;
  std::int32_t capsuleActorLevel = 0;
  CapsuleEffect capsuleEffect = CapsuleEffect::NONE;
  std::int32_t rushOrder = 0;
  std::int32_t maxUserPrivateStore = 0;
  bool changeChannelPrivateStore = false;
  bool changeDimensionChannel = false;
  ContentStageKey contentStageKey = ContentStageKey::NONE;
  std::int32_t contentsStatKey = 0;
  bool use_sight = false;
  std::int32_t sight = 0;
  bool use_sight_group = false;
  std::int32_t sight_group = 0;
  std::int32_t minimap_ui = 0;
  std::int32_t forceSetTTowerKey = 0;
  std::int32_t forceSetFloor = 0;
  // The materials whose shader follows the graphics level and, at the same
  // positions, the hash of each one's shader family.
  std::vector<std::int32_t> capsuleChangeAbleShaderHashKey;
  std::vector<std::shared_ptr<engine::Material>> capsuleChangeAbleShaderMaterials;
  std::vector<CapsuleCutSceneInfo> cutScene;
  std::vector<WaveGroupInfo> waveGroup;
  std::vector<QXEventInfo> events;
  std::optional<Sphere> mainSphere;
  // None (no array) differs from an empty array in CheckInCapsule.
  std::optional<std::vector<Sphere>> detailSphere;
  std::int64_t CapsuleNavMeshAssetInstanceId = 0;
  std::vector<engine::Ref<engine::SceneObject>> walkableGroundObjects;
  std::vector<engine::Ref<engine::Collider>> cameraObstacles;

 private:
  void OnDestroy() override;
};
