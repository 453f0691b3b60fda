#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "input/MirelTouch.h"

// The on-screen move pad: its areas in screen pixels, the pad root and
// its knob, the marks where the stick rests with and without the chat
// window, and the link to the d-pad control. The d-pad's frame runs in
// its late update, after every update. The latest enabled pad view is the
// one the touch processes use.
class UITouchDPad : public engine::Behaviour {
 public:
  static UITouchDPad* Current();
  static constexpr float kChatOffsetSeconds = 0.1f;
  static constexpr float kBackAngle = 120.0f;
  // How far above its home the stick rests while the chat window is open
  // (the skill slots rise as far).
  static constexpr float kChatRise = 100.0f;

  // A pad view with its root "JoyStickRoot" and knob "JoyStickCenter" at
  // `home`, its chat origin mark "ChatOriginMark" there and its chat target
  // mark "ChatTargetMark" kChatRise above, under `parent`. The start area is
  // the pad area, resting with `home` on the origin mark.
  static UITouchDPad* Create(engine::Transform* parent, const engine::Rect& padArea, const engine::Vector3& home);

  // began: BeginDrag in the touch start area; moved: MoveDrag; ended:
  // EndDrag; other phases nothing.
  void TouchControl(const MirelTouch& touche);
  // False inside an exclude area, else inside the pad or start area.
  bool CheckTouchArea(const engine::Vector3& position) const;
  // A key movement for the keyboard stick; (0, 0) means no key down.
  void NewUpdateKeyBoardDown(float movement_x, float movement_y);
  // A stick is in use and its direction is more than 120 degrees off the
  // pad's up: backwards from the camera's view.
  bool IsBackMoving() const;
  // The root, switched only when its state differs.
  void SetActive(bool value);
  // Moves the start area to the chat target mark (on) or the chat origin
  // mark (off) over 0.1 s; a move under way is cancelled. The area keeps
  // its size and its place around the point that rests on the marks, so it
  // comes back exactly where it was.
  void SetChatOffset(bool value);
  bool IsChatOffset() const { return chatOffset_; }
  // Where the stick rests: the chat target mark with the chat offset on,
  // the chat origin mark with it off; the parent's position without that
  // mark.
  engine::Vector3 GetOriginStartPos() const;

  engine::Rect padArea;
  engine::Rect touchStartArea;
  std::vector<engine::Rect> excludeAreas;
  engine::Ref<engine::Transform> chatTargetMark;
  engine::Ref<engine::Transform> chatOriginMark;
  engine::Transform* JoyStickCenter() const { return joyStickCenter_.Get(); }
  engine::SceneObject* Root() const { return root_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Vector3 MarkPosition(const engine::Transform* mark) const;
  // Puts the start area's resting point at `anchor`.
  void MoveStartArea(const engine::Vector2& anchor);

  engine::Ref<engine::Transform> joyStickCenter_;
  engine::Ref<engine::SceneObject> root_;
  bool chatOffset_ = false;
  // The start area's point that rests on the chat marks.
  engine::Vector2 startAreaAnchor_;
  std::uint64_t startAreaTween_ = 0;
};
