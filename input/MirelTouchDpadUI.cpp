/*
 * Turns a finger's drag into a direction of length 0 to 1 and moves the pad's root and knob to
 * match. BeginDrag opens a press, MoveDrag makes it live once the finger leaves the dead zone, and
 * EndDrag reports a tap or a release. Offsets are measured from begin_touch_pos, which can differ
 * from the root's position until the stick goes live.
 */
#include "input/MirelTouchDpadUI.h"

#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "input/MirelPlay.h"
#include "input/MirelPlayCursor.h"
#include "services/ActorsFace.h"
#include "services/QuestsFace.h"

namespace {

bool ControlActorCanMove() {
  ActorsFace& actors = ActorsFace::Get();
  return actors.HasControlActor() && !actors.IsControlActorDeadOrGrrogy();
}

engine::Vector3 Flat(const engine::Vector3& v) { return engine::Vector3(v.x, v.y, 0.0f); }

}  // namespace

void MirelTouchDpadUI::SetJoyStick(engine::Transform* joyStickCenter) {
  _joyStickCenterTransform = joyStickCenter;
  _joyStickRootTransform = joyStickCenter ? joyStickCenter->parent() : nullptr;
  begin_touch_pos = RootPosition();
}

engine::Vector3 MirelTouchDpadUI::RootPosition() const {
  engine::Transform* root = _joyStickRootTransform.Get();
  // Without a root transform the stored centre stands in, so directions can still be computed.
  return root ? root->position() : begin_touch_pos;
}

void MirelTouchDpadUI::SetRoot(const engine::Vector3& p) {
  if (engine::Transform* root = _joyStickRootTransform.Get()) root->SetPosition(p);
}

void MirelTouchDpadUI::SetKnob(const engine::Vector3& p) {
  if (engine::Transform* knob = _joyStickCenterTransform.Get()) knob->SetPosition(p);
}

void MirelTouchDpadUI::BeginDrag(const engine::Vector3& position, const engine::Rect& touchStartArea) {
  if (!ControlActorCanMove()) return;
  _context.OnBeginTouch();
  const float z = RootPosition().z;
  // A press outside the start area still counts, but keeps the previous centre.
  if (touchStartArea.Contains(engine::Vector2(position.x, position.y))) {
    begin_touch_pos = engine::Vector3(position.x, position.y, z);
  }
  SetKnob(RootPosition());
}

bool MirelTouchDpadUI::MoveDrag(const engine::Vector3& position) {
  if (!_context.IsBeginTouch) return false;
  const float z = RootPosition().z;
  move_touch_pos = engine::Vector3(position.x, position.y, z);
  const float follow = _fixedPosStartRange + kStickRadius;
  engine::Vector3 offset = Flat(move_touch_pos - begin_touch_pos);
  // The limit is 150 + 96 = 246. A finger 300 units right of the centre drags the centre 54 units
  // right; the knob then stops at 96 and MoveDir is (1, 0).
  if (offset.Magnitude() > follow) {
    const engine::Vector3 unit = offset.Normalized();
    SetRoot(move_touch_pos - unit * follow);
    begin_touch_pos = _joyStickRootTransform ? RootPosition() : move_touch_pos - unit * follow;
    offset = Flat(move_touch_pos - begin_touch_pos);
  }
  if (!_context.IsMovedTouch) {
    // Tested only until the stick goes live; after that, a finger back near the centre keeps it
    // live with a short direction.
    if (offset.Magnitude() <= kDeadZone) return false;
    SetRoot(begin_touch_pos);
    // Walking by the pad leaves the tapped ground, the selection and the
    // action menus behind.
    if (MirelPlay* play = MirelPlay::IsInatance() ? MirelPlay::Instance() : nullptr) {
      if (MirelPlayCursor* cursor = play->PlayCursor()) {
        cursor->HideMoveCursor();
        cursor->HideSelectCursor();
      }
    }
    QuestsFace::Get().CloseActionMenuPanels();
  }
  engine::Vector3 knob = move_touch_pos;
  if (offset.Magnitude() > kStickRadius) knob = begin_touch_pos + offset.Normalized() * kStickRadius;
  SetKnob(knob);
  _context.MoveDir = engine::Vector2((knob.x - begin_touch_pos.x) / kStickRadius, (knob.y - begin_touch_pos.y) / kStickRadius);
  _context.IsMovedTouch = true;
  return true;
}

bool MirelTouchDpadUI::EndDrag(const MirelTouch& touche) {
  _bFixedPos = true;
  if (!_context.IsBeginTouch) return false;
  // IsMovedTouch decides between tap and release, so both tests must come before Clear wipes it.
  if (!_context.IsMovedTouch && !touche.IsZero() && OnTapEvent) OnTapEvent(touche);
  if (_context.IsMovedTouch && OnKeyboardUpEvent) OnKeyboardUpEvent();
  _context.Clear();
  SetKnob(RootPosition());
  _revertFixedPosStartupTime = MirelClock::RealtimeSinceStartup();
  return true;
}

void MirelTouchDpadUI::ManualLateUpdate() {
  if (!MirelHelper::mirelMainScene.Get() || _context.IsBeginTouch || !_bFixedPos) return;
  if (MirelClock::RealtimeSinceStartup() - _revertFixedPosStartupTime <= _fixPosRevertTime) return;
  _bFixedPos = false;
  if (GetOriginPosEvent) {
    const engine::Vector3 home = GetOriginPosEvent();
    SetRoot(engine::Vector3(home.x, home.y, RootPosition().z));
  }
  begin_touch_pos = RootPosition();
}
