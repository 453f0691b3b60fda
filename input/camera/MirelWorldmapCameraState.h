#pragma once

#include <vector>

#include "input/camera/MirelCameraState.h"

// The world map's opening: from behind the local player the camera rises
// in one second towards the map point of the player's area and then holds
// the pose the game camera had; the map is seen through the world map's
// own camera meanwhile, and touches go to the map. The fog's world-map
// status holds the scene's fog with a far end until the state is left.
class MirelWorldmapCameraState final : public MirelCameraState {
 public:
  // MirelAreaType.
  static constexpr int AREA_UNION = 1, AREA_FIELD = 2, AREA_TOWER = 3;
  static constexpr float kWorldmapFogEnd = 800.0f;
  // The touch dispatch's vertical scale of drags (_rotatePitchSpeed).
  static constexpr float kRotatePitchSpeed = 300.0f;
  // Used for an area whose back distance the scene does not give.
  static constexpr float kDefaultBackDist = 100.0f;

  MirelWorldmapCameraState();

  void SetOption(Option& option) override;
  bool SetBlendValues(MirelCameraStateBlend& blend) override;
  void OnFinishBlend() override;
  void OnStart() override;
  bool OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                  engine::Vector3& lookTargetPosition) override;
  void OnEnd() override;
  void SetZoomInOut(float deltaX, float deltaTime) override;
  void OnTouchMoveBegin(engine::Vector2 touchScreenPos, MirelTouch::eEXT_TYPE type) override;
  void OnTouchMove(float deltaX, float deltaY, float deltaTime, engine::Vector2 position,
                   MirelTouch::eEXT_TYPE type) override;
  void OnTouchMoveUp(const engine::Vector3& position, const engine::Ray& touchRay, MirelTouch::eEXT_TYPE type) override;
  void OnTwoTouchMove(float deltaX, float deltaY) override;

  // The back distance of the opening's end pose for each area (index 0
  // the union, 1 the field and other areas, 2 the tower): the play scene's
  // data.
  std::vector<float> _worldmapBackDist{kDefaultBackDist, kDefaultBackDist, kDefaultBackDist};

  const engine::Vector3& OriginCameraPosition() const { return _originCameraPosition; }

 private:
  struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::Identity();
  };
  static bool CanOpen();
  Pose EndPose(int area, const engine::Vector3& mapPoint, const engine::Vector3& dir, float yaw) const;
  float BackDist(std::size_t index) const;
  static void TakeOverFog();

  engine::Vector3 _originCameraPosition;
  engine::Vector3 _startPosition;
  engine::Quaternion _startRotation = engine::Quaternion::Identity();
};
