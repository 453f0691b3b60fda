/*
 * Looks up the level rows of book skills and derives effect values, texts, required book levels
 * and notice states from them. Row lookups share the key made by LevelKey, and both notice tests
 * go through Holds. A missing row, manager or notice gives a neutral result, so callers need no
 * checks beforehand.
 */
#include "features/collections/book/PictorialSkillRows.h"

#include <fmt/format.h>

#include "data/rows/GameSkillAEControlData.h"
#include "data/rows/GameSkillAEControlLevelData.h"
#include "data/rows/GameSkillData.h"
#include "data/strings/GameStringData.h"
#include "features/collections/book/PictorialManager.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {
// Skill 12 at level 3 gives "12_3".
NullableString LevelKey(int skillKey, int level) { return NullableString(fmt::format("{}_{}", skillKey, level)); }
}  // namespace

std::shared_ptr<GameSkillAEControlData> PictorialSkillRows::Control(int skillKey, int level) {
  return GameSkillAEControlData::Find(LevelKey(skillKey, level));
}

float PictorialSkillRows::Effect(int skillKey, int level) {
  if (level < 1) return 0.0f;
  const auto row = GameSkillAEControlLevelData::Find(LevelKey(skillKey, level));
  return row ? row->spValue01 : 0.0f;
}

bool PictorialSkillRows::HasEffect(const GameSkillData& skill) {
  // The text "null" counts as no format, just like an empty one.
  return !skill.spLevelStringValue01.IsNullOrEmpty() && skill.spLevelStringValue01.str() != "null";
}

std::string PictorialSkillRows::EffectText(const GameSkillData& skill, int skillKey, int level) {
  if (!HasEffect(skill)) return {};
  return GameStringData::GetSkillControlTooltip(skill.spLevelStringValue01, Effect(skillKey, level));
}

int PictorialSkillRows::RequiredBookLevel(int skillKey, int level) {
  // A skill not yet learned shows what its first level needs: levels 0 and 1 both read the level 1
  // row, level 3 reads its own.
  const auto row = Control(skillKey, level < 2 ? 1 : level);
  return row ? row->skillRequirePictorialLv : -1;
}

int PictorialSkillRows::BookLevel() {
  PictorialManager* manager = PictorialManager::Get();
  return manager ? manager->GetLevelData().Level : 0;
}

namespace {
bool Holds(const std::string& key, int skillKey) {
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  const Data::Notice::NoticeInfo* record = notices ? notices->GetNoticeInfo(key) : nullptr;
  // One notice record covers many skills, so the skill key is looked for in its detail list.
  return record && record->ContainsDetailInfoList(skillKey);
}
}  // namespace

bool PictorialSkillRows::IsNoticed(int skillKey) {
  return Holds(MirelNoticeManager::GetPictorialNoticeKey(3, 0, 0), skillKey);
}

bool PictorialSkillRows::IsLookedAt(int skillKey) {
  return Holds(MirelNoticeManager::kPictorialSkillSelectedKey, skillKey);
}
