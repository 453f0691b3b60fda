#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "services/WorldFace.h"
#include "world/capsule/CapsuleEnums.h"
#include "world/capsule/MapDataAttention.h"
#include "world/capsule/PortalData.h"

class MirelCapsule;
class MirelCapsuleIdentifier;

// One capsule of the capsule table: what the map data says of it and, once
// loaded, its instance. Readers get a copy and write changes back by id.
struct CapsuleData {
  enum class CapsuleLoadState : int { RESERVE_LOAD = 0, LOADING = 1, WAIT_NAVMESH_LOAD = 2, LOADED = 3, RESERVE_RELOAD = 4 };

  std::string suid;
  std::string cuid;
  std::string title;
  std::string tagId;
  CapsuleType capsuleType = CapsuleType::FIELD;
  CapsuleExType capsuleExType = CapsuleExType::NORMAL;
  std::int32_t capsuleDamageMeter = 0;
  CapsuleEffect capsuleEffect = CapsuleEffect::NONE;
  std::string name;
  engine::Vector3 pos;
  engine::Quaternion rot;
  std::int32_t degree = 0;
  float radius = 0;
  std::int32_t cameraPreset = 0;
  PKType pkType = PKType::Peace;
  std::string mainBGM;
  std::string mainSE;
  std::string arriveFloorCutsceneName;
  engine::Vector3 worldPos;
  std::string capsuleNameWithDegree;
  engine::Ref<MirelCapsuleIdentifier> capsuleIdent;
  engine::Ref<MirelCapsule> mirelCapsule;
  CapsuleLoadState loadState = CapsuleLoadState::RESERVE_LOAD;
  std::int32_t capsuleDistanceMode = 0;
  std::int32_t maxUserPrivateStore = 0;
  bool changeChannelPrivateShop = false;
  bool changeDimensionChannel = false;
  bool isReserveUnload = false;
  std::vector<PortalData> portals;
  std::vector<MapDataAttention> attentions;
  std::int32_t minimap_ui = 0;
  std::int32_t cuid_hash = 0;

  bool IS_VALID() const { return !cuid.empty(); }
  // The texts empty, everything else zero.
  void Init() { *this = CapsuleData{}; }
};
