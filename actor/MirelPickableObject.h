#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// An actor's touch-pick record: what a touch on the actor names (its id,
// radius and guid, an object's emotion, the point that stands for it on
// screen and where the last pick hit it) and what an NPC's action menu
// asked of the next talk with it. The actor owns one and fills it once its base
// model is in; a reset clears it.
struct MirelPickableObject {
  // PickableObjectType: ACTOR, HOUSING_OBJECT.
  static constexpr int kTypeActor = 0;
  static constexpr int kTypeHousingObject = 1;

  int type = kTypeActor;
  std::int64_t id = 0;
  float objectRadius = 0.0f;
  std::string stringId;
  // The actor's transform, then its model's centre socket once loaded.
  engine::Ref<engine::Transform> targetTransform;
  engine::Vector3 hitPoint;
  int emotionKey = 0;
  std::string runQuestId;
  std::string ActionMenuAbility;
  std::vector<std::string> ActionMenuAbilityValues;
  int ActionMenuAbilitySeasonType = 0;
  int ActionMenuIndex = 0;
  // For a housing object: the start point of its seat nearest the tap that
  // lies nearest the player, found by the land's pick (which also names the
  // seat in `stringId`, "<object id>&<seat id>", and its `emotionKey`).
  std::optional<engine::Vector3> housingStartPoint;

  void Reset() { *this = MirelPickableObject{}; }
  // Clears the action-menu choice once it has run.
  void ResetActionMenu() {
    ActionMenuAbility.clear();
    ActionMenuAbilityValues.clear();
    ActionMenuAbilitySeasonType = 0;
    ActionMenuIndex = 0;
  }

  // Where the local player walks to play a housing object's seat emotion:
  // the seat's start point; false (and the zero vector) for any other pick,
  // or one without its object's transform or a start point.
  bool TryGetEmotionObjectPosition(engine::Vector3& outValue) const;

  // Where the local player stops in front of the actor, walking from
  // `fromPosition`: `fromRadius` + `targetRadius` short of the actor,
  // measured back along the path the player will walk when the actor
  // stands on its capsule's navigation mesh (else the last path found for
  // this object, and in a straight line without one). False when this is
  // no actor's pick or the actor is gone, or the path has a single point.
  bool TryGetActorFrontPosition(const engine::Vector3& fromPosition, float fromRadius, float targetRadius,
                                engine::Vector3& frontPosition);

 private:
  std::vector<engine::Vector3> _lstWaypoints;
};
