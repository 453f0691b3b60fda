/*
 * Drives a bar that shows the remaining distance in metres. The world map's subscription feeds
 * Refresh with new distances, while Update turns the latest one into text and visibility each
 * frame. During a portal jump the distance comes from the landing point plus the walk behind it.
 * OnEnable and OnDisable pair the subscriptions and tweens, and Set has to supply the actor before
 * Update shows anything. _isActive holds the wanted visibility, and is empty while the fade after
 * a jump is running.
 */
#include "ui/hud/menu/UIMessageBottom.h"

#include <cmath>
#include <limits>

#include "actor/MirelActorStateMachine.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/state/MirelActorBaseJumpState.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ContentRowsFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIMessageTweens.h"
#include "ui/framework/tween/TweenerScale.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "world/portal/MirelPortalIdentifier.h"

namespace UI::Message {

namespace {

// Leaves out height: from (0, 5, 0) to (3, 9, 4) the result is 5.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return engine::Vector3::Distance(engine::Vector3(a.x, 0.0f, a.z), engine::Vector3(b.x, 0.0f, b.z));
}

}  // namespace

// The root stays inactive until the references are filled, since Awake reads the button and
// OnEnable the canvas group.
void UIMessageBottom::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({600, 60});
  auto* view = root.AddComponent<UIMessageBottom>();
  view->_canvasGroup = root.AddComponent<engine::CanvasGroup>();
  view->_tweenScale = UIMessageTweens::AddScale(root, {0.8f, 0.8f, 1.0f}, 0.2f);
  view->_messageText = UiParts::Label(root.transform(), "Message", {400, 60});
  view->_quickMoveButton = UiParts::Button(root.transform(), "QuickMoveBtn", {140, 50}, {230, 0});
  view->_quickMoveText = UiParts::Label(view->_quickMoveButton->transform(), "QuickMoveText", {140, 50});
  root.SetActive(wasActive);
}

void UIMessageBottom::Awake() {
  _distanceStr = StringsFace::Text("comn_automove");
  // Turned into whole metres to match the value that Update compares: 1550 becomes 15.
  _invisibleDistance = ContentRowsFace::Get().GetValueById(kInvisibleDistanceValueId) / 100;
  if (engine::Button* button = _quickMoveButton.Get()) {
    EngineEventExtensions::AddListener(button, [] { QuestsFace::Get().ShowTeleportMovePopup(); }, UISoundType::ButtonClick);
    if (engine::Text* label = _quickMoveText.Get()) label->SetText(StringsFace::Text("move_quick"));
  }
}

// Fades from the current alpha, so an interrupted fade continues without a jump. The running tween
// is cancelled first, as two would write the same alpha; with no tween slot left, the final value
// is set at once.
void UIMessageBottom::FadeTo(float alpha, float seconds) {
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) return;
  engine::Tween::Cancel(group->sceneObject());
  if (engine::Tween::IsAtCapacity()) {
    group->SetAlpha(alpha);
    return;
  }
  engine::Ref<engine::CanvasGroup> ref(group);
  engine::Tween::Value(group->sceneObject(), group->alpha(), alpha, seconds, [ref](float value) {
    if (ref) ref->SetAlpha(value);
  });
}

void UIMessageBottom::OnEnable() {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
  // Set before the subscription, so a refresh or an update already finds a definite state.
  _isActive = true;
  FadeTo(1.0f, kFadeInSeconds);
  engine::Ref<UIMessageBottom> self(this);
  _moveTargetHandle = WorldMapFace::Get().SubscribeMoveTarget(
      [self](int distance) {
        if (self) self->Refresh(distance);
      },
      true);
  if (MirelControlActor* player = MirelControlActor::Get()) {
    // The actor is remembered so that OnDisable removes the listener from the one it was added to,
    // even if the current player has changed by then.
    _moveAheadSource = player;
    _moveAheadToken = player->OnMoveAheadEvent.Add([self] {
      if (self) self->Close();
    });
  }
}

// Undoes OnEnable. The view is pooled, so distances and text are cleared to keep an earlier move
// from showing in the next one, and a handle of 0 marks that no subscription is held.
void UIMessageBottom::OnDisable() {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) engine::Tween::Cancel(group->sceneObject());
  _beforSCDistance = _scDistance = 0.0f;
  if (engine::Text* label = _messageText.Get()) label->SetText("");
  if (MirelControlActor* player = _moveAheadSource.Get()) player->OnMoveAheadEvent.Remove(_moveAheadToken);
  _moveAheadSource = nullptr;
  _moveAheadToken = {};
  if (_moveTargetHandle != 0) WorldMapFace::Get().UnsubscribeMoveTarget(_moveTargetHandle);
  _moveTargetHandle = 0;
}

void UIMessageBottom::Set(MirelActorTransform* actorTransform, MirelActorStateMachine* actorStateMachine) {
  _actorTransform = actorTransform;
  _actorStateMachine = actorStateMachine;
  UIMessageTweens::Restart(_tweenScale.Get());
}

bool UIMessageBottom::IsJumping() const {
  return _actorStateMachine && _actorStateMachine->IsStateType<MirelActorBaseJumpState>();
}

// Shifts the last distance into _beforSCDistance before storing the new one, as RefreshJumpTarget
// needs the value from before this call. A distance of 1234 is stored as 12.34. Only the change
// from jumping to not jumping goes on to the fade below.
void UIMessageBottom::Refresh(int distance) {
  _beforSCDistance = _scDistance;
  _scDistance = static_cast<float>(distance) * 0.01f;
  const bool wasJumping = _isJumpingState;
  _isJumpingState = IsJumping();
  if (_isJumpingState && !RefreshJumpTarget()) return;
  if (!wasJumping || _isJumpingState) return;
  // A jump just ended: fade out briefly and back in.
  _isActive.reset();
  engine::CanvasGroup* group = _canvasGroup.Get();
  // Without a group or a free tween no completion would ever come, so the state is set here
  // directly; left empty, it would keep ApplyVisibility switched off.
  if (!group || engine::Tween::IsAtCapacity()) {
    if (group) group->SetAlpha(1.0f);
    _isActive = true;
    return;
  }
  engine::Ref<UIMessageBottom> self(this);
  engine::Ref<engine::CanvasGroup> ref(group);
  engine::Tween::Cancel(group->sceneObject());
  // Takes 0.1 seconds down to zero. Only then does the completion restore _isActive and start the
  // fade back in, so ApplyVisibility cannot start a competing fade on the way down.
  engine::Tween::Value(group->sceneObject(), group->alpha(), 0.0f, 0.1f, [ref](float value) {
    if (ref) ref->SetAlpha(value);
  }).SetOnComplete([self] {
    if (!self) return;
    self->_isActive = true;
    self->FadeTo(1.0f, kFadeInSeconds);
  });
}

// Relies on IsJumping having just been true, which guarantees a state machine. The flat stretch
// between the portals is taken off the distance known before: with 50 left and portals 30 apart,
// 20 remain after landing.
bool UIMessageBottom::RefreshJumpTarget() {
  const auto* jump = dynamic_cast<const MirelActorBaseJumpState*>(_actorStateMachine->CurrentState());
  const MirelPortalIdentifier* from = jump ? jump->DestPortal() : nullptr;
  if (!from) return false;
  const std::optional<MirelPortalIdent> to = WorldFace::Get().FindPortalIdent(from->destCapsuleUid, from->destPortalIndex);
  if (!to) return false;
  _jumpTargetPos = jump->TargetPos();
  _JumpNextDistance = _beforSCDistance - FlatDistance(from->Position(), to->Position);
  return true;
}

// In flight: what is left to the landing point, and the walk after it.
float UIMessageBottom::JumpDistance() const {
  // With 8 metres left to the landing point and 20 after it, the bar shows 28.
  return FlatDistance(_actorTransform->GetCurPosition(), _jumpTargetPos) + _JumpNextDistance;
}

void UIMessageBottom::Update() {
  MirelActorTransform* actorTransform = _actorTransform.Get();
  if (!actorTransform) return;
  // The flight is over but Refresh has not noted it yet. The last text stays until it does, as
  // neither formula fits this moment.
  if (_isJumpingState && !IsJumping()) return;
  const float d = _isJumpingState ? JumpDistance() : _scDistance + actorTransform->GetDistanceFromWaypoint();
  // Converting an infinite or NaN float to int is undefined, so such a value becomes the smallest
  // int, which ApplyVisibility treats as near the target. Finite values are cut, 12.9 to 12.
  const int meters = std::isfinite(d) ? static_cast<int>(d) : std::numeric_limits<int>::min();
  ApplyVisibility(meters);
  ApplyQuickMoveButton();
  if (engine::Text* label = _messageText.Get()) label->SetText(CompositeFormat::Format(_distanceStr, {meters}));
}

// Starts a fade only when the state changes, not on each frame. Both comparisons are strict: with
// a limit of 15, 14 fades out, 16 fades in, and 15 keeps what is there, which avoids flicker at
// the limit.
void UIMessageBottom::ApplyVisibility(int meters) {
  if (!_isActive.has_value()) return;
  if (meters < _invisibleDistance && *_isActive) {
    _isActive = false;
    FadeTo(0.0f, kFadeOutSeconds);
  } else if (meters > _invisibleDistance && !*_isActive) {
    _isActive = true;
    FadeTo(1.0f, kFadeInSeconds);
  }
}

void UIMessageBottom::ApplyQuickMoveButton() {
  engine::Button* button = _quickMoveButton.Get();
  if (!button) return;
  const bool show = QuestsFace::Get().FastBtnStatus() == 1;
  // Runs each frame, so the object is touched only when its state really differs.
  if (button->sceneObject()->activeSelf() != show) button->sceneObject()->SetActive(show);
}

}  // namespace UI::Message
