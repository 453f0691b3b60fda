#pragma once

// What a servant's skill button holds of its slot: the skill shown, the
// slot number the HUD gave it and whether the skill stays usable while the
// slot is disabled.
struct ServantSkillSlotIconContext {
  int SkillKey = -1;
  bool IsIgnoreDisable = false;
  int SkillSlotIndex = 0;
};
