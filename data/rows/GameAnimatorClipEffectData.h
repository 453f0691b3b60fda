#pragma once

#include "data/tables/GameAnimatorClipEffectDataFields.h"

// The effect that an animation event plays. A constructed record holds
// empty texts (not absent ones); a decoded one holds what was stored.
class GameAnimatorClipEffectData : public GameAnimatorClipEffectDataFields {
 public:
  GameAnimatorClipEffectData() {
    socketName = NullableString("");
    effectName = NullableString("");
    effectPathName = NullableString("");
    effectFullPathName = NullableString("");
    attributeStr = NullableString("");
  }
};
