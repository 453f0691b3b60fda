#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The main virtual camera rig of the play camera: its follow target (which
// the game camera moves in virtual mode) and look target, and four sets of
// damping values applied at once or eased towards frame by frame.
class MirelMainVirtualCamera : public engine::Behaviour {
 public:
  enum class Mode : int { Normal = 0, Auto = 1, Jump = 2, NPC = 3 };

  // A rig with its virtual camera, follow target "CameraTarget" and look
  // target "LookTarget", under `parent`.
  static MirelMainVirtualCamera* Create(engine::Transform* parent);

  engine::VirtualCamera* VirtualCamera() const { return _mainVirtualCamera.Get(); }
  engine::Transform* TargetTransform() const { return _cameraTransfrom.Get(); }
  engine::Transform* LookTargetTransform() const { return _targetTransform.Get(); }
  bool IsMode(Mode value) const { return _mode == value; }
  Mode CurrentMode() const { return _mode; }
  void SetMode(Mode mode, bool isLerp);
  void SetPrevMode(bool isLerp) { SetMode(_prevMode, isLerp); }
  void SetAttributeValues(const engine::Vector3& bodyDamping, engine::Vector2 aimDamping, engine::Vector2 deadZone,
                          bool isLerp);
  void RevertAttributeValues(bool isLerp) { SetAttributeValues(_curTranposerDamp, _curComposerDamp, _curDeadZone, isLerp); }
  void SetTransposerValue(const engine::Vector3& damping, bool isLerpSet);
  void SetComposerValue(engine::Vector2 damping, bool isLerpSet);
  void SetLerpTransposerValue(const engine::Vector3& bodyDamping);
  void SetFOV(float fov);
  void EnableLookAt() { ApplyLookAt(); }
  void ApplyLookAt();
  void DisableLookAt();

  engine::Vector3 _normalModeTranposerDamp{0.0f, 0.0f, 0.0f};
  engine::Vector2 _normalModeComposerDamp{0.0f, 0.0f};
  engine::Vector3 _autoModeTranposerDamp{0.5f, 0.1f, 1.5f};
  engine::Vector2 _autoModeComposerDamp{0.0f, 0.0f};
  engine::Vector3 _jumpModeTranposerDamp{1.0f, 1.0f, 2.0f};
  engine::Vector2 _jumpModeComposerDamp{0.0f, 0.0f};
  engine::Vector2 _jumpModeDeadZone{0.0f, 0.0f};

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> _cameraTransfrom;
  engine::Ref<engine::Transform> _targetTransform;
  engine::Ref<engine::VirtualCamera> _mainVirtualCamera;
  Mode _mode = Mode::Normal;
  Mode _prevMode = Mode::Normal;
  engine::Vector3 _curTranposerDamp;
  engine::Vector2 _curComposerDamp;
  engine::Vector2 _curDeadZone;
  bool _isLerpTransposerValueSet = false;
  bool _isLerpComposerValueSet = false;
  engine::Vector3 _lerpTransposerValue;
  engine::Vector2 _lerpComposerValue;
};
