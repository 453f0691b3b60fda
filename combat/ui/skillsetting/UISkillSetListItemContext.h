#pragma once

#include <array>
#include <functional>
#include <memory>

#include "combat/ui/skillsetting/CPLevelUpInfo.h"
#include "combat/ui/skillsetting/SPLevelUpInfo.h"
#include "combat/ui/skillsetting/UISkillSetCPItemData.h"

class GameSkillData;
namespace KVNF {
class Skill;
}  // namespace KVNF

// The skill screen's model of one skill of the tree: the owned level and
// CP levels from the player's skill map, the level-up data from the SP and
// CP rows, and the level-up marks that rise when an owned level grows and
// fall when the skill has been selected.
class UISkillSetListItemContext {
 public:
  static constexpr int kCPSlots = 4;
  // The skill notices' kinds (the HUD's notice keys).
  static constexpr int kNoticeNew = 13, kNoticeLevelUp = 14, kNoticeCPLevelUp = 15;
  enum class LevelUpType { SP_LEVEL_UP, CP_LEVEL_UP };

  UISkillSetListItemContext();

  std::array<UISkillSetCPItemData, kCPSlots> CPItemDatas;
  int CPCount = 0;
  int CurSelectedCPIndex = -1;  // 1 to 4; -1 for the skill itself
  std::shared_ptr<GameSkillData> SkillData;
  int SkillKey = -1;
  int SkillLevel = -1;  // 0 not owned; -1 until first read
  std::shared_ptr<const KVNF::Skill> SkillPacket;
  int Direction = 0;
  bool IsSkillLevelUped = false;
  // The selection callback (the context, whether only a redraw of the
  // selected item is meant).
  std::function<void(UISkillSetListItemContext&, bool isCheckRefreshSelect)> OnSelectedSkill;

  // A missing row is refused (std::invalid_argument naming "skillData").
  void SetData(std::shared_ptr<GameSkillData> skillData);
  void Reset();
  // Reads the owned level and CP levels from the player's skill map.
  void SetSkillLevel();
  const SPLevelUpInfo& GetSPLevelUpInfo();
  const CPLevelUpInfo& GetCPLevelUpInfo(int cpIndex);
  // The info of the selected CP entry; none with the skill selected.
  const CPLevelUpInfo* GetSelectedCPLevelInfo();
  // Not at its maximum, and the skill level reaches the next level's need.
  bool IsCanCPLvelUp(int cpIndex);
  void SetFinishSelected();
  // The skill's level-up or new-skill notice is active.
  bool IsSkillNotice() const;
  // The selected CP entry's notice is active; false with the skill selected.
  bool IsGetSelectedCPNotice();
  // The selected CP entry's unique key; -1 with the skill selected.
  int GetSelectedCPUniqueKey();

  LevelUpType GetLevelUpType() const;
  bool IsHaveSkill() const { return SkillPacket != nullptr; }
  int CurSelectedCPLevel() const;
  // The SP control rows of the skill, cached for the run.
  static int GetSkillMaxLevel(int skillKey);

 private:
  std::string LevelTooltip(int level) const;

  SPLevelUpInfo spInfo_;
};
