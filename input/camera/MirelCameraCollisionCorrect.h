#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Keeps a follow camera above walkable ground and out of the capsule's
// camera obstacles, and turns it toward the character when it scrapes the
// ground. Three corrections, applied in order by the camera state: a
// vertical lift, an obstacle offset and a rotation.
class MirelCameraCollisionCorrect {
 public:
  static constexpr float kObstacleGap = 0.93f;
  static constexpr float kObstacleRangeSqr = 200.0f;

  void Reset();
  void UpdateFixHeight(const engine::Vector3& cameraPosition, bool isDistanceZoomMode, float dt);
  void UpdateObstacleFixPosition(const engine::Vector3& cameraPosition);
  void UpdateFixHeightPitch(const engine::Vector3& cameraPosition, const engine::Quaternion& cameraRotation, float dt);

  const engine::Vector3& ObstacleFixPosition() const { return _obstacleFixPosition; }
  float HeightFix() const { return _heightFixPosition; }
  engine::Vector3 HeightFixPosition() const { return {0.0f, _heightFixPosition, 0.0f}; }
  const engine::Quaternion& HeightFixPitch() const { return _heightFixPitch; }
  bool IsCollisionBottom() const { return _isCollisionBottom; }
  // The local player's centre; none without one.
  std::optional<engine::Vector3> CenterSocket() const;

 private:
  engine::Vector3 _collisionPosition;
  engine::Quaternion _heightFixPitch = engine::Quaternion::Identity();
  float _heightFixPosition = 0.0f;
  engine::Vector3 _obstacleFixPosition;
  bool _isCollisionBottom = false;
};
