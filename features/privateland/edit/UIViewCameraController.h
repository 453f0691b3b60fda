#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace UI::PrivateLand::Editing {

// The edit panel's four camera buttons: zoom in and out, which step the
// housing camera's distance at once and then every _moveInterval seconds
// of real time while held, and quarter turns left and right, after which
// the selected object's possible moves follow the new view. Main thread
// only.
class UIViewCameraController : public engine::Behaviour {
 public:
  static constexpr float kZoomStep = 3.0f;

  static UIViewCameraController* Build(engine::Transform* parent);

  void StartCameraZoom(float step);
  void StopCameraZoom();
  bool IsZooming() const { return _zooming; }
  // Press (pointer-down) and release (pointer-up) handlers on a button.
  static void AddDownUpEventTriggerListener(engine::Button* button, std::function<void()> onDown,
                                            std::function<void()> onUp);
  void OnClickRotation(float deltaYaw);

  engine::Ref<engine::Button> _buttonCameraZoomin, _buttonCameraZoomout, _buttonCameraRotationLeft,
      _buttonCameraRotationRight;
  float _moveInterval = 0.1f;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { StopCameraZoom(); }

 private:
  bool _zooming = false;
  float _step = 0.0f;
  double _lastStep = 0.0;
};

}  // namespace UI::PrivateLand::Editing
