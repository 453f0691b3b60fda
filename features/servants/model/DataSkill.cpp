/*
 * Turns a server skill record into what a servant's skill view needs: tooltip texts, the cost of
 * the next level and the player's stock of each cost item. Set for a record copies the fields,
 * builds the texts, then calls SetLevelUpResources, which fills the Need and Owned values from the
 * control row of the next level. IsCanLevelUp compares those values later, so it relies on an
 * earlier Set.
 */
#include "features/servants/model/DataSkill.h"

#include "data/rows/GameItemData.h"
#include "data/rows/GamePMSControlData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/DataSkillMain.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/skill.pb.h"
#include "services/ItemsFace.h"

namespace Data::Skill {

using Data::Servant::DataInformation;

// Basic is declared before UseType in the class, so it is already built when UseType's initializer
// calls through it; swapping the two members would break this.
DataSkill::DataSkill(std::int32_t actorKey, std::int32_t skillKey)
    : ActorKey(actorKey), Basic(DataSkillMain::GetSkillBasic(skillKey)), UseType(Basic->GetUsingType(actorKey)) {}

std::string DataSkill::Tooltip(std::int32_t level) const {
  return GameStringData::GetSkillTooltipText(SkillKey(), level, nullptr, NullableString(ToolTipKey()), true);
}

DataSkill& DataSkill::Set(const KVNF::Skill& skill) {
  Level = skill.level();
  AddedLevel = skill.added_level();
  AttributeRank = skill.attributerank();
  IsNew = skill.bnew();
  HasState = skill.has_active();
  State = HasState ? DataState::From(skill.active()) : DataState{};
  // The record replaces the old list; without the clear, a second Set would append to it.
  _consolidation.clear();
  for (const KVNF::Skill_Consolidation& c : skill.consolidation()) _consolidation.push_back({c.key(), c.level()});
  // An unlearned skill has level 0 and shows the level 1 text, so with Level 0 both Description
  // and DescriptionNext describe level 1.
  Description = Tooltip(Level < 2 ? 1 : Level);
  if (Level != Basic->MaxLevel) DescriptionNext = Tooltip(Level + 1);
  SetLevelUpResources(SkillKey(), Level + 1);
  return *this;
}

DataSkill& DataSkill::Set(const KVNF::sc_skill_lvup_summoned_monster_res* reply) {
  if (reply && reply->has_updated_skill()) Set(reply->updated_skill());
  return *this;
}

void DataSkill::SetNeedItem(std::int32_t itemKey, std::int64_t count) {
  DataInformation::ByItemClass(itemKey, NeedMana, NeedAttributeStone, NeedSoulStone).Set(itemKey, count, false);
}

void DataSkill::SetOwnedItem(std::int32_t itemKey) {
  // Sorted by the same item class as SetNeedItem, so the owned count of an item lands in the slot
  // that matches its need.
  DataInformation::ByItemClass(itemKey, OwnedMana, OwnedAttributeStone, OwnedSoulStone)
      .Set(itemKey, ItemsFace::Get().GetHaveInvenItemTotalCount(itemKey), true);
}

void DataSkill::SetLevelUpResources(std::int32_t skillKey, std::int32_t targetLevel) {
  // A skill at MaxLevel asks for one level more, which has no cost to look up.
  if (targetLevel > Basic->MaxLevel) return;
  const auto row = GamePMSControlData::GetByBaseKeyAndLevel(skillKey, targetLevel);
  if (!row) {
    engine::Log::Error("GamePMSControlData", "[GamePMSControlData] Not found skill => SkillKey : {}, Level : {}",
                       skillKey, targetLevel);
    return;
  }
  RequireActorLevel = row->skillRequireLv;
  RequireActorRank = row->skillRequireRank;
  SetNeedItem(row->pointValue01, row->pointValue02);
  NeedMana.Set(DataInformation::kManaKey, row->pointValue03, false);
  // A row without a second cost leaves its key 0: that names no item, and
  // the soul-stone slot it would land in keeps the need the first cost set.
  if (row->pointValue04 != 0) SetNeedItem(row->pointValue04, row->pointValue05);
  SetOwnedItem(row->pointValue01);
  SetOwnedItem(DataInformation::kManaKey);
  if (row->pointValue04 != 0) SetOwnedItem(row->pointValue04);
  // Reads the key that SetNeedItem stored above, so it has to follow those calls.
  if (const auto item = GameItemData::Find(NeedAttributeStone.Key())) AttributeStoneItemIconPath = item->icon.str() + ".png";
}

bool DataSkill::IsCanLevelUp() const {
  if (Level <= 0 || Level == Basic->MaxLevel) return false;
  if (OwnedSoulStone.Value() < NeedSoulStone.Value()) return false;
  if (OwnedAttributeStone.Value() < NeedAttributeStone.Value()) return false;
  const Data::Servant::TargetInformation* target = Data::Servant::Main::Information();
  const DataInformation* servant = target ? target->GetByActorKey(ActorKey) : nullptr;
  // A missing target or servant counts as level 0, which passes only if RequireActorLevel is 0 or
  // less.
  return (servant ? servant->Level : 0) >= RequireActorLevel;
}

}  // namespace Data::Skill
