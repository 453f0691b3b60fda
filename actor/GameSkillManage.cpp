/*
 * Turns rows of the skill table into one actor's skill records and caches them by the key asked
 * for. A lookup goes to the map first and builds on a miss; building resolves the origin row,
 * reads the two type texts, then derives sizes, act rows and the laser kind from that row. The
 * sizes depend on the distance type, so the types are set before them.
 */
#include "actor/GameSkillManage.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"
#include "util/MirelUtil.h"
#include "util/StringHelpers.h"

namespace {

constexpr float kHundredth = 0.01f;

// Row lengths are in hundredths and become whole units here, while a cone's angle is taken as it
// stands. A target cone with the values 60 and 500 gets SkillDgree 60 and SkillRange 5.
void SetSizes(MirelSkill& skill, const GameSkillData& row) {
  switch (skill.skillDistanceType) {
    case SkillDistanceType::SelfCone:
    case SkillDistanceType::TargetCone:
      skill.SkillDgree = static_cast<float>(row.distanceValue1);
      skill.SkillRange = static_cast<float>(row.distanceValue2) * kHundredth;
      break;
    case SkillDistanceType::SelfRectangle:
      skill.SkillWidth = static_cast<float>(row.distanceValue1) * kHundredth;
      skill.SkillRange = static_cast<float>(row.distanceValue2) * kHundredth;
      break;
    default:
      skill.SkillRange = static_cast<float>(row.skillRange) * kHundredth;
      break;
  }
}

// Keeps one entry per key in the text's order, with null for a key that has no row, so an index
// still means the same position. "1001,9999" gives two entries, the second null.
void SetActRows(MirelSkill& skill, const GameSkillData& row) {
  const std::optional<std::vector<int>> keys =
      MirelUtil::ParseStringToIntArray(row.skillActKey.IsNull() ? MirelUtil::OptText() : MirelUtil::OptText(row.skillActKey.str()));
  if (!keys || keys->empty()) return;
  for (int key : *keys) skill.SkillActDatas.push_back(GameSkillActData::Find(key));
  // The first entry becomes the active one, and it is null when the first key has no row.
  skill.ActiveSkillActData = skill.SkillActDatas.front();
}

}  // namespace

// A key without a row is not remembered, so asking again searches the rows again.
std::shared_ptr<MirelSkill> GameSkillManage::Get(int key) {
  const auto it = dicGameSkill_.find(key);
  if (it != dicGameSkill_.end()) return it->second;
  return Create(key);
}

// Builds anew on each call and puts the result under the key; Get is the way in that reuses a
// record.
std::shared_ptr<MirelSkill> GameSkillManage::Create(int key) {
  std::shared_ptr<GameSkillData> row = GameSkillData::Find(key);
  if (!row) return nullptr;
  // A row that names an origin lends only its key: everything else comes from the origin's row.
  // The origin is followed one step, and a missing one fails the build.
  if (row->originSkill > 0) {
    row = GameSkillData::Find(row->originSkill);
    if (!row) return nullptr;
  }
  auto skill = std::make_shared<MirelSkill>();
  skill->skillUseType = GetUseType(row->skillUseType.str());
  skill->skillDistanceType = GetDistanceType(row->skillDistanceType.str());
  skill->SkillData = row;
  SetSizes(*skill, *row);
  SetActRows(*skill, *row);
  if (row->IsEmitterKeyArray() || row->IsEmitterKeyGArray()) skill->skillType = SkillType::Laser;
  // The asked key, not the row's: key 5 built from row 7 has Key 5 and SkillData->key 7.
  skill->Key = key;
  dicGameSkill_[key] = skill;
  lstGameSkill_.push_back(skill);
  return skill;
}

SkillUseType GameSkillManage::GetUseType(std::string_view text) {
  static const std::pair<std::string_view, SkillUseType> kTable[] = {
      {"direct_enemy", SkillUseType::Direct_Enemy},
      {"direct_enemy_rangeCheck", SkillUseType::Direct_Enemy_RangeCheck},
      {"select_ally", SkillUseType::Select_Ally},
      {"select_party", SkillUseType::Select_Party},
      {"select_enemy", SkillUseType::Select_Enemy},
      {"select_position", SkillUseType::Select_Position},
      {"select_mySummon", SkillUseType::Groggy_Resurrection},
      {"onoff", SkillUseType::OnOff},
  };
  for (const auto& [name, type] : kTable) {
    if (name == text) return type;
  }
  // An unknown or empty text, or one in another case, falls back to Direct_None.
  return SkillUseType::Direct_None;
}

SkillDistanceType GameSkillManage::GetDistanceType(std::string_view text) {
  static const std::pair<std::string_view, SkillDistanceType> kTable[] = {
      {"targetcircle", SkillDistanceType::TargetCircle},   {"selfcone", SkillDistanceType::SelfCone},
      {"targetcone", SkillDistanceType::TargetCone},       {"selfrectangle", SkillDistanceType::SelfRectangle},
      {"targettransfer", SkillDistanceType::TargetTransfer}, {"solo", SkillDistanceType::Solo},
  };
  // The table's names are in lower case, so the text is lowered before comparing; "TargetCone"
  // finds "targetcone".
  const std::string lower = StringHelpers::Lower(text);
  for (const auto& [name, type] : kTable) {
    if (name == lower) return type;
  }
  return SkillDistanceType::SelfCircle;
}
