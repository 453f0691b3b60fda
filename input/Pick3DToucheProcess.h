#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "input/PlayToucheProcess.h"

class MirelTouchInput;

namespace Mirel {

// Any other finger on the field: a tap picks in the world, a drag turns the
// camera, and with a second finger (held by the two-finger process) a pinch
// zooms and the pair pans the camera.
class Pick3DToucheProcess final : public PlayToucheProcess {
 public:
  enum class Status : int { DEFAULT = 0, SPRITE_BUTTON = 1, CAMERA_ROTATE = 2, CAMERA_ZOOM = 3 };

  Pick3DToucheProcess() : PlayToucheProcess(PlayToucheType::PICK_3D) {}

  bool IsCanStart(PlayToucheControl& toucheControl, const MirelTouch& touche) override;
  bool IsCanTwoToucheMove(PlayToucheControl& toucheControl) override;
  bool IsCanTouche() override;
  void OnToucheBegin(const MirelTouch& touche) override;
  void OnToucheMove(const MirelTouch& touche) override;
  void OnTwoToucheMove(const MirelTouch& touche0, const MirelTouch& touche1) override;
  void OnToucheEnd(const MirelTouch& touche, bool isSuccess) override;

  void RotateCameraMove(const MirelTouch& touche);
  Status CurrentStatus() const { return _status; }
  // The two-finger pan point of the last two-finger frame; zero when none.
  const engine::Vector3& PanReference() const { return _two_touch_center_prev_pos; }

 private:
  Status _status = Status::DEFAULT;
  float _pushPosX = 0.0f;
  float _pushPosY = 0.0f;
  float diagonalLine = 0.0f;
  float _twoTouchMoveSpeedX = 12.0f;
  float _twoTouchMoveSpeedY = 15.0f;
  float _zoomSpeed4Phone = 120.0f;
  float _fZoomLastDist0 = 0.0f;
  bool _isZoomingStart = false;
  engine::Vector3 _two_touch_center_prev_pos;
  float _twoTouchMoveSpeed4Phone = 0.008f;
  engine::Ref<MirelTouchInput> _gameTouchInput;
};

// Holds the second finger while the 3D process runs, which turns that
// process into its two-finger mode.
class Pick3DTwoToucheProcess final : public PlayToucheProcess {
 public:
  Pick3DTwoToucheProcess() : PlayToucheProcess(PlayToucheType::PICK_3D_TWO_TOUCHE) {}

  bool IsCanStart(PlayToucheControl& toucheControl, const MirelTouch& touche) override;
};

// A finger that begins on a skill slot drives the skill d-pad view and the
// running skill-control state, every frame of that finger.
class SkillDpadToucheProcess final : public PlayToucheProcess {
 public:
  SkillDpadToucheProcess() : PlayToucheProcess(PlayToucheType::SKILL_DPAD) {}

  bool IsCanStart(PlayToucheControl& toucheControl, const MirelTouch& touche) override;
  void OnTouche(const MirelTouch& touche) override;
  void OnToucheEnd(const MirelTouch& touche, bool isSuccess) override;
  // The enabled skill-control state gets the finger and its ray while the
  // local player lives; false without one.
  static bool SkillControlPick(const engine::Vector3& rayOrigin, const engine::Vector3& rayDirection,
                               const MirelTouch& gameTouch);
};

}  // namespace Mirel
