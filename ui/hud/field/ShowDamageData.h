#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "services/ShowDamageType.h"

class MirelActor;
class UIDamageAttribute;

// One live damage text: its pooled object, the actor it stands over and its
// two countdowns (seconds until it shows, seconds until it goes).
struct ShowDamageData {
  engine::Ref<engine::SceneObject> obj;
  engine::Ref<UIDamageAttribute> damageAttribute;
  engine::Ref<MirelActor> character;
  engine::Vector3 targetPos;
  float showDuration = 0.0f;
  float hideDuration = 0.0f;
  float play_time_stamp = 0.0f;
  int type = 0;
  bool IsSummonDamage = false;

  int PoolId() const { return IsSummonDamage ? type + ShowDamageType::Count : type; }
};
