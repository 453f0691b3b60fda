/*
 * Runs a live capsule: it creates and replaces its portals, shows or hides its decoration, and
 * decides whether a position lies inside it. Portals made from records are held in two lists
 * filled together, the objects for destroying them and the identifiers for lookups. Summoned
 * portals have a list of their own, which RefreshPortal leaves alone. Other objects are held
 * through Refs and tested for null at each use, since they can be destroyed before the capsule.
 */
#include "world/capsule/MirelCapsule.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "util/MirelUtil.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/nav/MirelNavMesh.h"
#include "world/portal/MirelPortalIdentifier.h"

namespace {
// A ray from this far above a position finds the ground under it.
constexpr float kGroundRayLift = 0.2f;
}  // namespace

// The decoration is optional. Without the child, EnableCapsuleDeco reports false and
// SetEnableCapsuleDeco does nothing.
void MirelCapsule::Awake() {
  curTransform = transform();
  _InstanceID = sceneObject()->GetInstanceID();
  CapsuleDeco = transform()->Find("capsule_deco");
}

void MirelCapsule::Start() { SetEnableCapsuleDeco(MirelCapsuleManager::ShowsDecoration()); }

// Listeners are called first, while the identifier, the navigation mesh and the portal lists can
// still be read through the capsule; only then are the references dropped.
void MirelCapsule::OnDestroy() {
  OnDestroyEvent.Invoke(this);
  OnDestroyEvent.Clear();
  gameNavMesh = nullptr;
  gameCapsuleIdent = nullptr;
  respawns.clear();
  blends.clear();
  portals.clear();
  portalIdents.clear();
  _summonedPortalList.clear();
}

// Looked up on first use and kept. While the component is missing the result is null and each call
// searches again, so callers have to test it.
MirelCapsuleIdentifier* MirelCapsule::CapsuleIdentifier() {
  if (!gameCapsuleIdent) gameCapsuleIdent = sceneObject()->GetComponent<MirelCapsuleIdentifier>();
  return gameCapsuleIdent.Get();
}

std::string MirelCapsule::UniqueID() {
  const MirelCapsuleIdentifier* ident = CapsuleIdentifier();
  return ident ? ident->uid : std::string();
}

// Gives the zero vector before Awake has stored the transform.
engine::Vector3 MirelCapsule::Position() const {
  const engine::Transform* t = curTransform.Get();
  return t ? t->position() : engine::Vector3();
}

void MirelCapsule::SetNavMesh(MirelNavMesh* navMesh) { gameNavMesh = navMesh; }

// Leaves out portals that have been destroyed, so the result can be shorter than portalIdents.
std::vector<MirelPortalIdentifier*> MirelCapsule::Portals() const {
  std::vector<MirelPortalIdentifier*> out;
  for (const engine::Ref<MirelPortalIdentifier>& p : portalIdents) {
    if (MirelPortalIdentifier* portal = p.Get()) out.push_back(portal);
  }
  return out;
}

bool MirelCapsule::EnableCapsuleDeco() const {
  const engine::Transform* deco = CapsuleDeco.Get();
  return deco != nullptr && deco->sceneObject()->activeSelf();
}

// The state is compared first so that SetActive runs only on a real change.
void MirelCapsule::SetEnableCapsuleDeco(bool enable) {
  engine::Transform* deco = CapsuleDeco.Get();
  if (deco != nullptr && deco->sceneObject()->activeSelf() != enable) deco->sceneObject()->SetActive(enable);
}

// Tests from cheap to costly: the main sphere can only rule a position out, the detail spheres
// settle the answer if the list exists, and the ray is the last resort. A capsule with only a main
// sphere therefore answers false when bRaycast is false, even for a position inside that sphere.
bool MirelCapsule::CheckInCapsule(const engine::Vector3& position, bool bRaycast) {
  MirelCapsuleIdentifier* ident = CapsuleIdentifier();
  if (ident == nullptr) return false;
  const engine::Transform& frame = *transform();
  if (ident->mainSphere && !ident->mainSphere->InCheckTransform(position, frame)) return false;
  if (ident->detailSphere) {
    for (const Sphere& s : *ident->detailSphere) {
      if (s.InCheckTransform(position, frame)) return true;
    }
    // An existing list is final, even an empty one: the ground is not asked.
    return false;
  }
  if (!bRaycast) return false;
  engine::Vector3 hitPos;
  engine::Collider* hit = nullptr;
  // The ray starts a little above the position, so that feet exactly on the ground, or slightly
  // sunk into it, still hit it. A position at height 5 casts down from 5.2.
  if (!MirelUtil::RaycastNonAlloc(position + engine::Vector3(0, kGroundRayLift, 0), engine::Vector3(0, -1, 0),
                                  std::string_view("WalkableGround"), hitPos, hit) ||
      hit == nullptr) {
    return false;
  }
  MirelCapsule* owner = hit->GetComponentInParent<MirelCapsule>(true);
  if (owner == nullptr) return false;
  const MirelCapsuleIdentifier* other = owner->CapsuleIdentifier();
  // Capsules are compared by uid, not by pointer, so ground of another instance with the same uid
  // counts as inside.
  return other != nullptr && other->uid == ident->uid;
}

// The zero vector also stands for "no such portal", so a caller that must tell the two apart
// should ask GetPortalIdent.
engine::Vector3 MirelCapsule::GetPortalPoint(PortalIndex idx) const {
  const MirelPortalIdentifier* portal = GetPortalIdent(idx);
  return portal ? portal->Position() : engine::Vector3();
}

// NONE_0 matches nothing, even if a portal carries it. If two portals share an index, the one
// added first is returned.
MirelPortalIdentifier* MirelCapsule::GetPortalIdent(PortalIndex idx) const {
  if (idx == NONE_0) return nullptr;
  for (const engine::Ref<MirelPortalIdentifier>& p : portalIdents) {
    if (MirelPortalIdentifier* portal = p.Get(); portal != nullptr && portal->portalIndex == idx) return portal;
  }
  return nullptr;
}

MirelPortalIdentifier* MirelCapsule::GetPortalIdent(PortalType type) const {
  if (type == PortalType::NONE) return nullptr;
  for (const engine::Ref<MirelPortalIdentifier>& p : portalIdents) {
    if (MirelPortalIdentifier* portal = p.Get(); portal != nullptr && portal->portalType == type) return portal;
  }
  return nullptr;
}

// The position is local to the capsule. The new instance enters the lists only after every step
// that can fail, so a null result leaves them unchanged.
engine::SceneObject* MirelCapsule::AddPortal(const engine::Vector3& pos, const std::string& from_cuid, int from_idx,
                                             const std::string& dest_cuid, int dest_idx, int portalType,
                                             const std::string& portalTemplate, int portalForm) {
  const engine::Template* source = nullptr;
  if (!portalTemplate.empty()) {
    // The name "gate" loads "Templates/gate.template". If the name is empty or nothing loads, the
    // template of the portal's type is used.
    source = MirelAddressables::LoadAsset<engine::Template>("Templates/" + portalTemplate + ".template");
  }
  if (source == nullptr) source = MirelPortalIdentifier::FindSourceByType(static_cast<PortalType>(portalType));
  if (source == nullptr) return nullptr;
  engine::SceneObject* clone = source->Instantiate(transform());
  if (clone == nullptr) return nullptr;
  MirelPortalIdentifier* ident = clone->GetComponent<MirelPortalIdentifier>();
  if (ident == nullptr) {
    engine::Object::Destroy(clone);
    return nullptr;
  }
  clone->transform()->SetLocalPosition(pos);
  ident->capsuleUid = from_cuid;
  ident->portalIndex = static_cast<PortalIndex>(from_idx);
  ident->destCapsuleUid = dest_cuid;
  ident->destPortalIndex = static_cast<PortalIndex>(dest_idx);
  ident->portalType = static_cast<PortalType>(portalType);
  ident->portalForm = static_cast<PortalForm>(portalForm);
  // An invisible portal is only inactive: it still enters both lists, so lookups by index or type
  // find it.
  clone->SetActive(ident->portalForm != PortalForm::invisible);
  portals.emplace_back(clone);
  portalIdents.emplace_back(ident);
  return clone;
}

void MirelCapsule::RefreshPortal(const std::vector<PortalData>& datas) {
  if (datas.empty()) return;
  // Both lists are emptied before the new portals are added; otherwise lookups could return an old
  // portal with the same index. A record for which AddPortal finds no template is skipped and the
  // others still appear.
  portalIdents.clear();
  for (const engine::Ref<engine::SceneObject>& p : portals) {
    if (engine::SceneObject* portal = p.Get()) engine::Object::Destroy(portal);
  }
  portals.clear();
  for (const PortalData& d : datas) {
    AddPortal(d.localPos, d.from_cuid, d.from_idx, d.dest_cuid, d.dest_idx, d.portalType, d.portalTemplate,
              d.portalForm);
  }
}

void MirelCapsule::AddSummonedPortal(const engine::Vector3& pos, PortalIndex portalIndex,
                                     SummonedPortalType summonedPortalType) {
  for (const engine::Ref<MirelPortalIdentifier>& p : _summonedPortalList) {
    const MirelPortalIdentifier* portal = p.Get();
    if (portal != nullptr && portal->portalType == PortalType::SUMMONED && portal->portalIndex == portalIndex) {
      // Makes room for the new portal, so an index has one summoned portal at a time.
      // RemoveSummonedPortal erases from the list this loop walks, so the loop must end right
      // after it.
      RemoveSummonedPortal(portalIndex);
      break;
    }
  }
  const engine::Template* source = MirelPortalIdentifier::FindSourceByType(summonedPortalType);
  if (source == nullptr) return;
  engine::SceneObject* clone = source->Instantiate(nullptr);
  MirelPortalIdentifier* ident = clone ? clone->GetComponent<MirelPortalIdentifier>() : nullptr;
  if (ident == nullptr) {
    if (clone != nullptr) engine::Object::Destroy(clone);
    return;
  }
  ident->portalType = PortalType::SUMMONED;
  ident->summonedPortalType = summonedPortalType;
  ident->portalIndex = portalIndex;
  clone->transform()->SetParent(transform(), true);
  // The position is in world space here, unlike in AddPortal, and is set after the parent so that
  // it is the final placement.
  clone->transform()->SetPosition(pos);
  _summonedPortalList.emplace_back(ident);
}

// Removes the first live portal with the index and does nothing if there is none. The return
// directly after erase is needed because the iterator is no longer valid.
void MirelCapsule::RemoveSummonedPortal(PortalIndex portalIndex) {
  for (auto it = _summonedPortalList.begin(); it != _summonedPortalList.end(); ++it) {
    MirelPortalIdentifier* portal = it->Get();
    if (portal == nullptr || portal->portalIndex != portalIndex) continue;
    engine::Object::Destroy(portal->sceneObject());
    _summonedPortalList.erase(it);
    return;
  }
}

void MirelCapsule::EnableBlendObjects() {
  for (const engine::Ref<engine::Behaviour>& b : blends) {
    if (engine::Behaviour* blend = b.Get()) blend->SetEnabled(true);
  }
}
