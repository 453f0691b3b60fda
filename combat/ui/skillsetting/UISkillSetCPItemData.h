#pragma once

#include <cstdint>
#include <string>

#include "combat/ui/skillsetting/CPLevelUpInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}  // namespace engine

// One CP (skill customisation) entry of a skill on the skill screen: its
// icon, its owned level and state, and its level-up data read from the CP
// rows (rebuilt when the owned level changes). Empty until the skill row
// names its icon.
class UISkillSetCPItemData {
 public:
  // ActiveState: the skill is not owned; owned without this CP; CP learned.
  static constexpr int kSkillNotOwned = 0, kNotLearned = 1, kLearned = 2;

  std::string IconPath;
  int SkillKey = -1;
  int CPIndex = 0;  // 1 to 4, fixed
  bool IsLevelUped = false;
  int ActiveState = kSkillNotOwned;
  bool IsEmpty = true;
  // The tree toggle of this entry's CP icon.
  engine::Ref<engine::Toggle> HaveToggle;

  // -1 until first read; a rise from a known level marks a level-up.
  int CPLevel() const { return cpLevel_; }
  void SetCPLevel(int level);
  // The hash of the skill key and CP number as one decimal text; kept.
  int UniqueKey();
  // The CP level-up notice of this entry is active.
  bool IsNotice();
  void Reset();

  // The cached info while the owned CP level is unchanged (only its skill
  // level follows); otherwise built anew from the CP rows.
  const CPLevelUpInfo& GetCPLevelUpInfo(int skillKey, int skillLevel, int cpIndex);
  // The CP level rows of (skill, CP number) minus one, cached for the run.
  static int GetCPMaxLevel(int skillKey, int skillCPNum);

 private:
  int cpLevel_ = -1;
  int uniqueKey_ = -1;
  CPLevelUpInfo info_;
};
