/*
 * Tracks the CP level owned for one entry and derives from it the level-up flag, the notice key
 * and the data of the next level step. The level set through SetCPLevel serves GetCPLevelUpInfo
 * both as its input and as its cache test. The hash and the info stay until Reset, so an entry has
 * to be reset before it is given another skill.
 */
#include "combat/ui/skillsetting/UISkillSetCPItemData.h"

#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "data/rows/GameSkillCPControlData.h"
#include "data/rows/GameSkillCPControlLevelData.h"
#include "data/store/LegacyStringHash.h"
#include "data/strings/GameStringData.h"

// Going from -1 to 2 is a first read and leaves the flag false; 2 to 3 sets it, and setting 3
// again clears it.
void UISkillSetCPItemData::SetCPLevel(int level) {
  IsLevelUped = cpLevel_ != -1 && cpLevel_ < level;
  cpLevel_ = level;
}

int UISkillSetCPItemData::UniqueKey() {
  if (uniqueKey_ == -1) uniqueKey_ = LegacyStringHash::Get(fmt::format("{}{}", SkillKey, CPIndex));
  return uniqueKey_;
}

bool UISkillSetCPItemData::IsNotice() {
  return HudFace::Get().IsActiveSkillNotice(UniqueKey(), {UISkillSetListItemContext::kNoticeCPLevelUp});
}

// CPIndex and HaveToggle are left alone, since they belong to the entry's place and not to the
// skill shown in it.
void UISkillSetCPItemData::Reset() {
  IsLevelUped = false;
  ActiveState = kSkillNotOwned;
  IsEmpty = true;
  IconPath.clear();
  cpLevel_ = -1;
  info_.Reset();
  uniqueKey_ = -1;
  SkillKey = -1;
}

int UISkillSetCPItemData::GetCPMaxLevel(int skillKey, int skillCPNum) {
  static std::map<std::string, int> maxLevels;
  // The underscore keeps pairs apart: 11 with 12 gives 11_12, while 111 with 2 gives 111_2.
  const std::string key = fmt::format("{}_{}", skillKey, skillCPNum);
  auto it = maxLevels.find(key);
  if (it != maxLevels.end()) return it->second;
  // Level 0 is not counted, so four rows give 3. Without rows the result is -1, and
  // GetCPLevelUpInfo then reports level 0 as the maximum.
  const int rows = static_cast<int>(GameSkillCPControlLevelData::FindAll(skillKey, skillCPNum).size());
  return maxLevels[key] = rows - 1;
}

const CPLevelUpInfo& UISkillSetCPItemData::GetCPLevelUpInfo(int skillKey, int skillLevel, int cpIndex) {
  // An unread level of -1 is stored in the info as 0, so this test fails and the info is rebuilt
  // until a level is set.
  if (!info_.IsEmpty() && info_.curCPLevel == cpLevel_) {
    info_.curSPLevel = skillLevel;
    return info_;
  }
  const int current = std::max(cpLevel_, 0);
  const int max = GetCPMaxLevel(skillKey, cpIndex);
  info_ = CPLevelUpInfo{};
  info_.key = skillKey;
  info_.cpIndex = cpIndex;
  info_.curSPLevel = skillLevel;
  info_.curCPLevel = current;
  info_.maxCPLevel = max;
  info_.isMaxLevel = current >= max;
  info_.nextCPLevel = current < max ? current + 1 : max;
  info_.name = StringsFace::Text(GameStringData::GetSkillDataPropertyValue(NullableString("cpName"), skillKey, cpIndex));
  // At level 0 the text of level 1 is given as the current one and nextToolTip stays empty, so the
  // same text is not given twice.
  info_.curToolTip = GameStringData::GetCPTooltipText(skillKey, cpIndex, current == 0 ? 1 : current);
  if (current < max && current != 0) {
    info_.nextToolTip = GameStringData::GetCPTooltipText(skillKey, cpIndex, info_.nextCPLevel);
  }
  if (const GameSkillCPControlData::Ptr row = GameSkillCPControlData::Find(skillKey, info_.nextCPLevel, cpIndex)) {
    info_.requireSPLevel = row->RequireSPLv;
    info_.requirePoint = row->skillCPPoint;
  }
  return info_;
}
