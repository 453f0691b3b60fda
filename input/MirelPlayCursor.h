#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "util/MirelSafeAsyncClass.h"

// The world cursors of the field: the move cursor at a tapped ground point,
// and the friend and enemy select cursors under the selected actor's floor
// socket, which follow it and go when the actor is gone. Each cursor is one
// effect instance (played outside the effect cap, never timed out), loaded
// on first show and then parked and reused. Sits on the play scene's
// "Main Camera". Main thread only.
class MirelPlayCursor : public engine::Behaviour {
 public:
  enum class SelectActorType : int { Enemy = 0, Npc = 1, Party = 2, None = 3 };

  static constexpr std::string_view kMovingCursor = "fx/common00/common_movingcursor/movingcursor.template";
  static constexpr std::string_view kSelectFriendCursor =
      "fx/common00/common_movingcursor/selectingcursor_friendly.template";
  static constexpr std::string_view kSelectEnemyCursor =
      "fx/common00/common_movingcursor/selectingcursor_enemy.template";

  MirelPlayCursor();
  ~MirelPlayCursor() override;

  void ShowMoveCursor(const engine::Vector3& point);
  void HideMoveCursor();
  // The select cursor on an actor: nothing for an actor without an NPC type
  // row, one whose row has interactionNpcType 2, or without a local player.
  // None picks Enemy when the local player may attack the actor, else Npc.
  // The cursor follows the actor model's FLOOR socket; none: no cursor.
  void ShowSelectCursor(std::int64_t actorId, SelectActorType type);
  // The friend (true) or enemy cursor following `target`; the other one
  // stops.
  void ShowSelectCursorEffect(bool isFriendshopPick, engine::Transform* target);
  void HideSelectCursor();
  // The attack cursor is never shown.
  void ShowAttackCursor(std::int64_t /*actorId*/) {}
  void HideAttackCursor();
  void HideCursorAll();
  std::int64_t SelectCursorActorID() const { return selectCursorActorID; }

  // The cursor instances once loaded (none before).
  engine::SceneObject* MoveCursor() const { return movingCursorEffect.holder.Value().Get(); }
  engine::SceneObject* FriendCursor() const { return selectCursorEffect_Friend.holder.Value().Get(); }
  engine::SceneObject* EnemyCursor() const { return selectCursorEffect_Enemy.holder.Value().Get(); }

  // Activates the object and plays its particle systems; StopCursor stops
  // them, parks the object at the origin and deactivates it.
  static void PlayCursor(engine::SceneObject* go);
  static void StopCursor(engine::SceneObject* go);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  using Holder = MirelSafeAsyncClass<engine::Ref<engine::SceneObject>>;
  // One cursor's holder and whether its load has been asked for.
  struct Cursor {
    Holder holder;
    std::shared_ptr<bool> requested = std::make_shared<bool>(false);
  };
  // Starts the cursor's load once; a load that fails leaves it empty and
  // unasked, so that the next show tries again and nothing waits for ever.
  void Prepare(Cursor& cursor, std::string_view path, bool hideInCutScene);
  static void Release(Cursor& cursor);
  static void Follow(engine::SceneObject* cursor, const engine::Transform* target);

  Cursor movingCursorEffect;
  Cursor selectCursorEffect_Friend;
  Cursor selectCursorEffect_Enemy;
  Cursor attackCursorEffect;
  // The socket each shown cursor follows.
  engine::Ref<engine::Transform> selectCursorEffect_Friend_Target;
  engine::Ref<engine::Transform> selectCursorEffect_Enemy_Traget;
  engine::Ref<engine::Transform> attackCursorEffect_Traget;
  std::int64_t selectCursorActorID = 0;
  std::int64_t attackCursorActorID = 0;
  bool _isShowSelectCursorEffect = false;
};
