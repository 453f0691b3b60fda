#include "input/MirelPlayCursor.h"

#include <optional>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "input/MirelSceneObjectHideControlManager.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"

namespace {

constexpr int kActorTypePC = 0;
constexpr int kInteractionNoCursor = 2;

}  // namespace

MirelPlayCursor::MirelPlayCursor() = default;

MirelPlayCursor::~MirelPlayCursor() = default;

void MirelPlayCursor::Prepare(Cursor& cursor, std::string_view path, bool hideInCutScene) {
  if (*cursor.requested || cursor.holder.Value()) return;
  *cursor.requested = true;
  std::string address(path);
  std::weak_ptr<bool> requested = cursor.requested;
  cursor.holder.Set(
      [address, hideInCutScene, requested](std::function<void(engine::Ref<engine::SceneObject>)> done) {
        AssetsFace::Get().InstantiateAsync(0, address, [hideInCutScene, requested, done](engine::SceneObject* go) {
          if (go) {
            go->transform()->SetPosition(engine::Vector3());
            if (hideInCutScene) MirelSceneObjectHideControlManager::Add(go, SceneObjectShowStatusFlag::ALL, false);
          } else if (std::shared_ptr<bool> asked = requested.lock()) {
            *asked = false;
          }
          done(engine::Ref<engine::SceneObject>(go));
        });
      },
      [](engine::Ref<engine::SceneObject> instance) {
        if (engine::SceneObject* go = instance.Get()) {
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
  HideMoveCursor();
  Prepare(movingCursorEffect, kMovingCursor, false);
  movingCursorEffect.holder.Excute([this, point] {
    engine::SceneObject* go = MoveCursor();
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
  ShowSelectCursorEffect(type == SelectActorType::Npc || type == SelectActorType::Party, actorId);
}

void MirelPlayCursor::ShowSelectCursorEffect(bool isFriendshopPick, std::int64_t targetActorId) {
  Cursor& shown = isFriendshopPick ? selectCursorEffect_Friend : selectCursorEffect_Enemy;
  Cursor& other = isFriendshopPick ? selectCursorEffect_Enemy : selectCursorEffect_Friend;
  (isFriendshopPick ? selectCursorEffect_Friend_Target : selectCursorEffect_Enemy_Traget) = targetActorId;
  Prepare(shown, isFriendshopPick ? kSelectFriendCursor : kSelectEnemyCursor, true);
  Holder* holder = &shown.holder;
  shown.holder.Excute([holder, targetActorId] {
    PlayCursor(holder->Value().Get());
    Follow(holder->Value().Get(), targetActorId);
  });
  (isFriendshopPick ? selectCursorEffect_Enemy_Traget : selectCursorEffect_Friend_Target) = 0;
  engine::SceneObject* otherCursor = other.holder.Value().Get();
  if (otherCursor && otherCursor->activeSelf()) StopCursor(otherCursor);
  _isShowSelectCursorEffect = true;
}

void MirelPlayCursor::HideSelectCursor() {
  selectCursorEffect_Friend_Target = 0;
  selectCursorEffect_Enemy_Traget = 0;
  if (_isShowSelectCursorEffect) {
    StopCursor(FriendCursor());
    StopCursor(EnemyCursor());
  }
  _isShowSelectCursorEffect = false;
  selectCursorActorID = -1;
}

// Only a real actor id (> 0) ties the attack cursor to the select cursor:
// with neither shown (both ids unset), hiding the attack cursor leaves the
// select cursor alone.
void MirelPlayCursor::HideAttackCursor() {
  StopCursor(attackCursorEffect.holder.Value().Get());
  attackCursorEffect_Traget = 0;
  if (attackCursorActorID > 0 && selectCursorActorID == attackCursorActorID) HideSelectCursor();
  attackCursorActorID = -1;
}

void MirelPlayCursor::HideCursorAll() {
  HideMoveCursor();
  HideSelectCursor();
  HideAttackCursor();
}

void MirelPlayCursor::Follow(engine::SceneObject* cursor, std::int64_t targetActorId) {
  if (!cursor || targetActorId == 0) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.GetActor(targetActorId)) return;
  cursor->transform()->SetPosition(actors.Position(targetActorId));
}

void MirelPlayCursor::Update() {
  ActorsFace& actors = ActorsFace::Get();
  auto gone = [&actors](std::int64_t id) {
    const std::optional<MirelPickActor> actor = actors.PickActor(id);
    if (!actor) return true;
    return actor->isDeadOrGroggy && actor->actorType != kActorTypePC;
  };
  if (selectCursorActorID > 0 && gone(selectCursorActorID)) HideSelectCursor();
  if (attackCursorActorID > 0 && gone(attackCursorActorID)) HideAttackCursor();
  Follow(FriendCursor(), selectCursorEffect_Friend_Target);
  Follow(EnemyCursor(), selectCursorEffect_Enemy_Traget);
  Follow(attackCursorEffect.holder.Value().Get(), attackCursorEffect_Traget);
}

void MirelPlayCursor::OnDestroy() {
  Release(movingCursorEffect);
  Release(selectCursorEffect_Friend);
  Release(selectCursorEffect_Enemy);
  Release(attackCursorEffect);
}
