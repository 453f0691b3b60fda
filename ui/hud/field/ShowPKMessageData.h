#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/hud/field/ShowPKMessageType.h"

class MirelActor;
class UIPKAttribute;

// One live PK message over an actor, with the same countdowns as a damage
// text.
struct ShowPKMessageData {
  engine::Ref<UIPKAttribute> message;
  engine::Ref<MirelActor> character;
  engine::Vector3 targetPos;
  float showDuration = 0.0f;
  float hideDuration = 0.0f;
  float play_time_stamp = 0.0f;
  ShowPKMessageType type = ShowPKMessageType::PK_Kill;
};
