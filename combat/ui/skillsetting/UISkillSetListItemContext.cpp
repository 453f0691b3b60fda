/*
 * Keeps the state of one skill on the screen and works out what its next SP or CP level needs.
 * SetData clears the old state, takes the row and counts its CP entries; SetSkillLevel then copies
 * the owned levels from the player's map and can be called again after each change. Level-up info
 * is built on request from the data rows. CP numbers run from 1 to 4 outside the array, so each
 * access subtracts 1.
 */
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"

#include <map>
#include <stdexcept>
#include <string_view>

#include "core/MirelPlayer.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillSPControlData.h"
#include "data/strings/GameStringData.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"

namespace {

// A CP column names an icon unless it is missing, empty, "null" or "0".
bool NamesIcon(const NullableString& column) {
  // Checked first, so text is only read from a column that has one.
  if (column.IsNull()) return false;
  const std::string_view text = column.str();
  return !text.empty() && text != "null" && text != "0";
}

}  // namespace

// The numbers are given once here; SetData fills the slots without setting them again.
UISkillSetListItemContext::UISkillSetListItemContext() {
  for (int i = 0; i < kCPSlots; ++i) CPItemDatas[static_cast<std::size_t>(i)].CPIndex = i + 1;
}

// SkillLevel goes back to -1 so that the next read counts as the first and not as a level-up. The
// row, key, CP count and packet stay until SetData replaces them; OnSelectedSkill is left alone.
void UISkillSetListItemContext::Reset() {
  for (UISkillSetCPItemData& cp : CPItemDatas) cp.Reset();
  SkillLevel = -1;
  spInfo_.Reset();
  CurSelectedCPIndex = -1;
  IsSkillLevelUped = false;
}

void UISkillSetListItemContext::SetData(std::shared_ptr<GameSkillData> skillData) {
  // Refused before Reset, so a failed call leaves the former skill intact.
  if (!skillData) throw std::invalid_argument("skillData");
  Reset();
  SkillData = std::move(skillData);
  SkillKey = SkillData->key;
  const NullableString* icons[kCPSlots] = {&SkillData->cpIcon01, &SkillData->cpIcon02, &SkillData->cpIcon03,
                                           &SkillData->cpIcon04};
  // Only the number of named columns is kept, and the loop below uses that many from the front, so
  // the data must fill the icon columns without gaps. Three names give slots 1 to 3.
  CPCount = 0;
  for (const NullableString* icon : icons) CPCount += NamesIcon(*icon) ? 1 : 0;
  for (int i = 0; i < CPCount; ++i) {
    UISkillSetCPItemData& cp = CPItemDatas[static_cast<std::size_t>(i)];
    cp.IconPath = std::string(icons[i]->str()) + ".png";
    cp.IsEmpty = false;
    cp.SkillKey = SkillKey;
  }
  SetSkillLevel();
}

// Compares the level held with the one now owned before overwriting it. After Reset a first read
// of 5 sets no mark; a later read of 6 does, and another read of 6 takes it away again.
void UISkillSetListItemContext::SetSkillLevel() {
  auto it = MirelPlayer::haveSkillDataDic.find(SkillKey);
  // A skill missing from the map is not owned: the packet becomes null and the level 0.
  SkillPacket = it == MirelPlayer::haveSkillDataDic.end() ? nullptr : it->second;
  int level = 0;
  if (SkillPacket) {
    IsSkillLevelUped = SkillLevel != -1 && SkillLevel < SkillPacket->level();
    level = SkillPacket->level();
  }
  SkillLevel = level;
  for (int i = 0; i < CPCount; ++i) {
    UISkillSetCPItemData& cp = CPItemDatas[static_cast<std::size_t>(i)];
    int cpLevel = 0;
    bool found = false;
    if (SkillPacket) {
      // Entries are matched by key and not by position, so their order in the packet does not
      // matter; slot 0 looks for key 1.
      for (const auto& entry : SkillPacket->consolidation()) {
        if (entry.key() != i + 1) continue;
        cpLevel = entry.level();
        found = true;
        break;
      }
    }
    cp.SetCPLevel(cpLevel);
    // An entry without a level of 1 or more shows why: at skill level 2 it is not learned yet, at
    // skill level 0 the skill itself is not owned.
    const int owned = SkillLevel > 0 ? UISkillSetCPItemData::kNotLearned : UISkillSetCPItemData::kSkillNotOwned;
    cp.ActiveState = found && cpLevel >= 1 ? UISkillSetCPItemData::kLearned : owned;
  }
}

// The maximum is the number of SP control rows: ten rows mean level 10. The count is shared by all
// contexts and kept even when it is 0, so the rows must be loaded before the first call for a key.
int UISkillSetListItemContext::GetSkillMaxLevel(int skillKey) {
  static std::map<int, int> maxLevels;
  auto it = maxLevels.find(skillKey);
  if (it != maxLevels.end()) return it->second;
  return maxLevels[skillKey] = GameSkillSPControlData::GetCount(skillKey);
}

// The CP levels are today's owned ones whatever level is asked for, so the current and next
// tooltips differ by skill level alone.
std::string UISkillSetListItemContext::LevelTooltip(int level) const {
  GameStringData::Consolidation consolidation;
  if (SkillPacket) {
    for (const auto& entry : SkillPacket->consolidation()) consolidation.emplace_back(entry.key(), entry.level());
  }
  const NullableString key = SkillData ? SkillData->spLevelStringValue01 : NullableString();
  return GameStringData::GetSkillTooltipText(SkillKey, level, &consolidation, key, false);
}

// The info is reused while it was built for the present level, and a level change makes the next
// call rebuild it. The reference points into this object, so such a rebuild changes what an
// earlier caller still holds.
const SPLevelUpInfo& UISkillSetListItemContext::GetSPLevelUpInfo() {
  if (!spInfo_.IsEmpty() && spInfo_.curSPLevel == SkillLevel) return spInfo_;
  const int current = std::max(SkillLevel, 0);
  const int max = GetSkillMaxLevel(SkillKey);
  spInfo_ = SPLevelUpInfo{};
  spInfo_.key = SkillKey;
  spInfo_.curSPLevel = current;
  spInfo_.maxSPLevel = max;
  spInfo_.isMaxLevel = current >= max;
  // Level 9 of 10 gives 10; level 10 stays at 10, and the next tooltip is then left empty.
  spInfo_.nextSPLevel = current < max ? current + 1 : max;
  if (const GameSkillData::Ptr row = GameSkillData::Find_Single(SkillKey)) {
    spInfo_.name = StringsFace::Text(row->skillNameString.str());
  }
  spInfo_.curToolTip = LevelTooltip(current);
  if (current < max) spInfo_.nextToolTip = LevelTooltip(spInfo_.nextSPLevel);
  // The requirements belong to the level being bought, so the row is looked up by the next level.
  // Without a row they keep their defaults.
  if (GameSkillSPControlData::Ptr row = GameSkillSPControlData::Find(SkillKey, spInfo_.nextSPLevel)) {
    spInfo_.requirePlayerLevel = row->skillRequireLv;
    spInfo_.requirePoint = row->pointValue01;
    // The row is handed back once its values are copied, and must not be read after this.
    GameSkillSPControlData::RELEASE(std::move(row));
  }
  return spInfo_;
}

// The number must be 1 to 4; at() throws std::out_of_range for others, 0 included, since 0 - 1
// turns into a huge index.
const CPLevelUpInfo& UISkillSetListItemContext::GetCPLevelUpInfo(int cpIndex) {
  UISkillSetCPItemData& cp = CPItemDatas.at(static_cast<std::size_t>(cpIndex - 1));
  return cp.GetCPLevelUpInfo(SkillKey, SkillLevel, cpIndex);
}

// The range check keeps the -1 of a selected skill away from at().
const CPLevelUpInfo* UISkillSetListItemContext::GetSelectedCPLevelInfo() {
  if (CurSelectedCPIndex < 1 || CurSelectedCPIndex > kCPSlots) return nullptr;
  return &GetCPLevelUpInfo(CurSelectedCPIndex);
}

bool UISkillSetListItemContext::IsCanCPLvelUp(int cpIndex) {
  if (cpIndex < 1 || cpIndex > kCPSlots) return false;
  const CPLevelUpInfo& info = GetCPLevelUpInfo(cpIndex);
  // Reaching the need exactly is enough: skill level 5 passes a requirement of 5. Points are not
  // part of this test.
  return !info.isMaxLevel && SkillLevel >= info.requireSPLevel;
}

// Ends the level-up marks once the rise has been dealt with, so a later Refresh does not find an
// old one.
void UISkillSetListItemContext::SetFinishSelected() {
  IsSkillLevelUped = false;
  for (int i = 0; i < CPCount; ++i) CPItemDatas[static_cast<std::size_t>(i)].IsLevelUped = false;
}

UISkillSetListItemContext::LevelUpType UISkillSetListItemContext::GetLevelUpType() const {
  return CurSelectedCPIndex > 0 ? LevelUpType::CP_LEVEL_UP : LevelUpType::SP_LEVEL_UP;
}

int UISkillSetListItemContext::CurSelectedCPLevel() const {
  if (CurSelectedCPIndex < 1 || CurSelectedCPIndex > kCPSlots) return 0;
  return CPItemDatas[static_cast<std::size_t>(CurSelectedCPIndex - 1)].CPLevel();
}

bool UISkillSetListItemContext::IsSkillNotice() const {
  return HudFace::Get().IsActiveSkillNotice(SkillKey, {kNoticeLevelUp, kNoticeNew});
}

bool UISkillSetListItemContext::IsGetSelectedCPNotice() {
  if (CurSelectedCPIndex < 1 || CurSelectedCPIndex > kCPSlots) return false;
  return CPItemDatas[static_cast<std::size_t>(CurSelectedCPIndex - 1)].IsNotice();
}

int UISkillSetListItemContext::GetSelectedCPUniqueKey() {
  if (CurSelectedCPIndex < 1 || CurSelectedCPIndex > kCPSlots) return -1;
  return CPItemDatas[static_cast<std::size_t>(CurSelectedCPIndex - 1)].UniqueKey();
}
