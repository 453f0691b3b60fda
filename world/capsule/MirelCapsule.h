#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "world/capsule/CapsuleEnums.h"
#include "world/capsule/PortalData.h"
#include "world/portal/PortalType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class MirelCapsuleIdentifier;
class MirelNavMesh;
class MirelPortalIdentifier;

// The live map piece on a capsule's root object: its portals (made from the
// capsule table's records), its navigation mesh, its decoration child
// "capsule_deco" and the test whether a position lies inside it.
class MirelCapsule : public engine::Behaviour {
 public:
  MirelCapsuleIdentifier* CapsuleIdentifier();
  std::string UniqueID();
  engine::Vector3 Position() const;
  int InstanceID() const { return _InstanceID; }
  MirelNavMesh* NavMesh() const { return gameNavMesh.Get(); }
  void SetNavMesh(MirelNavMesh* navMesh);
  std::vector<MirelPortalIdentifier*> Portals() const;
  const std::vector<engine::Ref<MirelPortalIdentifier>>& SummonedPortalList() const { return _summonedPortalList; }

  bool EnableCapsuleDeco() const;
  void SetEnableCapsuleDeco(bool enable);

  // Inside the main sphere and one detail sphere; without detail spheres,
  // with `bRaycast`, on this capsule's walkable ground below the position.
  bool CheckInCapsule(const engine::Vector3& position, bool bRaycast);
  engine::Vector3 GetPortalPoint(PortalIndex idx) const;
  MirelPortalIdentifier* GetPortalIdent(PortalIndex idx) const;
  MirelPortalIdentifier* GetPortalIdent(PortalType type) const;
  // A portal instance under the capsule, from its own template or the one
  // of its type; null (and nothing added) without a template.
  engine::SceneObject* AddPortal(const engine::Vector3& pos, const std::string& from_cuid, int from_idx,
                                 const std::string& dest_cuid, int dest_idx, int portalType,
                                 const std::string& portalTemplate, int portalForm);
  // Replaces every portal by those of the records; an empty list keeps them.
  void RefreshPortal(const std::vector<PortalData>& datas);
  void AddSummonedPortal(const engine::Vector3& pos, PortalIndex portalIndex, SummonedPortalType summonedPortalType);
  void RemoveSummonedPortal(PortalIndex portalIndex);

  // Switches the capsule's fading occluders on (they switch themselves off
  // while the local player is in another capsule).
  void EnableBlendObjects();
  // The respawn points, set with the template.
  std::vector<engine::Ref<engine::SceneObject>> respawns;
  // The fading occluders (MirelBlendObject), set with the template.
  std::vector<engine::Ref<engine::Behaviour>> blends;

  // Called once when the capsule is destroyed.
  engine::Event<MirelCapsule*> OnDestroyEvent;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  engine::Ref<MirelCapsuleIdentifier> gameCapsuleIdent;
  std::vector<engine::Ref<engine::SceneObject>> portals;
  std::vector<engine::Ref<MirelPortalIdentifier>> portalIdents;
  engine::Ref<MirelNavMesh> gameNavMesh;
  std::vector<engine::Ref<MirelPortalIdentifier>> _summonedPortalList;
  engine::Ref<engine::Transform> curTransform;
  int _InstanceID = 0;
  engine::Ref<engine::Transform> CapsuleDeco;
};
