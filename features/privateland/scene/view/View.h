#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace Core::ObjectPool {
template <class T>
class PoolStorage;
}

namespace Data::PrivateLand {
class DataPlacementObject;
}

namespace PrivateLand {

class CapsuleView;
class ObjectView;
class ObjectViewAttachSide;
class ObjectViewUsingSpace;
class TilePanel;
class UsingTileGrid;

// The housing scene's one component, on "[Singleton]PrivateLand" (kept
// across scene loads): the edit camera rig (a look-at point with a yaw and
// a distance, each gliding towards its target every frame), the object
// being edited and the selected object, the colliders the housing camera
// treats as obstacles, the check whether an owned item may be placed, and
// the pools of the parts object views take and give back (tile panels,
// footprint grids, probes and using spaces; each made on first request
// under the view). Main thread only.
class View : public engine::Behaviour {
 public:
  template <class T>
  using Pool = Core::ObjectPool::PoolStorage<T>;

  View();
  ~View() override;

  static constexpr float kTileSize = 0.5f;
  static constexpr float kTileHalfSize = 0.25f;
  static constexpr float kMinCameraDistance = 4.0f;
  static constexpr float kMaxCameraDistance = 30.0f;

  using ColliderList = std::vector<engine::Ref<engine::BoxCollider>>;
  using ObstacleCallback = std::function<void(const ColliderList&)>;

  // Made on first request; none once the application quits.
  static View* instance();
  // The view when it exists; never makes one.
  static View* Existing();

  // The object view whose inside is being edited (the land or a house).
  static ObjectView* EditingObject();
  static void SetEditingObject(ObjectView* view);

  // A coin amount the game-machine screens keep here between them; the view
  // itself never reads it. Outlives the view, like the other shared state.
  static std::int64_t InsertGameMachineCoin();
  static void SetInsertGameMachineCoin(std::int64_t coin);

  // The capsule view of the capsule the player is in; none outside the land.
  CapsuleView* CurrentCapsule();
  // The view of the selected placement while edit mode is on; else none.
  ObjectView* CurrentSelectObject();

  engine::Transform* CameraViewingTransformForEditing();
  engine::Transform* CameraViewingTransformTargetForEditing();
  engine::Vector3 CameraTargetLookupPosition();
  void SetCameraTargetLookupPosition(const engine::Vector3& position);
  // Keeps the target rig's pitch and roll; the yaw of `euler` snaps to a
  // quarter turn.
  void SetCameraEulerAngles(const engine::Vector3& euler);
  static int GetCorrectionAngle(float angle);

  float CameraDistance() const { return cameraDistance_; }
  float CameraTargetDistance() const { return cameraTargetDistance_; }
  void SetCameraTargetDistance(float distance);
  void CameraMoveStop();
  void CameraMoveImmediate();
  // One glide step over `deltaTime` seconds (Update runs it each frame).
  void Glide(float deltaTime);

  // The tagged box colliders under `root` (not the root itself) join the
  // camera obstacles; removing takes them out again.
  void AddCameraObstacleColliders(engine::Transform* root);
  void RemoveCameraObstacleColliders(engine::Transform* root);
  void SetOnChangeCameraObstacleColliders(ObstacleCallback callback) { onObstacles_ = std::move(callback); }
  const ColliderList& CameraObstacleColliders() const { return obstacles_; }

  // Whether the owned item may be placed now (is_apply: its cost is already
  // among the current placements); each refusal but a missing item shows
  // one top message.
  static bool IsCanCreate(std::int64_t itemId, bool isApply);
  static void ShowGameMachinMessage(const Data::PrivateLand::DataPlacementObject* record);

  Pool<TilePanel>& TileLayoutPool();
  Pool<UsingTileGrid>& TileGridRendererPool();
  Pool<ObjectViewAttachSide>& ObjectViewAttachSidePool();
  Pool<ObjectViewUsingSpace>& ObjectViewUsingSpacePool();

  // Raised when the selected object's possible moves were recomputed.
  engine::Event<> OnPlacementChange;

  static void MarkApplicationQuit();
  // Forgets the static state (tests and the client's end).
  static void ResetForTests();

  void Update() override;
  void OnApplicationQuit() override { MarkApplicationQuit(); }

 private:
  void OnDestroy() override;
  engine::Transform* Rig(engine::Ref<engine::SceneObject>& slot);
  void NotifyObstacles();

  engine::Ref<engine::SceneObject> currentRig_;
  engine::Ref<engine::SceneObject> targetRig_;
  engine::Ref<CapsuleView> currentCapsule_;
  engine::Ref<ObjectView> selectObject_;
  float cameraDistance_ = 0.0f;
  float cameraTargetDistance_ = 0.0f;
  ColliderList obstacles_;
  std::map<const engine::Transform*, ColliderList> obstacleRoots_;
  ObstacleCallback onObstacles_;
  std::unique_ptr<Pool<TilePanel>> tilePanels_;
  std::unique_ptr<Pool<UsingTileGrid>> tileGrids_;
  std::unique_ptr<Pool<ObjectViewAttachSide>> attachSides_;
  std::unique_ptr<Pool<ObjectViewUsingSpace>> usingSpaces_;
};

}  // namespace PrivateLand
