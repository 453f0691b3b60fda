#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "input/MirelTouch.h"
#include "services/ActorsFace.h"

namespace engine {
class Component;
}

namespace Mirel {

class ISpriteRendererTouchEvent;

// Turns a tap's ray into one action of the local player: walk to a ground
// point, or walk to an actor and attack, gather, talk to it, set it as PK
// target or play an emotion on it; presses and releases the sprite
// buttons drawn in the world. Each pick answers true when it handled the
// tap, so that the caller falls back from actors to the ground. The walk
// and the action on arrival are the local player's. Main thread only.
class Pick3DObject {
 public:
  // NPC type groups the action choice tells apart (GameNpcType).
  static constexpr int TYPE_GROUP_GATHER = 9;
  static constexpr int TYPE_GROUP_INSTANCE = 11;
  static constexpr int TYPE_GROUP_NPC = 13;
  static constexpr int TYPE_GROUP_OBJECT = 14;
  static constexpr int TYPE_GROUP_PLAYER = 16;
  static constexpr int TYPE_GROUP_STONE_MONSTER = 19;
  static constexpr int TYPE_GROUP_WAYPOINT = 23;
  // MoveAfterActionType.
  enum class MoveAfterActionType : int { Attack = 0, Gather = 1, PrivateShop = 2, NpcTalk = 3, Emotion = 4 };

  static bool PickTerrain(const engine::Ray& touchRay, const MirelTouch& gameTouch);
  static bool PickActors(const engine::Ray& touchRay, const MirelTouch& gameTouch);
  static bool Pick2DSprite(const engine::Ray& touchRay, const MirelTouch& gameTouch);
  // The instant maze's picks: the ground moves the joker summon (in
  // summon-change mode with a slot selected), an actor becomes the maze's
  // pick (a stone monster, or a monster of the "mob" list).
  static bool PickTerrainProcessForInstantMaze(const engine::Ray& touchRay, const MirelTouch& gameTouch);
  static bool PickActorsProcessForInstantMaze(const engine::Ray& touchRay, const MirelTouch& gameTouch);
  // The action choice for a picked actor.
  static bool PickActorProcess(const MirelPickData& pickAbleObject, bool isForce);
  // The ground move: at once, or after the jump the player is in.
  static void PickTerrainProcess(const engine::Vector3& hitPos);
  static void PickTerrainProcessAction(const engine::Vector3& hitPos);
  // A placement dummy only gets the friend select cursor.
  static void PickDummyActorProcess(std::int64_t actorId);
  // The keyboard turn of the camera (sign -1 or 1).
  static void RotateArrowKeyCamera(float sign);
  // Forgets the pressed sprite button (the play scene ends).
  static void Clear();

 private:
  static ISpriteRendererTouchEvent* CurrentSprite();
  // The pickable object of a character hit by the ray; none without one.
  // `hitCharacter`, when given, tells whether the ray met a character at all.
  static std::optional<MirelPickData> CastPickable(const engine::Ray& touchRay, bool* hitCharacter = nullptr);
  static engine::Ref<engine::Component> _curSpriteTouchEvent;
};

}  // namespace Mirel
