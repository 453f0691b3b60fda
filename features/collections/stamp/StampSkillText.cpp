/*
 * Turns the table rows behind a stamp's special skill into display strings: its description, its
 * value text and its buff icon. A row that cannot be found gives an empty string rather than an
 * error.
 */
#include "features/collections/stamp/StampSkillText.h"

#include "data/rows/GameBuffData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillStampControlLevelData.h"
#include "data/rows/GamebuffActData.h"
#include "data/strings/GameStringData.h"
#include "services/StringsFace.h"
#include "util/StringHelpers.h"

namespace {
}  // namespace

std::string StampSkillText::Description(int skillKey) {
  const auto skill = GameSkillData::Find(skillKey);
  return skill ? StringsFace::Text(skill->spLevelString01.str()) : std::string();
}

std::string StampSkillText::Value(int skillKey, float value) {
  const auto skill = GameSkillData::Find(skillKey);
  if (!skill) return std::string();
  return std::string(StringHelpers::Trim(GameStringData::GetSkillControlTooltip(skill->spLevelStringValue01, value), " "));
}

// Follows the level row to its buff row and from there to the act row that holds the icon. A null
// level ends the chain just as a missing row does.
std::string StampSkillText::BuffIconName(const GameSkillStampControlLevelData* level) {
  if (!level) return std::string();
  const auto buff = GameBuffData::Find(level->buffBaseKey01);
  if (!buff) return std::string();
  const auto act = GamebuffActData::Find(buff->buffActKey);
  return act ? act->abnormalIcon.str() : std::string();
}
