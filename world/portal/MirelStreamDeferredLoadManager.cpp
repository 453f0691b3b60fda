/*
 * Turns registered entries into pooled nodes and instantiates each one once the player comes near.
 * A node sits in _addedNodes from AddNode to RemoveNode, and the tree gives ManualUpdate the nodes
 * close to the player. TryLoad sends a request under a fresh guid, and OnLoaded uses that guid to
 * find the node again and place the instance with the capsule pose stored by the latest search.
 * RemoveNode undoes whatever stage the entry has reached before the node is pooled for reuse.
 */
#include "world/portal/MirelStreamDeferredLoadManager.h"

#include <algorithm>
#include <any>
#include <optional>
#include <string>

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/ActorsFace.h"
#include "services/SettingsFace.h"
#include "util/MirelUtil.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleCullingGroupManager.h"
#include "world/capsule/MirelCapsuleManager.h"

namespace {

// LOW or below; without settings nothing lowers the quality.
bool IsLowGraphics() {
  const std::optional<int> level = SettingsFace::Get().GraphicsLevel();
  return level && *level <= 1;
}

}  // namespace

MirelStreamDeferredLoadManager::MirelStreamDeferredLoadManager() {
  // These sizes only set room aside; the vectors still grow past them.
  _nodePool.reserve(512);
  _addedNodes.reserve(500);
  _activeNodes.reserve(100);
}

// The tree is built as the manager is made, so that entries registered
// before its first frame are stored and load like the others.
void MirelStreamDeferredLoadManager::Awake() { BuildTree(); }

void MirelStreamDeferredLoadManager::BuildTree() {
  if (_isInitialized) return;
  // The square covers -128 to 128 on both axes. An entry that falls outside, like the test's rock
  // at x 128, stays in _addedNodes but is never found by a search.
  _grassRootNode = MirelQuadTree<StreamObjectLoadParamNode*>::BuildQuadTree(
      engine::Vector2(-kTreeHalfSize, -kTreeHalfSize), engine::Vector2(kTreeHalfSize, kTreeHalfSize), LEAP_NODE_SIZE);
  for (StreamObjectLoadParamNode* node : _addedNodes) {
    if (!node->isTryLoad) MirelQuadTree<StreamObjectLoadParamNode*>::PushObject(_grassRootNode, node, node->position);
  }
  _isInitialized = true;
}

StreamObjectLoadParamNode* MirelStreamDeferredLoadManager::RentNode() {
  if (!_nodePool.empty()) {
    StreamObjectLoadParamNode* node = _nodePool.back();
    _nodePool.pop_back();
    return node;
  }
  // Nodes are allocated one by one, so the raw pointers in the lists and the tree stay valid when
  // _storage grows.
  _storage.push_back(std::make_unique<StreamObjectLoadParamNode>());
  return _storage.back().get();
}

// The caller must first take the node out of _addedNodes, _activeNodes and the tree, because
// RentNode may hand it to another entry at once.
void MirelStreamDeferredLoadManager::ReturnNode(StreamObjectLoadParamNode* node) {
  node->Reset();
  _nodePool.push_back(node);
}

void MirelStreamDeferredLoadManager::AddNode(const SavedStreamObjectEntryData& entry) {
  // The level is read only at registration, so a later change of the setting counts from the next
  // one. A skipped entry has no node, and RemoveNode then returns without effect.
  if (HasOption(entry.option, StreamObjectEntryOption::HIGH_SPEC) && IsLowGraphics()) return;
  StreamObjectLoadParamNode* node = RentNode();
  // The entry's address is its identity in RemoveNode, so the entry must not move or be freed
  // while it is registered.
  node->originEntryData = &entry;
  node->templatePathName = entry.templatePathName;
  node->position = entry.position;
  node->rotation = entry.rotation;
  node->scale = entry.scale;
  node->isCulling = entry.isCulling;
  node->entryType = entry.option;
  node->isTryLoad = false;
  _addedNodes.push_back(node);
  // Before the tree exists the node waits in _addedNodes, where BuildTree picks it up.
  if (_isInitialized) MirelQuadTree<StreamObjectLoadParamNode*>::PushObject(_grassRootNode, node, node->position);
}

void MirelStreamDeferredLoadManager::RemoveNode(const SavedStreamObjectEntryData& entry) {
  const auto it = std::find_if(_addedNodes.begin(), _addedNodes.end(),
                               [&](const StreamObjectLoadParamNode* n) { return n->originEntryData == &entry; });
  if (it == _addedNodes.end()) return;
  StreamObjectLoadParamNode* node = *it;
  _addedNodes.erase(it);
  std::erase(_activeNodes, node);
  // A loaded instance is released here, a request without an instance is withdrawn by guid below,
  // and a node never requested needs neither.
  if (engine::SceneObject* instance = node->loadedObject.Get()) {
    // The culling group goes with the play scene; the entry goes all the same.
    if (node->isCulling && MirelCapsuleCullingGroupManager::IsCheckInstance()) {
      MirelCapsuleCullingGroupManager::Instance()->Remove(instance);
    }
    MirelAddressables::ReleaseInstance(instance);
  } else if (node->isTryLoad && node->guid != 0) {
    MirelAddressables::OnDestroySceneObject(node->guid);
  }
  // The tree must drop its pointer before the node is pooled, or a search could return the node on
  // behalf of a different entry.
  if (_isInitialized) MirelQuadTree<StreamObjectLoadParamNode*>::RemoveObject(_grassRootNode, node);
  ReturnNode(node);
}

// The three outputs are written only after every check has passed, so a false return leaves them
// untouched.
bool MirelStreamDeferredLoadManager::FindPlayerCapsule(engine::Vector3& playerPos, engine::Vector3& capsulePos,
                                                       engine::Quaternion& capsuleRot) const {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || !actors.IsControlActorValidationCapsule()) return false;
  const std::int64_t id = actors.ControlActorId();
  const std::optional<MirelActorInfo> info = actors.GetActor(id);
  if (!info) return false;
  const std::string& cuid = info->inCapsule.empty() ? info->curCUID : info->inCapsule;
  MirelCapsuleManager* capsules = MirelCapsuleManager::Instance();
  MirelCapsule* capsule = capsules ? capsules->FindLoadedCapsule(cuid) : nullptr;
  if (capsule == nullptr) return false;
  playerPos = actors.Position(id);
  capsulePos = capsule->transform()->position();
  capsuleRot = capsule->transform()->rotation();
  return true;
}

void MirelStreamDeferredLoadManager::ManualUpdate(float deltaTime) {
  if (!_isInitialized || _addedNodes.empty()) return;
  _elapsedTime += deltaTime;
  if (_elapsedTime < _updateInterval) return;
  // The time restarts from zero and the excess is dropped: steps of 0.2 and 0.25 reach 0.45,
  // search once and carry nothing over. The restart comes before the player lookup, so a failed
  // lookup also waits a full interval.
  _elapsedTime = 0.0f;
  engine::Vector3 playerPos, capsulePos;
  engine::Quaternion capsuleRot;
  if (!FindPlayerCapsule(playerPos, capsulePos, capsuleRot)) return;
  _fixedCapsulePostion = capsulePos;
  _fixedCapsuleRotation = capsuleRot;
  const engine::Vector3 query = playerPos - capsulePos;
  _activeNodes.clear();
  MirelQuadTree<StreamObjectLoadParamNode*>::GetActiveAndRemoveNodes(query, kSearchRadius, _grassRootNode, _activeNodes);
  for (StreamObjectLoadParamNode* node : _activeNodes) {
    if (node->isTryLoad) continue;
    // Set before the request goes out, so that later searches skip this node while it loads and
    // after it has loaded.
    node->isTryLoad = true;
    TryLoad(node);
  }
}

void MirelStreamDeferredLoadManager::TryLoad(StreamObjectLoadParamNode* node) {
  node->guid = MirelUtil::GetUniqueGuidInt();
  engine::Ref<MirelStreamDeferredLoadManager> self(this);
  // The callback carries the guid, not the node pointer, because the node may be pooled or serving
  // another entry by the time the load ends. If the manager itself is gone, the callback releases
  // the instance, as nobody else would hold it.
  MirelAddressables::InstantiateAsync(
      node->guid, node->templatePathName, std::any(node->guid),
      [self](const std::any& returned, engine::SceneObject* instance) {
        // The cast must name the exact type stored at the request, or std::any_cast throws
        // std::bad_any_cast.
        const std::int32_t guid = std::any_cast<std::int32_t>(returned);
        if (MirelStreamDeferredLoadManager* manager = self.Get()) {
          manager->OnLoaded(guid, instance);
        } else if (instance != nullptr) {
          MirelAddressables::ReleaseInstance(instance);
        }
      });
}

void MirelStreamDeferredLoadManager::OnLoaded(std::int32_t guid, engine::SceneObject* instance) {
  if (instance == nullptr) return;  // stays requested until registered again
  const auto it = std::find_if(_addedNodes.begin(), _addedNodes.end(),
                               [&](const StreamObjectLoadParamNode* n) { return n->guid == guid; });
  // No match means the entry was removed during the load; a node that already has its object needs
  // no second one. Either way the instance is surplus.
  if (it == _addedNodes.end() || (*it)->loadedObject) {
    MirelAddressables::ReleaseInstance(instance);
    return;
  }
  StreamObjectLoadParamNode* node = *it;
  node->loadedObject = instance;
  engine::Transform* t = instance->transform();
  t->SetLocalScale(node->scale);
  // The entry's position is turned by the capsule and then shifted: with an unturned capsule at
  // (40, 0, 0), an entry at (10, 0, 10) lands at (50, 0, 10).
  t->SetPosition(_fixedCapsuleRotation * node->position + _fixedCapsulePostion);
  t->SetRotation(engine::Quaternion::Euler(node->rotation));
  if (node->isCulling) {
    if (MirelCapsuleCullingGroupManager* culling = MirelCapsuleCullingGroupManager::Instance()) {
      culling->Add(MirelCapsuleCullingGroupItem{instance, nullptr, false});
    }
  }
}

void MirelStreamDeferredLoadManager::OnDestroy() {
  for (StreamObjectLoadParamNode* node : _addedNodes) {
    // Only nodes requested but still without an instance have a load to withdraw, and the list
    // must still be filled to reach their guids.
    if (node->isTryLoad && !node->loadedObject && node->guid != 0) MirelAddressables::OnDestroySceneObject(node->guid);
  }
  _addedNodes.clear();
  _activeNodes.clear();
  Singleton<MirelStreamDeferredLoadManager>::OnDestroy();
}
