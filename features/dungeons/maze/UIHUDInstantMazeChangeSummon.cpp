/*
 * Shows one actor as the target of a maze action, follows its HP and sends the action when the
 * button is pressed. A target comes from SetStatus, which takes the actor the server names, or
 * from SetFocusTarget, which takes a pick; both end in TakeTarget, which moves the single HP
 * listener to the new actor. HP events then redraw the gauge or drop a fallen target. A click
 * sends the target through the dungeon manager, and OnControlAnswer takes the reply.
 */
#include "features/dungeons/maze/UIHUDInstantMazeChangeSummon.h"

#include <vector>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/MazeTargetFrame.h"
#include "features/dungeons/maze/UIHUDInstantMazeFocusTarget.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/ActorPresentationFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

using M = MirelInstantDungeonManager;

namespace {

constexpr int kChangeSummonActivated = M::PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS::PROTO_INSTANCE_DUNGEON_TYPE_CONTROL_STATUS_ACTIVATED;

}  // namespace

UIHUDInstantMazeChangeSummon* UIHUDInstantMazeChangeSummon::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "uiviewUichangesummon", {220, 120}, {150, -300});
  auto* widget = root->AddComponent<UIHUDInstantMazeChangeSummon>();
  const MazeTargetFrame parts = MazeTargetFrame::Build(root->transform(), engine::Color(0.3f, 0.8f, 0.35f, 1.0f));
  widget->_targetFrame = parts.targetFrame;
  widget->_imageTargetThumbnail = parts.thumbnail;
  widget->_imageTargetHp = parts.hp;
  widget->_buttonFocusTarget = parts.button;
  widget->_coolCover = parts.coolCover;
  widget->_imageFocusTimer = parts.timer;
  return widget;
}

// The hash is this widget's own timer key, so stopping its timer does not name that of another
// widget.
UIHUDInstantMazeChangeSummon::UIHUDInstantMazeChangeSummon() : TIMER_HASH(MirelUtil::GetGuidHashString()) {}

void UIHUDInstantMazeChangeSummon::Awake() {
  // The click listener is attached only here, so Build has to fill the button before Awake runs;
  // otherwise the button gets no listener.
  if (!_buttonFocusTarget) return;
  _buttonFocusTarget->SetInteractable(true);
  engine::Ref<UIHUDInstantMazeChangeSummon> self(this);
  EngineEventExtensions::AddListener(_buttonFocusTarget->onClick, [self] {
    if (UIHUDInstantMazeChangeSummon* widget = self.Get()) widget->OnClickFocusTarget();
  }, UISoundType::ButtonClick);
}

void UIHUDInstantMazeChangeSummon::OnDestroy() {
  // Only the timer and the listener are taken down; the target's plate is not touched, unlike in
  // ResetTarget.
  StopTimer();
  DropHpListener();
}

void UIHUDInstantMazeChangeSummon::SetStatus(int status, std::int64_t instantID) {
  _status = status;
  // The status is stored in any case, but a target already held wins over the one named here, and
  // an id of 0 names nobody.
  if (instantID == 0 || _curTargetActor) return;
  // The server's named actor is shown whatever the status.
  if (MirelActor* actor = MirelActorManager::GetActor(instantID)) TakeTarget(*actor);
}

void UIHUDInstantMazeChangeSummon::SetFocusTarget(std::optional<std::int64_t> targetActor) {
  // An empty pick and an id with no actor behind it both become null. Null passes the check below
  // even while the action is activated, so a target can be cleared at that time but not replaced.
  MirelActor* actor = targetActor ? MirelActorManager::GetActor(*targetActor) : nullptr;
  if (_status == kChangeSummonActivated && actor) return;
  if (!actor) {
    if (_targetFrame) _targetFrame->SetActive(false);
    // The HP listener stays on the old actor for now. Its events are ignored because no target
    // matches them, and _listenedActor still tells the next DropHpListener where to remove it.
    _curTargetActor.reset();
    return;
  }
  ShowTarget(*actor);
}

void UIHUDInstantMazeChangeSummon::ShowTarget(MirelActor& actor) {
  if (_targetFrame) _targetFrame->SetActive(true);
  TakeTarget(actor);
  const GameActorData::Ptr row = GameActorData::Find(actor.ActorKey());
  // The key outlives the target, so picking another actor with the same key does not load the
  // portrait again. An actor without a row leaves the portrait as it was.
  if (!row || row->key == _actor_key) return;
  _actor_key = row->key;
  if (engine::Image* image = _imageTargetThumbnail.Get()) {
    image->sceneObject()->SetActive(false);
    _thumbnail.Load(image, ResourcePathExtensions::GetPortraitIconPath(*row));
  }
}

void UIHUDInstantMazeChangeSummon::TakeTarget(MirelActor& actor) {
  // The previous target keeps its plate; the widget's listener leaves it.
  DropHpListener();
  _curTargetActor = actor.InstanceID();
  // Overwritten only after the drop above, which needs the old id and token to find its listener.
  // Done the other way round, the old actor would keep it.
  _listenedActor = _curTargetActor;
  engine::Ref<UIHUDInstantMazeChangeSummon> self(this);
  _hpToken = actor.PlayerData().EventChangeHp.Add([self](std::int64_t id, std::int64_t, std::int64_t cur, std::int64_t max) {
    if (UIHUDInstantMazeChangeSummon* widget = self.Get()) widget->OnChangeHp(id, cur, max);
  });
  if (_imageTargetHp) _imageTargetHp->sceneObject()->SetActive(true);
  // The event reports changes only, so the present HP is read here; otherwise the gauge would show
  // the previous target's value until the next hit.
  SetHp(actor.PlayerData().CurHP(), actor.PlayerData().MaxHP());
}

void UIHUDInstantMazeChangeSummon::OnChangeHp(std::int64_t instanceId, std::int64_t cur, std::int64_t max) {
  // An empty target equals no id, so late events from a dropped actor end here. Events are also
  // ignored while the widget is not visible.
  if (!sceneObject()->activeInHierarchy() || _curTargetActor != instanceId) return;
  // At zero HP a target that can still be rescued is kept and its gauge drawn at zero.
  if (cur > 0 || ActorPresentationFace::Get().IsPossibleRescue(instanceId)) {
    SetHp(cur, max);
    return;
  }
  // Comes before the id is cleared, because ResetTarget finds the actor whose plate it releases by
  // that id.
  ResetTarget();
  _curTargetActor.reset();
}

void UIHUDInstantMazeChangeSummon::DropHpListener() {
  // The actor is looked up again by id because it may have left the manager since. Token and id
  // are cleared either way, so a second call finds nothing to do.
  MirelActor* actor = _listenedActor ? MirelActorManager::GetActor(*_listenedActor) : nullptr;
  if (actor && _hpToken) actor->PlayerData().EventChangeHp.Remove(*_hpToken);
  _hpToken.reset();
  _listenedActor.reset();
}

// Leaves _curTargetActor set, for the caller to clear.
void UIHUDInstantMazeChangeSummon::ResetTarget() {
  MirelActor* actor = _curTargetActor ? MirelActorManager::GetActor(*_curTargetActor) : nullptr;
  DropHpListener();
  if (actor) UIHUDInstantMazeFocusTarget::ReleasePlate(*actor);
  if (_imageTargetHp) _imageTargetHp->sceneObject()->SetActive(false);
}

void UIHUDInstantMazeChangeSummon::SetHp(std::int64_t curHp, std::int64_t maxHp) {
  MazeTargetFrame::ShowHp(_imageTargetHp.Get(), curHp, maxHp);
}

void UIHUDInstantMazeChangeSummon::SetTimer(float curTime, float targetTime) {
  StopTimer();
  engine::Image* gauge = _imageFocusTimer.Get();
  if (!gauge) return;
  gauge->SetFillAmount(0.0f);
  gauge->sceneObject()->SetActive(false);
  // A negative target time means no timer: the old one is stopped, the gauge stays hidden and the
  // button keeps its state.
  if (targetTime < 0.0f) return;
  gauge->sceneObject()->SetActive(true);
  if (_buttonFocusTarget) _buttonFocusTarget->SetInteractable(false);
  engine::Ref<UIHUDInstantMazeChangeSummon> self(this);
  MirelTimerEvent::Play(
      this, TIMER_HASH, curTime, targetTime,
      MirelTimerEvent::UpdateEvent([self](float current, float total) {
        UIHUDInstantMazeChangeSummon* widget = self.Get();
        // The gauge grows with the elapsed share: 3 of 12 seconds gives 0.25. A total of 0 is
        // skipped to avoid dividing by it.
        if (widget && total > 0.0f) widget->_imageFocusTimer->SetFillAmount(current / total);
      }),
      MirelTimerEvent::FinishEvent([self] {
        UIHUDInstantMazeChangeSummon* widget = self.Get();
        if (!widget) return;
        widget->_imageFocusTimer->SetFillAmount(0.0f);
        widget->_imageFocusTimer->sceneObject()->SetActive(false);
        // Gives back the button that SetTimer locked when the run began.
        if (widget->_buttonFocusTarget) widget->_buttonFocusTarget->SetInteractable(true);
      }));
}

void UIHUDInstantMazeChangeSummon::StopTimer() { MirelTimerEvent::Stop(TIMER_HASH, false); }

void UIHUDInstantMazeChangeSummon::OnClickFocusTarget() {
  EngineEventExtensions::Play(UISoundType::Focus);
  if (!_curTargetActor) {
    HudFace::Get().OpenTopMessageByKey(kEmptyTargetKey);
    return;
  }
  MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get();
  if (!manager) return;
  // The order of the values matters: the action number first, then the target's instance id.
  const std::vector<std::int64_t> values{kFocusAction, *_curTargetActor};
  engine::Ref<UIHUDInstantMazeChangeSummon> self(this);
  manager->SendDungeonControlReq(M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION, &values,
                                 [self](const KVNF::sc_instance_dungeon_control_res& res) {
                                   if (UIHUDInstantMazeChangeSummon* widget = self.Get()) widget->OnControlAnswer(res);
                                 });
}

void UIHUDInstantMazeChangeSummon::OnControlAnswer(const KVNF::sc_instance_dungeon_control_res& res) {
  // The indicator stops on a failed answer too, so it does not go on turning after a refusal.
  UIThrobber::StopIndicator();
  // The button is locked only by a result of 0 for an action request; a failed order leaves it
  // usable for another try.
  if (res.result() == 0 && res.control_type() == M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION && _buttonFocusTarget) {
    _buttonFocusTarget->SetInteractable(false);
  }
}
