/*
 * Casts a tap's ray into the scene and turns what it meets into calls on the service faces: a
 * walk, an action on an actor, a sprite press or a maze selection. A pick for an actor first
 * resolves the hit collider to pick data and then chooses by NPC type group; a ground pick marks
 * the point and then walks there. While the player is in a jump, the walk or action is stored as
 * the jump's after-event and runs later. A false result leaves the tap to the caller's next
 * choice, while true consumes it even if nothing moved. The one piece of state kept between calls
 * is the sprite button last touched.
 */
#include "input/Pick3DObject.h"

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"
#include "services/ISpriteRendererTouchEvent.h"
#include "input/MirelPlay.h"
#include "input/MirelPlayCursor.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelInstantMazeCameraState.h"
#include "services/DungeonsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UIViewState.h"
#include "services/ActorPresentationFace.h"
#include "services/HudFace.h"
#include "services/PrivateLandFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "util/MirelUtil.h"

namespace Mirel {

engine::Ref<engine::Component> Pick3DObject::_curSpriteTouchEvent;

namespace {

constexpr int kServerActorStateInvincible = 3;
constexpr float kNearGround = 0.5f;
constexpr float kArrowKeyYawSpeed = 700.0f;

// Null while there is no play object or it has no cursor, so every caller tests the result.
MirelPlayCursor* Cursor() {
  MirelPlay* play = MirelPlay::IsInatance() ? MirelPlay::Instance() : nullptr;
  return play ? play->PlayCursor() : nullptr;
}

int CharacterLayers() { return MirelUtil::LayerMaskOf("Character") | MirelUtil::LayerMaskOf("CharacterT"); }

// The result is constant: it lets the action choice start the walk and report the tap as handled
// in one statement.
bool DoMoveTarget(std::int64_t id, Pick3DObject::MoveAfterActionType action) {
  ActorsFace::Get().DoMoveTargetActor(id, static_cast<int>(action), false);
  if (MirelPlayCursor* cursor = Cursor()) cursor->ShowSelectCursor(id, MirelPlayCursor::SelectActorType::None);
  return true;
}

// The walkable ground under the ray, marked with the move cursor; none
// without a hit.
std::optional<engine::Vector3> MarkGround(const engine::Ray& touchRay) {
  engine::Vector3 hitPos;
  engine::Collider* hit = nullptr;
  if (!MirelUtil::RaycastNonAlloc(touchRay.origin, touchRay.direction, "WalkableGround", hitPos, hit)) {
    return std::nullopt;
  }
  if (MirelPlayCursor* cursor = Cursor()) {
    cursor->ShowMoveCursor(hitPos);
    cursor->HideSelectCursor();
  }
  return hitPos;
}

}  // namespace

// The stored reference is to a component, since the touch interface is not one; the cast goes back
// across to the interface and gives null when nothing is stored.
ISpriteRendererTouchEvent* Pick3DObject::CurrentSprite() {
  return dynamic_cast<ISpriteRendererTouchEvent*>(_curSpriteTouchEvent.Get());
}

void Pick3DObject::Clear() { _curSpriteTouchEvent = nullptr; }

bool Pick3DObject::PickTerrain(const engine::Ray& touchRay, const MirelTouch&) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  // Runs before the readiness test, so a tap by a player who cannot move still changes the HUD.
  HudFace::Get().ChangeToTargetOrHide(false);
  if (!actors.IsReadyToPick(false)) return false;
  QuestsFace::Get().CloseActionMenuPanels();
  const std::optional<engine::Vector3> ground = MarkGround(touchRay);
  if (!ground) return false;
  const engine::Vector3 hitPos = *ground;
  PickTerrainProcess(hitPos);
  PvpFace::Get().ClearPKTarget();
  return true;
}

void Pick3DObject::PickTerrainProcess(const engine::Vector3& hitPos) {
  ActorsFace& actors = ActorsFace::Get();
  if (actors.IsJumpActionAfterMove()) {
    // Only the point is captured. The distance to the player is measured when the event runs, from
    // where the player then stands.
    actors.SetJumpAfterEvent([hitPos] { PickTerrainProcessAction(hitPos); });
    return;
  }
  PickTerrainProcessAction(hitPos);
}

void Pick3DObject::PickTerrainProcessAction(const engine::Vector3& hitPos) {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t self = actors.ControlActorId();
  // A point within 0.5 of the player starts no walk: from the origin, a tap at (0.3, 0, 0.2) is
  // about 0.36 away. The move cursor was already shown when the ground was marked, so it is hidden
  // again below.
  if (self >= 0 && (hitPos - actors.Position(self)).Magnitude() > kNearGround) {
    actors.DoMoveHitPoint(hitPos);
    actors.ResetTarget();
    return;
  }
  if (MirelPlayCursor* cursor = Cursor()) cursor->HideMoveCursor();
}

std::optional<MirelPickData> Pick3DObject::CastPickable(const engine::Ray& touchRay, bool* hitCharacter) {
  engine::Vector3 hitPos;
  engine::Collider* hit = nullptr;
  const bool met =
      MirelUtil::RaycastCharacter(touchRay.origin, touchRay.direction, CharacterLayers(), hitPos, hit, false) && hit;
  // Written on both outcomes, so a caller can tell a character hit without pick data from a ray
  // that met nothing.
  if (hitCharacter) *hitCharacter = met;
  if (!met) return std::nullopt;
  // The hit collider's pickable object: on the object, its parent, or
  // three levels up under a "collision" child.
  ActorsFace& actors = ActorsFace::Get();
  engine::SceneObject* object = hit->sceneObject();
  std::optional<MirelPickData> pickable = actors.FindPickData(object);
  engine::Transform* parent = object->transform()->parent();
  // Under a "collision" parent only the object three levels above the collider is asked; the
  // parent itself is not tried as a fallback.
  if (!pickable && parent && parent->sceneObject()->name() == "collision") {
    engine::Transform* owner = parent->parent();
    if (owner && owner->parent()) pickable = actors.FindPickData(owner->parent()->sceneObject());
  } else if (!pickable && parent) {
    pickable = actors.FindPickData(parent->sceneObject());
  }
  return pickable;
}

bool Pick3DObject::PickActors(const engine::Ray& touchRay, const MirelTouch&) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.IsReadyToPick(true)) return false;
  std::optional<MirelPickData> pickable = CastPickable(touchRay);
  // A housing object with seats takes the tap that met no actor.
  if (!pickable) return PrivateLandFace::Get().PickInteractionObject(touchRay);
  if (pickable->isActor) {
    const std::optional<MirelPickActor> actor = actors.PickActor(pickable->actorId);
    // Tested before the capsules are compared, so a placement dummy gets its cursor even when its
    // capsule differs from the player's.
    if (actor && actor->isPlacementDummy) {
      PickDummyActorProcess(pickable->actorId);
      return true;
    }
    const std::optional<MirelActorInfo> self = actors.GetActor(actors.ControlActorId());
    // An actor in another capsule is not picked, and false lets the tap go on to the ground. The
    // comparison needs both records; if either is missing, the pick continues.
    if (actor && self && actor->curCUID != self->curCUID) return false;
  }
  if (actors.IsJumpActionAfterMove()) {
    // The event runs after this call has returned, so it owns a copy of the pick data. Its own
    // result is dropped, as the tap has already been reported as handled.
    MirelPickData deferred = *pickable;
    actors.SetJumpAfterEvent([deferred] { PickActorProcess(deferred, false); });
    return true;
  }
  return PickActorProcess(*pickable, false);
}

void Pick3DObject::PickDummyActorProcess(std::int64_t actorId) {
  if (MirelPlayCursor* cursor = Cursor()) cursor->ShowSelectCursor(actorId, MirelPlayCursor::SelectActorType::Npc);
}

bool Pick3DObject::PickActorProcess(const MirelPickData& pickAbleObject, bool isForce) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  if (MirelPlayCursor* cursor = Cursor()) cursor->HideMoveCursor();
  QuestsFace::Get().CloseActionMenuPanels();
  const std::int64_t id = pickAbleObject.actorId;
  const std::optional<MirelPickActor> actor =
      pickAbleObject.isActor ? actors.PickActor(id) : std::optional<MirelPickActor>();
  // Pick data without an actor, and an actor without a type group, are both treated as plain
  // objects.
  const int group = actor && actor->npcTypeGroup ? *actor->npcTypeGroup : TYPE_GROUP_OBJECT;
  PvpFace& pvp = PvpFace::Get();
  if (pvp.IsPvpRoom()) {
    // Before the match starts the tap is swallowed: true keeps the caller from walking to the
    // ground behind the actor.
    if (!pvp.IsPvpStart()) return true;
    // Setting the target here makes the player case below find this id already targeted, so in a
    // match the first tap attacks. Elsewhere the first tap only targets.
    if (group == TYPE_GROUP_PLAYER && actor) pvp.SetPKTarget(id);
  }
  HudFace::Get().ShowSelectActorInfo(actor ? id : -1);
  MirelPlayCursor* cursor = Cursor();
  switch (group) {
    case TYPE_GROUP_STONE_MONSTER:
      if (!actor) return true;
      // `isForce` matters only here: it lets a stone monster be attacked although it is not marked
      // attackable.
      if (actor->isAttackAble || isForce) return DoMoveTarget(id, MoveAfterActionType::Attack);
      return false;
    case TYPE_GROUP_GATHER:
      pvp.ClearPKTarget();
      return DoMoveTarget(id, MoveAfterActionType::Gather);
    case TYPE_GROUP_WAYPOINT:
    case TYPE_GROUP_INSTANCE:
    case TYPE_GROUP_NPC:
      pvp.ClearPKTarget();
      // While auto quest runs, the player gets a message instead of a walk; the select cursor is
      // shown either way.
      if (TutorialsFace::Get().IsAIModeState(TutorialsFace::kAIModeAutoQuest)) {
        HudFace::Get().QuestProgressMessageAdd("System_autoQuest_npctouch", HudFace::kMsgQuestTimeLimit);
      } else {
        DoMoveTarget(id, MoveAfterActionType::NpcTalk);
      }
      if (cursor) cursor->ShowSelectCursor(id, MirelPlayCursor::SelectActorType::None);
      return true;
    case TYPE_GROUP_PLAYER:
      if (!actor || !actor->isInit) return true;
      if (cursor) cursor->ShowSelectCursor(id, MirelPlayCursor::SelectActorType::None);
      // A groggy player still waiting for help is rescued, not targeted.
      if (ActorPresentationFace::Get().IsPossibleRescue(id)) {
        ActorPresentationFace::Get().OnClickRescueOnBtn(id);
        return true;
      }
      // The first tap stores the target and stops. A second tap on the same player finds the id
      // equal and goes on to the attack.
      if (pvp.PKTargetId() != id) {
        pvp.SetPKTarget(id);
        return true;
      }
      return DoMoveTarget(id, MoveAfterActionType::Attack);
    case TYPE_GROUP_OBJECT:
      // An object without an actor record or with an emotion type is walked to for the emotion. If
      // that emotion is already being played on it, the tap is consumed without a new walk.
      if (!actor || actor->isEmotionNpcType) {
        if (actor && actors.IsPlayingEmotionOn(id)) return true;
        pvp.ClearPKTarget();
        return DoMoveTarget(id, MoveAfterActionType::Emotion);
      }
      if (!actor->isAttackAble) return false;
      pvp.ClearPKTarget();
      return DoMoveTarget(id, MoveAfterActionType::Attack);
    // Takes the groups without a case of their own, such as 12. Once initialised, an invincible
    // actor gives the tap back with false, while one that may not be attacked consumes it with
    // true.
    default:
      pvp.ClearPKTarget();
      if (actor && actor->isInit) {
        if (actor->serverActorState == kServerActorStateInvincible) return false;
        if (!actor->isAttackAble) return true;
      }
      return DoMoveTarget(id, MoveAfterActionType::Attack);
  }
}

bool Pick3DObject::Pick2DSprite(const engine::Ray& touchRay, const MirelTouch& gameTouch) {
  engine::Vector3 hitPos;
  engine::Collider* hit = nullptr;
  if (MirelUtil::RaycastNonAllocDist(touchRay.origin, touchRay.direction, "2DSprite", hitPos, hit) && hit) {
    engine::SceneObject* object = hit->sceneObject();
    auto* handler = object->GetComponentInParent<ISpriteRendererTouchEvent>(true);
    if (!handler) return false;
    // Stored in every phase, so a later release away from the sprite can still reach it.
    _curSpriteTouchEvent = dynamic_cast<engine::Component*>(handler);
    if (gameTouch.phase == engine::TouchPhase::Ended) {
      handler->OnTouchUp(true);
      _curSpriteTouchEvent = nullptr;
      return true;
    }
    if (gameTouch.phase == engine::TouchPhase::Began) {
      handler->OnTouchDown();
      return true;
    }
    return false;
  }
  if (gameTouch.phase != engine::TouchPhase::Ended) return false;
  // The finger was lifted off the sprites: the stored one hears a failed release and is then
  // forgotten, so it cannot be released twice.
  if (ISpriteRendererTouchEvent* pressed = CurrentSprite()) pressed->OnTouchUp(false);
  _curSpriteTouchEvent = nullptr;
  return true;
}

void Pick3DObject::RotateArrowKeyCamera(float sign) {
  if (WorldMapFace::Get().IsWorldmapPanelShown()) return;
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  if (!manager) return;
  // Scaling by frame time keeps the turn rate independent of the frame rate. At 0.02 s a frame the
  // yaw input is 700 * 0.02 * 0.1 = 1.4, signed by the key.
  manager->OnTouchMove(kArrowKeyYawSpeed * engine::Time::deltaTime() * sign * 0.1f, 0.0f, 0.0f, engine::Vector2(0, 0),
                       MirelTouch::eEXT_TYPE::eNone);
}

// ---- the instant maze ----

namespace {

// Null when the manager is missing or another camera state is current; the maze picks then skip
// the camera step.
MirelInstantMazeCameraState* MazeCamera() {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  return manager ? dynamic_cast<MirelInstantMazeCameraState*>(manager->GetCurrentState()) : nullptr;
}

}  // namespace

bool Pick3DObject::PickTerrainProcessForInstantMaze(const engine::Ray& touchRay, const MirelTouch&) {
  if (!UI::Util::UIViewState::IsInstantMazePlay()) return false;
  // Marking comes before the summon checks, so a ground tap in the maze shows the move cursor even
  // when it is refused.
  const std::optional<engine::Vector3> ground = MarkGround(touchRay);
  if (!ground) return false;
  const engine::Vector3 hitPos = *ground;
  DungeonsFace& maze = DungeonsFace::Get();
  if (maze.SelectSummonSlotIndex() == -1 || !maze.IsChangeSummonMode()) return false;
  // The camera lets go of its selected actor before the joker slot is checked, so this happens
  // even when no joker can be moved.
  if (MirelInstantMazeCameraState* camera = MazeCamera()) camera->SelectActor.reset();
  if (!UI::Util::UIViewState::IsInstantMazePlay() || !maze.HasJokerSummonSlot() || maze.SelectSummonSlotIndex() < 0) {
    return false;
  }
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> self = actors.HasControlActor() ? actors.GetActor(actors.ControlActorId())
                                                                      : std::nullopt;
  const std::string capsule = self ? self->curCUID : std::string();
  maze.SetChangeJockerPosition(WorldFace::Get().ClientToServerCoord(hitPos, capsule));
  return true;
}

bool Pick3DObject::PickActorsProcessForInstantMaze(const engine::Ray& touchRay, const MirelTouch&) {
  DungeonsFace& maze = DungeonsFace::Get();
  if (maze.IsChangeSummonMode()) return false;
  bool hitCharacter = false;
  const std::optional<MirelPickData> pickable = CastPickable(touchRay, &hitCharacter);
  // A tap that meets no character keeps the camera's selected actor; one on
  // a housing box, which is no pickable object, lets it go.
  if (!hitCharacter || !UI::Util::UIViewState::IsInstantMazePlay()) return false;
  MirelInstantMazeCameraState* camera = MazeCamera();
  if (!pickable) {
    if (camera) camera->SelectActor.reset();
    return false;
  }
  const std::int64_t id = pickable->actorId;
  const std::optional<MirelPickActor> actor = pickable->isActor ? ActorsFace::Get().PickActor(id) : std::nullopt;
  const int group = actor && actor->npcTypeGroup ? *actor->npcTypeGroup : TYPE_GROUP_OBJECT;
  const bool stone = group == TYPE_GROUP_STONE_MONSTER;
  // A stone monster passes on its group alone. Any other pick needs an actor record, a type group
  // and the "mob" list.
  if (!stone && (!actor || !actor->npcTypeGroup || actor->searchListTab != "mob")) return false;
  HudFace::Get().ShowSelectActorInfo(id);
  if (MirelPlayCursor* cursor = Cursor()) {
    cursor->ShowSelectCursor(id, stone ? MirelPlayCursor::SelectActorType::Party : MirelPlayCursor::SelectActorType::Enemy);
  }
  if (camera) {
    // Only a stone monster is kept as the camera's selection; picking a mob clears the earlier
    // one.
    camera->SelectActor = stone ? std::optional<std::int64_t>(id) : std::nullopt;
  }
  maze.SetPickActor(id);
  return true;
}

}  // namespace Mirel
