#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "util/MirelQuadTree.h"
#include "util/Singleton.h"
#include "world/portal/SavedStreamObjectEntryData.h"
#include "world/portal/StreamObjectLoadParamNode.h"

namespace engine {
class SceneObject;
}

// Loads the stream objects of the local player's capsule when the player
// comes near: every quarter second the registered entries within 16 units
// of the player (capsule-local x and z, in a quad tree of 8 by 8 leaves
// over -128..128) are instantiated once; they stay until their capsule is
// unregistered. Single instance, made when the play scene starts and kept
// for the run. Main thread only.
class MirelStreamDeferredLoadManager : public Singleton<MirelStreamDeferredLoadManager> {
 public:
  static constexpr float LEAP_NODE_SIZE = 16.0f;
  static constexpr float kSearchRadius = 16.0f;
  static constexpr float kTreeHalfSize = 128.0f;

  MirelStreamDeferredLoadManager();

  void AddNode(const SavedStreamObjectEntryData& entry);
  void RemoveNode(const SavedStreamObjectEntryData& entry);
  // The play scene's frame, with the frame time.
  void ManualUpdate(float deltaTime);

  bool isInitialized() const { return _isInitialized; }
  const std::vector<StreamObjectLoadParamNode*>& addedNodes() const { return _addedNodes; }
  const std::vector<StreamObjectLoadParamNode*>& activeNodes() const { return _activeNodes; }
  std::size_t pooledNodes() const { return _nodePool.size(); }

 private:
  void Awake() override;
  void OnDestroy() override;
  void BuildTree();
  void TryLoad(StreamObjectLoadParamNode* node);
  void OnLoaded(std::int32_t guid, engine::SceneObject* instance);
  StreamObjectLoadParamNode* RentNode();
  void ReturnNode(StreamObjectLoadParamNode* node);
  // The local player's capsule transform, when the player stands in a
  // validated, loaded capsule.
  bool FindPlayerCapsule(engine::Vector3& playerPos, engine::Vector3& capsulePos, engine::Quaternion& capsuleRot) const;

  std::vector<std::unique_ptr<StreamObjectLoadParamNode>> _storage;  // owns every node
  std::vector<StreamObjectLoadParamNode*> _nodePool;
  float _updateInterval = 0.25f;
  float _elapsedTime = 0.0f;
  MirelQuadTree<StreamObjectLoadParamNode*> _grassRootNode;
  std::vector<StreamObjectLoadParamNode*> _addedNodes;
  std::vector<StreamObjectLoadParamNode*> _activeNodes;
  std::int64_t _loadStageNumber = 0;
  engine::Vector3 _fixedCapsulePostion;
  engine::Quaternion _fixedCapsuleRotation = engine::Quaternion::Identity();
  bool _isInitialized = false;
};
