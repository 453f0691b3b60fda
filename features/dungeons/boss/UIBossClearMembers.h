#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/dungeons/boss/ClearPartyMemberInfo.h"

class UIBossClearMemberSlot;

// One layout of the boss clear time record's member slots, for one party
// size; its slots take the members in order. Main thread only.
class UIBossClearMembers : public engine::Behaviour {
 public:
  std::vector<engine::Ref<UIBossClearMemberSlot>> _memberSlots;
  engine::Vector3 _modelViewCameraPosition;
  engine::Vector3 _modelViewCameraRorate;

  void SetSlot(const std::vector<ClearPartyMemberInfo>& list);
};
