#pragma once

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "util/MirelAreaType.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Places the world map's camera every frame: around the union map or the
// tower at the area's distance (plus the user's zoom), pitch and yaw,
// looking at the loaded target; over the shown field from its base
// position toward the target; fixed over the world overview. The user's
// zoom and drag are clamped per area. The distance, pitch and offset
// arrays are the map's own, read as the map changes them.
// Main thread only.
class WorldmapCameraState {
 public:
  static constexpr std::size_t kAreaCount = 5;
  using Floats = std::array<float, kAreaCount>;
  using Vectors = std::array<engine::Vector3, kAreaCount>;

  // What the placement reads of the map: its shown area, whether it waits
  // for server data, and the loaded targets of the inside (union and
  // tower) and field views.
  struct Context {
    std::function<MirelAreaType()> areaType;
    std::function<bool()> isReqData;
    std::function<engine::Transform*()> insideTarget;
    std::function<engine::Transform*()> outsideTarget;
  };
  // The drag limits of an area: x from minX to maxX, y from minY to maxY.
  struct MoveArea {
    float minX = 0, maxX = 0, maxY = 0, minY = 0;
  };

  void SetContext(Context context) { context_ = std::move(context); }
  void SetCamera(engine::Camera* camera);
  engine::Camera* activeCamera() const { return _camera.Get(); }

  void SetAttributeValues(const engine::Vector3& fieldCameraPosition, const Floats* viewDist, const Floats* pitch,
                          const Vectors* add);
  void OnBegin() {}
  void OnUpdate();
  void OnEnd() {}

  void SetRotation(MirelAreaType areaType, float rotation);
  void SetInverseDist(MirelAreaType areaType, float deltaX);
  void ClearInverseDist();
  void SetCameraMovePosOffset(MirelAreaType areaType, float deltaX, float deltaY);
  void ClearMovePosition() { _cameraMovePosOffset = engine::Vector3(); }
  engine::Vector3 GetMoveCameraPosition() const;
  void SetAddPosition(const engine::Vector3& delta);

  float InverseDist(MirelAreaType areaType) const { return _inverseViewDist[Index(areaType)]; }
  float ZoomInOutOffsetRatio() const { return _zoomInOutOffsetRatio; }
  const engine::Vector3& MovePosOffset() const { return _cameraMovePosOffset; }
  float Yaw(MirelAreaType areaType) const { return _cameraYawArray[Index(areaType)]; }

 private:
  static std::size_t Index(MirelAreaType areaType);
  void PlaceAround(MirelAreaType areaType, engine::Transform& camera);
  void PlaceOverField(engine::Transform& camera);

  Context context_;
  engine::Ref<engine::Camera> _camera;
  Floats _cameraYawArray{};
  const Floats* _cameraPitchArray = nullptr;
  const Vectors* _cameraAddArray = nullptr;
  Floats _inverseViewDist{};
  const Floats* _cameraViewDistArray = nullptr;
  Floats _inverseMinViewDist{};
  Floats _inverseMaxViewDist{};
  std::array<MoveArea, kAreaCount> _cameraMoveAreaRect{};
  engine::Vector3 _cameraMovePosOffset;
  engine::Vector3 _addPosition;
  engine::Vector3 _fieldCameraPosition;
  float _zoomInOutOffsetRatio = 0.0f;
};
