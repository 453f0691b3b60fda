#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Turns drag and zoom gestures on a screen area into a view of a character
// model: CAMERA orbits a camera around the target, CREATE_ACTOR turns the
// target about its vertical axis. At creation it adds a double-touch
// controller to its own object, whose drag and zoom deltas reach OnDrag and
// OnZoom.
class UIModelController_New : public engine::Behaviour {
 public:
  enum class ControlType { CAMERA = 0, CREATE_ACTOR = 1 };
  struct ModelControlPreset {
    engine::Vector3 _NearOffset{};
    engine::Vector3 _FarOffset{};
    float _MinDistance = 0.0f;
    float _MaxDistance = 0.0f;
    float _InitVerticalAngle = 0.0f;
    float _MinVerticalAngle = -90.0f;
    float _MaxVerticalAngle = 90.0f;
    bool _IsCheckHorizontalAngle = false;
    float _MinHorizontalAngle = -360.0f;
    float _MaxHorizontalAngle = 360.0f;
  };

  ModelControlPreset& _ModelControlPreset() { return _modelControlPreset; }
  void SetModelControlPreset(const ModelControlPreset& preset) { _modelControlPreset = preset; }
  float _dragSpeed = 1.0f;

  void Set(engine::Transform* targetTransform, engine::Transform* cameraTransform, engine::Vector3 targetPosition,
           ControlType controlType, bool isReset);
  void ResetCamera();
  void Apply();
  void EditorApply();
  // Delta in pixels: previous minus current pointer position.
  void OnDrag(engine::Vector2 delta);
  void OnZoom(float delta);

  float ZoomRate() const { return _zoomRate; }
  void SetZoomRate(float value) { _zoomRate = value; }
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool value) { _isActive = value; }
  float angleX() const { return _angleX; }
  float angleY() const { return _angleY; }

 protected:
  void Awake() override;

 private:
  ModelControlPreset _modelControlPreset;
  engine::Ref<engine::Transform> _targetTransform;
  engine::Ref<engine::Transform> _cameraTransform;
  engine::Vector3 _targetPos{};
  float _angleX = 0.0f;
  float _angleY = 180.0f;
  float _zoomRate = 1.0f;
  bool _isActive = true;
  ControlType _controlType = ControlType::CAMERA;
};
