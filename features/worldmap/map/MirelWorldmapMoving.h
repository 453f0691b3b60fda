#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "features/worldmap/net/WorldmapStageType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class MirelWorldmapDetailInfo;
class WorldmapModelDissolveAnimation;

// Turns touches into movement of the world map: the tower scrolls through
// its floors with elastic ends and inertia and snaps to whole floors, the
// field model and the tower and union cameras turn, and a tap that hits a
// map model is reported. The tower is drawn by three segments of four
// floors that are moved and renumbered as it scrolls. When the tower
// settles on another floor its data is made ready, the floor's models
// swap in and the tower info of the next floors in the scroll direction is
// asked for ahead. Owned by the map's controller, which calls the fixed
// and late updates; main thread only.
class MirelWorldmapMoving {
 public:
  enum class ControlType : int { None = 0, FieldVerticalMove = 1, FieldRotate = 2, TowerRotate = 3, UnionRotate = 4 };

  static constexpr float START_POSITION_FIELD_FLOOR_MODEL = -60.0f;
  static constexpr float HEIGHT_PER_FIELD_MODEL = 80.0f;
  static constexpr float HEIGHT_PER_FIELD_FLOOR = 20.0f;
  static constexpr float kViewLimit = 140.0f;
  // Root height per floor of the floor arithmetic.
  static constexpr float kFloorUnit = 4.0f;
  static constexpr int kHitBuffer = 10;

  // Where the local player stands, for turning the map towards them: in a
  // field area, the tower centre of their stage and the position of the
  // capsule they stand in.
  struct PlayerPlace {
    bool inField = false;
    engine::Vector3 towerCentre;
    engine::Vector3 capsulePosition;
  };

  // What the mover asks of the map and its panel; any may be empty.
  struct Hooks {
    // Makes the floor's map data ready, then runs the callback.
    std::function<void(int towerKey, int floor, std::function<void()> ready)> prepare;
    // Asks for the full tower info of a floor range.
    std::function<void(int begin, int end)> sendTowerInfo;
    // The floor of the stage the player stands on.
    std::function<int()> stageFloor;
    std::function<bool()> hasPanel;
    std::function<void(float ratio)> moveFloorInfoItem;
    std::function<void(int floor)> updateFloorSelectImg;
    std::function<void(int floor)> showCurrentFloorFastMoveBtn;
    std::function<bool(const engine::Vector3& screenPos)> ignoreOverGuiComponent;
    std::function<bool()> isPlayingTutorial;
    // None without a controlled actor whose capsule is valid.
    std::function<std::optional<PlayerPlace>()> playerPlace;
  };

  MirelWorldmapMoving(engine::Transform* worldmapTransform, engine::Transform* fieldmapModelRoot,
                      engine::Transform* towermapModelRoot);

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  void SetOnActiveCurrentFloor(std::function<void(int)> f) { _onActiveCurrentFloor = std::move(f); }
  void SetOnDeActiveCurrentFloor(std::function<void()> f) { _onDeActiveCurrentFloor = std::move(f); }
  void SetOnRotationCamera(std::function<void(MirelAreaType, float)> f) { _onRotationCamera = std::move(f); }
  void SetOnClickMove(std::function<void(const engine::RaycastHit&)> f) { _onClickMove = std::move(f); }

  void InitModel(engine::SceneObject* rootFieldObj,
                 std::function<void(engine::Transform*, float, bool)> onLoadFloorCapsule);
  void Reset();
  void SetZeroVelocity() { _velocity = engine::Vector2(0, 0); }

  void TouchMoveBegin(const engine::Vector3& touchScreenPos);
  void TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& touchScreenPos);
  void TouchMoveUp(const engine::Vector3& position, float deltaX, float deltaY, const engine::Ray& touchRay);
  void TouchMoveCamera(float /*deltaX*/, float /*deltaY*/) { _bTouchingMoveDown = true; }

  void ManualFixedUpdate();
  void ManualLateUpdate();

  int GetTargetFloor() const;
  int GetPhysicalFloor() const;
  engine::Vector3 GetTargetScrollPos() const;
  bool IsFitPerfect() const;
  void SetTowerPosition(float height);
  void SetOneFloorTowerPosition() { SetTowerPosition(-_heightPerFieldFoor); }
  // With a controlled actor in a valid capsule: the tower and union cameras
  // back to their first yaw and, in a field, the field turned so that the
  // player's side of the tower faces the camera.
  void SetRotationMyPosition();
  // The field's yaw (0-360 degrees) that turns the horizontal direction
  // from the tower centre to the capsule onto the camera's side (0, 0, -1);
  // 0 when the two stand together.
  static float YawTowardsPlayer(const engine::Vector3& towerCentre, const engine::Vector3& capsulePosition);
  void GoToFloor(int target_floor, bool isMovingAnimation);
  void ShowFastMovePanel(int target_floor);
  engine::Transform* GetCurrentFloorFieldModelParent(bool isPositionIcon) const;
  void OnSetActiveCurrentFloor();
  void OnSeDeActiveCurrentFloor();

  bool IsTouchEnable() const { return _isTouchEnable; }
  void SetIsTouchEnable(bool value) { _isTouchEnable = value; }
  void IsSendedReqTowerInfo(bool value) { _bSendedReqTowerInfo = value; }
  bool SendedReqTowerInfo() const { return _bSendedReqTowerInfo; }

  // ---- read by the map and its tests ----
  float RootHeight() const;
  float TowerRotation() const { return _towerRotation; }
  float UnionRotation() const { return _unionRotation; }
  ControlType CurrentControlType() const { return _controlType; }
  int CurFloor() const { return _curFloor; }
  const engine::Vector2& Velocity() const { return _velocity; }
  void SetVelocity(const engine::Vector2& v) { _velocity = v; }
  bool IsSetFitPos() const { return _bSetFitPos; }
  bool IsDirectGoToFloor() const { return _bDirectGoToFloor; }
  const std::vector<MirelWorldmapDetailInfo*>& Segments() const { return _lstWorldmapDetailInfo; }
  // The floor range a scroll at that physical floor and vertical speed asks
  // for ahead; begin 0 when none.
  static std::array<int, 2> PrefetchRange(int floor, float verticalSpeed, int roofFloor);
  // Horizontal or vertical: the drag direction's angle from up, in degrees.
  static bool IsHorizontalDrag(float angleDegrees);
  static float DragAngle(const engine::Vector3& from, const engine::Vector3& to);

 private:
  static constexpr float kDecelerationRate = 0.135f;
  static constexpr float kDragThreshold = 20.0f;

  static MirelAreaType Area();
  static int RoofFloor();
  float WorldmapHeight() const;
  static void Renumber(MirelWorldmapDetailInfo& segment, float localHeight);
  static void PlaceSegment(MirelWorldmapDetailInfo& segment, float localHeight);
  bool HasPanel() const { return hooks_.hasPanel && hooks_.hasPanel(); }
  void RotationModel(float value);
  void MoveTowerPosition(float value);
  void StartSnap();
  void CheckSendReqTowerInfoUpdate();
  void OnSetCurrentFloor();
  int GetCurrentFloorByHeight() const;
  void SetChangeCurrentFloor();
  void SetChangeFloor();
  void PlayFieldDissolveEffect();
  // The tower model root dissolves in as a whole on a floor switch.
  void PlayTowerDissolveEffect();

  Hooks hooks_;
  std::function<void(int)> _onActiveCurrentFloor;
  std::function<void()> _onDeActiveCurrentFloor;
  std::function<void(MirelAreaType, float)> _onRotationCamera;
  std::function<void(const engine::RaycastHit&)> _onClickMove;
  std::function<void(engine::Transform*, float, bool)> _onLoadFloorCapsule;
  engine::Ref<engine::Transform> _worldmapTransform;
  engine::Ref<engine::Transform> _fieldmap_model_root;
  engine::Ref<engine::Transform> _towermap_model_root;
  engine::Ref<WorldmapModelDissolveAnimation> _towerDissolveAnimation;
  std::vector<MirelWorldmapDetailInfo*> _lstWorldmapDetailInfo;
  float _scale = 1.0f;
  float _floorScrollViewItemRatio = 0.0f;
  float _req_tower_info_list_tick = 0.0f;
  float _towerRotation = 180.0f;
  float _unionRotation = 0.0f;
  float _offsetRatio = 0.0f;
  float _heightPerFieldFoor = 0.0f;
  bool _bSendedReqTowerInfo = false;
  bool _bTouching = false;
  bool _bSetFitPos = false;
  bool _bDirectGoToFloor = false;
  bool _bTouchingMoveDown = false;
  bool _isTouchEnable = true;
  engine::Vector2 _velocity;
  engine::Vector3 _targetScrollPos;
  engine::Vector3 _rotateTarget;
  engine::Vector3 _prevPos;
  engine::Vector3 _goToTargetPos;
  engine::Vector3 _touchStartScreenPos;
  int _directGotFloor = 0;
  int _curFloor = -1;
  int _preFloor = -1;
  ControlType _controlType = ControlType::None;
  MirelWorldmapDetailInfo* _disappearFieldModel = nullptr;
  engine::SceneObject* _disappearFieldDummyModel = nullptr;
  MirelWorldmapDetailInfo* _appearFieldModel = nullptr;
  engine::SceneObject* _appearFieldDummyModel = nullptr;
  // The shared buffer of the tap's sphere cast.
  std::array<engine::RaycastHit, kHitBuffer> RaycastClickMove_SphereCastHit_Results{};
  // The heights beyond which a segment goes to the other end, from the
  // world map's height at each physics step.
  float MAX_WORLDMAP_LIMIT_POS = 0.0f;
  float MIN_WORLDMAP_LIMIT_POS = 0.0f;
  // The root height of the top end (floor 1), and per floor for the bottom end.
  float _scrollStart = -4.0f;
  float _floorScrollValue = -4.0f;
};
