/*
 * Loads each cursor effect on demand, then moves, plays and stops the same instance on later
 * shows. A show call goes through Prepare, which starts the load if needed, and then hands the
 * holder a callback that places and plays the effect. Selecting also records the actor id and the
 * socket to follow; Update uses these each frame to drop cursors of vanished actors and to move
 * the others. Friend and enemy cursors exclude each other, and hiding keeps the loaded instances
 * for reuse.
 */
#include "input/MirelPlayCursor.h"

#include <optional>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "input/MirelSceneObjectHideControlManager.h"
#include "actor/presentation/BodySocketType.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"

namespace {

constexpr int kActorTypePC = 0;
constexpr int kInteractionNoCursor = 2;

}  // namespace

MirelPlayCursor::MirelPlayCursor() = default;

MirelPlayCursor::~MirelPlayCursor() = default;

void MirelPlayCursor::Prepare(Cursor& cursor, std::string_view path, bool hideInCutScene) {
  // A load under way or an instance already present makes this a no-op, so the show methods may
  // call it every time.
  if (*cursor.requested || cursor.holder.Value()) return;
  *cursor.requested = true;
  std::string address(path);
  // The load may end after this component is destroyed, so the failure callback holds the flag
  // weakly and skips it once the cursor is gone.
  std::weak_ptr<bool> requested = cursor.requested;
  cursor.holder.Set(
      [address, hideInCutScene, requested](std::function<void(engine::Ref<engine::SceneObject>)> done) {
        // Outside the effect cap, at the world origin, unrotated, with no
        // parent and no life time.
        ActorPresentationFace::EffectRequest request;
        request.isCheckIgnoreMaxCnt = true;
        request.effectPath = address;
        request.isParentScale = true;
        request.loaded = [hideInCutScene, done](engine::SceneObject* go) {
          // ALL is 12, the cut scene bit 4 plus the NPC talk bit 8, so either status hides the
          // cursor. Passing false lets the registry's Clear drop the entry.
          if (go && hideInCutScene) MirelSceneObjectHideControlManager::Add(go, SceneObjectShowStatusFlag::ALL, false);
          done(engine::Ref<engine::SceneObject>(go));
        };
        request.failed = [requested, done] {
          // The flag is lowered before done reports the empty result, so a show that follows from
          // it can already start a new load.
          if (std::shared_ptr<bool> asked = requested.lock()) *asked = false;
          done(engine::Ref<engine::SceneObject>());
        };
        ActorPresentationFace::Get().PlayAsync(std::move(request));
      },
      [](engine::Ref<engine::SceneObject> instance) {
        if (engine::SceneObject* go = instance.Get()) {
          // Remove matches by pointer, so it comes before the object is destroyed. For the move
          // cursor, which was not registered, it finds nothing.
          MirelSceneObjectHideControlManager::Remove(go);
          engine::Object::Destroy(go);
        }
      });
}

void MirelPlayCursor::Release(Cursor& cursor) {
  cursor.holder.Clear();
  *cursor.requested = false;
}

void MirelPlayCursor::PlayCursor(engine::SceneObject* go) {
  if (!go) return;
  go->SetActive(true);
  for (engine::ParticleSystem* particles : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->Play(false);
  }
}

void MirelPlayCursor::StopCursor(engine::SceneObject* go) {
  if (!go) return;
  for (engine::ParticleSystem* particles : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->Stop(false);
  }
  go->transform()->SetPosition(engine::Vector3());
  go->SetActive(false);
}

void MirelPlayCursor::ShowMoveCursor(const engine::Vector3& point) {
  // Stopping first makes a second tap restart the effect at the new point. Before the first load
  // there is no instance and this does nothing.
  HideMoveCursor();
  Prepare(movingCursorEffect, kMovingCursor, false);
  movingCursorEffect.holder.Excute([this, point] {
    engine::SceneObject* go = MoveCursor();
    // After a failed load the instance is null, and the tap simply shows no cursor.
    if (!go) return;
    go->transform()->SetPosition(point);
    PlayCursor(go);
  });
}

void MirelPlayCursor::HideMoveCursor() {
  StopCursor(MoveCursor());
}

void MirelPlayCursor::ShowSelectCursor(std::int64_t actorId, SelectActorType type) {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelPickActor> actor = actors.PickActor(actorId);
  if (!actor || !actor->npcTypeGroup || actor->interactionNpcType == kInteractionNoCursor) return;
  if (!actors.HasControlActor()) return;
  selectCursorActorID = actorId;
  if (type == SelectActorType::None) type = actor->isAttackAble ? SelectActorType::Enemy : SelectActorType::Npc;
  engine::Transform* target = actors.SocketTransform(actorId, BodySocketType::FLOOR);
  if (!target) return;
  // Npc and Party share the friend cursor. For example, None on an attackable actor has become
  // Enemy above, so false is passed and the enemy cursor shows.
  ShowSelectCursorEffect(type == SelectActorType::Npc || type == SelectActorType::Party, target);
}

void MirelPlayCursor::ShowSelectCursorEffect(bool isFriendshopPick, engine::Transform* target) {
  Cursor& shown = isFriendshopPick ? selectCursorEffect_Friend : selectCursorEffect_Enemy;
  Cursor& other = isFriendshopPick ? selectCursorEffect_Enemy : selectCursorEffect_Friend;
  engine::Ref<engine::Transform>& shownTarget =
      isFriendshopPick ? selectCursorEffect_Friend_Target : selectCursorEffect_Enemy_Traget;
  // Stored before the load is requested, because the callback reads this member by reference: an
  // effect that arrives late is placed at the newest target.
  shownTarget = target;
  Prepare(shown, isFriendshopPick ? kSelectFriendCursor : kSelectEnemyCursor, true);
  Holder* holder = &shown.holder;
  shown.holder.Excute([holder, &shownTarget] {
    engine::SceneObject* go = holder->Value().Get();
    if (!go) return;
    PlayCursor(go);
    // Places the cursor right away, without waiting for the next Update.
    Follow(go, shownTarget.Get());
  });
  (isFriendshopPick ? selectCursorEffect_Enemy_Traget : selectCursorEffect_Friend_Target) = nullptr;
  engine::SceneObject* otherCursor = other.holder.Value().Get();
  // The active check spares a cursor that is already parked from being stopped again.
  if (otherCursor && otherCursor->activeSelf()) StopCursor(otherCursor);
  _isShowSelectCursorEffect = true;
}

void MirelPlayCursor::HideSelectCursor() {
  selectCursorEffect_Friend_Target = nullptr;
  selectCursorEffect_Enemy_Traget = nullptr;
  if (_isShowSelectCursorEffect) {
    StopCursor(FriendCursor());
    StopCursor(EnemyCursor());
  }
  _isShowSelectCursorEffect = false;
  // Both -1 and the initial 0 fail the "> 0" tests in Update and HideAttackCursor, so either means
  // that no actor is selected.
  selectCursorActorID = -1;
}

// Only a real actor id (> 0) ties the attack cursor to the select cursor:
// with neither shown (both ids unset), hiding the attack cursor leaves the
// select cursor alone.
void MirelPlayCursor::HideAttackCursor() {
  StopCursor(attackCursorEffect.holder.Value().Get());
  attackCursorEffect_Traget = nullptr;
  // The ids are compared before the attack id is reset below. With both at 42 the select cursor
  // goes too; with 42 and 43 it stays.
  if (attackCursorActorID > 0 && selectCursorActorID == attackCursorActorID) HideSelectCursor();
  attackCursorActorID = -1;
}

void MirelPlayCursor::HideCursorAll() {
  HideMoveCursor();
  HideSelectCursor();
  HideAttackCursor();
}

void MirelPlayCursor::Follow(engine::SceneObject* cursor, const engine::Transform* target) {
  if (cursor && target) cursor->transform()->SetPosition(target->position());
}

void MirelPlayCursor::Update() {
  ActorsFace& actors = ActorsFace::Get();
  auto gone = [&actors](std::int64_t id) {
    const std::optional<MirelPickActor> actor = actors.PickActor(id);
    // An actor that can no longer be looked up counts as gone. One that is dead or groggy does
    // too, unless it is of type 0, which keeps its cursor.
    if (!actor) return true;
    return actor->isDeadOrGroggy && actor->actorType != kActorTypePC;
  };
  // These checks run before the Follow calls: hiding clears the targets, so a cursor dropped in
  // this frame is not moved away from the origin again.
  if (selectCursorActorID > 0 && gone(selectCursorActorID)) HideSelectCursor();
  if (attackCursorActorID > 0 && gone(attackCursorActorID)) HideAttackCursor();
  Follow(FriendCursor(), selectCursorEffect_Friend_Target.Get());
  Follow(EnemyCursor(), selectCursorEffect_Enemy_Traget.Get());
}

void MirelPlayCursor::OnDestroy() {
  Release(movingCursorEffect);
  Release(selectCursorEffect_Friend);
  Release(selectCursorEffect_Enemy);
  Release(attackCursorEffect);
}
