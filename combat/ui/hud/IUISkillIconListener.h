#pragma once

#include "engine/math/Vector3.h"

// Hears the selection of a skill slot icon (a tap, or a long press with the
// icon's position).
class IUISkillIconListener {
 public:
  virtual ~IUISkillIconListener() = default;
  virtual void OnSkillSelected(bool value, int skillKey, const engine::Vector3& iconPosition) = 0;
  // A tap on an empty slot that is not locked (slot index as given).
  virtual void OnEmptySlotClicked(int slotIndex) { (void)slotIndex; }
};
