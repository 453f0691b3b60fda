/*
 * Shows the focused actor of a maze with portrait, HP gauge and death mark, and sends the focus
 * order when its button is pressed. SetStatus takes the server's control entry: ready unlocks the
 * button and chooses the target anew, while another status locks it and runs the timer.
 * SetFocusTarget takes picks; during cool-down it only remembers them in _deferredActorInstanceID,
 * and the next ready status applies them. HP events redraw the gauge or mark the target dead and
 * let it go.
 */
#include "features/dungeons/maze/UIHUDInstantMazeFocusTarget.h"

#include <cmath>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/MazeTargetFrame.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "net/connector/records/control_content.pb.h"
#include "services/ActorPresentationFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

using M = MirelInstantDungeonManager;

namespace {

// Any status other than ready locks the button, but only cool-time makes SetFocusTarget put picks
// off.
constexpr int kReady = M::PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS::PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS_READY;
constexpr int kCoolTime =
    M::PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS::PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS_COOLTIME;

}  // namespace

UIHUDInstantMazeFocusTarget* UIHUDInstantMazeFocusTarget::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "uiviewUifocustarget", {220, 120}, {150, -170});
  auto* widget = root->AddComponent<UIHUDInstantMazeFocusTarget>();
  const MazeTargetFrame parts = MazeTargetFrame::Build(root->transform(), engine::Color(0.9f, 0.25f, 0.2f, 1.0f));
  widget->_targetFrame = parts.targetFrame;
  widget->_imageTargetThumbnail = parts.thumbnail;
  widget->_imageTargetHp = parts.hp;
  widget->_deathMark = UiParts::RichLabel(parts.targetFrame->transform(), "deathMark", {200, 40}, {0, 0}, 22)->sceneObject();
  widget->_buttonFocusTarget = parts.button;
  engine::RichTextLabel* label = UiParts::RichLabel(parts.button->transform(), "label", {120, 60}, {0, 0}, 18);
  UiParts::Write(label, "infiniteG_target");
  // The cool-down cover lies over the caption.
  label->transform()->SetAsFirstSibling();
  widget->_coolCover = parts.coolCover;
  widget->_imageFocusTimer = parts.timer;
  return widget;
}

UIHUDInstantMazeFocusTarget::UIHUDInstantMazeFocusTarget() : TIMER_HASH(MirelUtil::GetGuidHashString()) {}

void UIHUDInstantMazeFocusTarget::Awake() {
  // Without a button no listener is attached, so Build has to fill the fields first; the HUD's
  // template root is inactive while it does.
  if (!_buttonFocusTarget) return;
  _buttonFocusTarget->SetInteractable(true);
  engine::Ref<UIHUDInstantMazeFocusTarget> self(this);
  EngineEventExtensions::AddListener(_buttonFocusTarget->onClick, [self] {
    if (UIHUDInstantMazeFocusTarget* widget = self.Get()) widget->OnClickFocusTarget();
  }, UISoundType::ButtonClick);
}

void UIHUDInstantMazeFocusTarget::OnDestroy() {
  StopTimer();
  // The HP listener holds a bare this, so without this reset an HP event of the current target
  // would call into a destroyed widget.
  ResetTarget();
}

void UIHUDInstantMazeFocusTarget::SetStatus(const KVNF::PCControlInstanceDungeon_Control& skillInfo) {
  if (skillInfo.type() != kFocusControlType) return;
  _status = skillInfo.status();
  _instanceID = skillInfo.value();
  // Each focus entry starts from the unlocked, uncovered look, and the branch below locks it again
  // if needed, so nothing is left over from the entry before.
  if (_buttonFocusTarget) _buttonFocusTarget->SetInteractable(true);
  if (_coolCover) _coolCover->SetActive(false);
  if (_imageFocusTimer) _imageFocusTimer->SetFillAmount(0.0f);
  if (_status != kReady) {
    if (_coolCover) _coolCover->SetActive(true);
    if (_buttonFocusTarget) _buttonFocusTarget->SetInteractable(false);
    // Both times come in thousandths and are cut to whole seconds: a duration of 2500 and a
    // timeout of 10900 give 2 and 10, so the message below stays for 8 seconds.
    const float curTime = std::trunc(static_cast<float>(skillInfo.duration()) * 0.001f);
    const float targetTime = std::trunc(static_cast<float>(skillInfo.timeout()) * 0.001f);
    SetTimer(curTime, targetTime, nullptr);
    if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) {
      hud->ShowInstantMessage(2, StringsFace::Text("infiniteG_targeton"), targetTime - curTime);
    }
  } else {
    // A pick remembered during cool-down goes before the actor the entry names. With 70 deferred
    // and 50 in the entry, 70 is shown; the deferred id is then zeroed, so it counts once.
    if (_deferredActorInstanceID != 0) _instanceID = _deferredActorInstanceID;
    // The reset needs the current id to find the actor and its listener, so the id is cleared
    // after it. It has to be empty by the end, because RefreshTargetActor does nothing while a
    // target is held.
    ResetTarget();
    _curTargetActor.reset();
    _deferredActorInstanceID = 0;
  }
  RefreshTargetActor();
}

// With no shown target, the entry's actor is shown; an entry that names no
// actor hides the frame.
void UIHUDInstantMazeFocusTarget::RefreshTargetActor() {
  if (_curTargetActor) return;
  const bool present = _instanceID != 0 && MirelActorManager::GetActor(_instanceID);
  // During cool-down this call shows nothing: it stores the entry's actor, or 0, as the deferred
  // pick.
  SetFocusTarget(present ? std::optional<std::int64_t>(_instanceID) : std::nullopt);
}

void UIHUDInstantMazeFocusTarget::SetFocusTarget(std::optional<std::int64_t> targetActor) {
  if (_status == kCoolTime) {
    // Stored as 0, an empty pick replaces an earlier deferred one and lets the next ready entry's
    // own actor through.
    _deferredActorInstanceID = targetActor.value_or(0);
    return;
  }
  MirelActor* actor = targetActor ? MirelActorManager::GetActor(*targetActor) : nullptr;
  // The mark belongs to the previous target, so it goes whether or not the new pick has an actor.
  SetDeathIcon(false);
  if (_targetFrame) _targetFrame->SetActive(actor != nullptr);
  if (!actor) {
    _curTargetActor.reset();
    return;
  }
  // Has to run before the id and token are overwritten, since the old listener is found by both.
  // Picking the shown actor again takes this way too, so it is not listened to twice.
  if (_curTargetActor) ResetTarget();
  _curTargetActor = actor->InstanceID();
  _hpToken = actor->PlayerData().EventChangeHp.Add(
      [this](std::int64_t id, std::int64_t prev, std::int64_t cur, std::int64_t max) { OnChangeHp(id, prev, cur, max); });
  // ResetTarget hides the gauge, so it is turned on again for the new target.
  if (_imageTargetHp) _imageTargetHp->sceneObject()->SetActive(true);
  SetHp(actor->PlayerData().CurHP(), actor->PlayerData().MaxHP());
  SetThumbnail(actor->ActorKey());
}

// The portrait stays hidden until its picture arrives; a row without a
// portrait keeps it hidden.
void UIHUDInstantMazeFocusTarget::SetThumbnail(int actorKey) {
  const GameActorData::Ptr row = GameActorData::Find(actorKey);
  // An unknown key leaves the previous portrait and key in place.
  if (!row) return;
  _actor_key = row->key;
  engine::Image* image = _imageTargetThumbnail.Get();
  if (!image) return;
  image->sceneObject()->SetActive(false);
  _thumbnail.Load(image, ResourcePathExtensions::GetPortraitIconPath(*row));
}

void UIHUDInstantMazeFocusTarget::OnChangeHp(std::int64_t instanceId, std::int64_t, std::int64_t cur,
                                             std::int64_t max) {
  // An empty target matches no id, and a widget that is not visible ignores HP changes, deaths
  // included.
  if (!sceneObject()->activeInHierarchy() || _curTargetActor != instanceId) return;
  // A fallen target that can still be rescued keeps its gauge.
  if (cur > 0 || ActorPresentationFace::Get().IsPossibleRescue(instanceId)) {
    SetHp(cur, max);
    return;
  }
  // The frame stays up with the mark on it while the gauge is hidden and the target let go. The
  // next status then shows its own actor or hides the frame, and an accepted pick clears the mark.
  SetDeathIcon(true);
  ResetTarget();
  _curTargetActor.reset();
}

// Only this widget's own listener leaves the actor, whose plate gives up
// the focus look.
void UIHUDInstantMazeFocusTarget::ResetTarget() {
  if (_imageTargetHp) _imageTargetHp->sceneObject()->SetActive(false);
  MirelActor* actor = _curTargetActor ? MirelActorManager::GetActor(*_curTargetActor) : nullptr;
  if (actor && _hpToken) actor->PlayerData().EventChangeHp.Remove(*_hpToken);
  _hpToken.reset();
  if (actor) ReleasePlate(*actor);
}

// An actor whose NPC type has nameOn only gets its nickname set to an empty value; any other, one
// without a type included, has its head info hidden. The method is shared with
// UIHUDInstantMazeChangeSummon, so a change here alters both widgets.
void UIHUDInstantMazeFocusTarget::ReleasePlate(MirelActor& actor) {
  ActorPresentationFace& plates = ActorPresentationFace::Get();
  if (actor.NpcType() && actor.NpcType()->nameOn) {
    plates.SetNickName(actor.InstanceID(), {});
  } else {
    plates.HideHeadInfo(actor.InstanceID());
  }
}

void UIHUDInstantMazeFocusTarget::SetDeathIcon(bool isActive) {
  if (_deathMark) _deathMark->SetActive(isActive);
}

void UIHUDInstantMazeFocusTarget::SetHp(std::int64_t curHp, std::int64_t maxHp) {
  MazeTargetFrame::ShowHp(_imageTargetHp.Get(), curHp, maxHp);
}

void UIHUDInstantMazeFocusTarget::SetTimer(float curTime, float targetTime, std::function<void()> finishedFocusTarget) {
  // The old timer is stopped before the callback is replaced, so its finish is not meant for the
  // new one. Passing null drops the earlier callback.
  StopTimer();
  _finishedFocusTarget = std::move(finishedFocusTarget);
  if (_imageFocusTimer) {
    _imageFocusTimer->SetFillAmount(0.0f);
    _imageFocusTimer->sceneObject()->SetActive(false);
  }
  // With a negative target time or no gauge no timer starts, and the callback just stored is not
  // called.
  if (targetTime < 0.0f || !_imageFocusTimer) return;
  _imageFocusTimer->sceneObject()->SetActive(true);
  engine::Ref<UIHUDInstantMazeFocusTarget> self(this);
  MirelTimerEvent::Play(
      this, TIMER_HASH, curTime, targetTime,
      MirelTimerEvent::UpdateEvent([self](float current, float total) {
        UIHUDInstantMazeFocusTarget* widget = self.Get();
        // The gauge shows the share still left, so it shrinks: 2 of 10 seconds gives 0.8. A total
        // of 0 is skipped to avoid dividing by it.
        if (widget && total > 0.0f) widget->_imageFocusTimer->SetFillAmount(1.0f - current / total);
      }),
      MirelTimerEvent::FinishEvent([self] {
        UIHUDInstantMazeFocusTarget* widget = self.Get();
        if (!widget) return;
        widget->_imageFocusTimer->SetFillAmount(0.0f);
        widget->_imageFocusTimer->sceneObject()->SetActive(false);
        // The button is freed by the timer's end without waiting for a ready status. The cover is
        // not touched here; SetStatus and Clear take it off.
        if (widget->_buttonFocusTarget) widget->_buttonFocusTarget->SetInteractable(true);
        if (widget->_finishedFocusTarget) widget->_finishedFocusTarget();
      }));
}

void UIHUDInstantMazeFocusTarget::StopTimer() { MirelTimerEvent::Stop(TIMER_HASH, false); }

void UIHUDInstantMazeFocusTarget::Clear() {
  ResetTarget();
  if (_targetFrame) _targetFrame->SetActive(false);
  if (_coolCover) _coolCover->SetActive(false);
  if (_imageFocusTimer) _imageFocusTimer->SetFillAmount(0.0f);
  _instanceID = 0;
  // A pick left over from before the clear would otherwise replace the actor named by the next
  // ready entry.
  _deferredActorInstanceID = 0;
}

void UIHUDInstantMazeFocusTarget::OnClickFocusTarget() {
  EngineEventExtensions::Play(UISoundType::Focus);
  if (!_curTargetActor) {
    // With no target nothing is sent: the remembered pick is forgotten and a line on layer 3 tells
    // the player for 3 seconds.
    _deferredActorInstanceID = 0;
    if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) {
      hud->ShowInstantMessage(3, StringsFace::Text("comn_FailMsg_skillTargetEmpty"), 3.0f);
    }
    return;
  }
  // The ordered target is remembered as the deferred pick, so the ready status after the cool-down
  // shows it again and not the entry's actor, unless another pick has replaced it meanwhile.
  _deferredActorInstanceID = *_curTargetActor;
  MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get();
  if (!manager) return;
  const std::vector<std::int64_t> values{kFocusAction, *_curTargetActor};
  // No answer handler is given, so the button is not locked by the reply; within this class
  // SetStatus does that.
  manager->SendDungeonControlReq(M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION, &values, nullptr);
}
