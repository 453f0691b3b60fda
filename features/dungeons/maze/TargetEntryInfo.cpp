/*
 * Keeps the servants chosen for a maze entry and judges them against the floor's conditions. A
 * slot is selected first, then a servant is put into it; each new servant or condition list
 * recomputes the fail flags. Conditions come in two sorts: ban types, which every placed servant
 * must satisfy, and need-count types, which enough servants must match. Servant properties are
 * looked up in the actor and weapon tables at each check, and IsConditionAllPass answers from the
 * stored flags.
 */
#include "features/dungeons/maze/TargetEntryInfo.h"

#include <array>

#include "data/rows/GameActorData.h"
#include "data/rows/GameSkillWeaponType.h"

namespace Data::InstantMaze::EntryInfo {

namespace {

// The servant's element, ethnic and class are those of its actor row
// (empty without one).
struct ServantActor {
  // The row may be null, and each getter below allows for that.
  explicit ServantActor(int actorKey) : row(GameActorData::Find(actorKey)) {}
  std::string Attribute() const { return row ? row->Attribute.str() : std::string(); }
  std::string Ethnic() const { return row ? row->ethnic.str() : std::string(); }
  // The item type of the servant's weapon class; none without a row.
  std::optional<std::string> WeaponItemType() const {
    const GameSkillWeaponType::Ptr weapon =
        GameSkillWeaponType::FindByKlass(row ? row->klass.str() : std::string());
    if (!weapon) return std::nullopt;
    return weapon->itemType.str();
  }
  GameActorData::Ptr row;
};

// An enum class has no bitwise operators of its own, so the flag functions work on its integer
// value.
int Bits(ConditionFlag flag) { return static_cast<int>(flag); }

}  // namespace

TargetEntryInfo::TargetEntryInfo() { Init(); }

void TargetEntryInfo::Init() {
  // The slots are created only once; a later call keeps the servants in them and resets the
  // conditions and the selected slot.
  if (SummonDataList.empty()) {
    for (int i = 0; i < SLOT_COUNT; ++i) SummonDataList.emplace_back(i, ServantRecord());
    SelectActorKeyList.assign(SLOT_COUNT, 0);
  }
  ConditionDataList.reset();
  ConditionNeedCountStatusDic.clear();
  CurSlotIndex = -1;
}

void TargetEntryInfo::Clear() {
  // Empties the slots in place, so their number and indexes stay the same.
  for (DataSummonInfo& slot : SummonDataList) slot.SetSummonData({});
  SelectActorKeyList.assign(SLOT_COUNT, 0);
  ConditionDataList.reset();
  CurSlotIndex = -1;
  ConditionNeedCountStatusDic.clear();
  EntryConditionFailFlag = ConditionFlag::none;
}

void TargetEntryInfo::OnUpdate(SourceEntryInfo& source) {
  switch (source._updateType) {
    case UpdateType::SelectSummon:
      SelectSummon(source._selectSummonData);
      // The flags depend on the servants as well as on the conditions, so both kinds of change
      // recompute them.
      UpdateEntryConditionFlag();
      break;
    case UpdateType::SelectSlot:
      // An index past the last slot keeps the present selection. A negative one is stored, and
      // SelectSummon then refuses to place anything.
      if (source._curSlotIndex > SLOT_COUNT - 1) return;
      CurSlotIndex = source._curSlotIndex;
      break;
    case UpdateType::SetCondition:
      ConditionDataList = source._conditionDataList;
      UpdateEntryConditionFlag();
      break;
  }
}

// Choosing a servant that sits in another slot swaps the two slots.
void TargetEntryInfo::SelectSummon(const Servant& servant) {
  if (CurSlotIndex < 0 || CurSlotIndex >= SLOT_COUNT) return;
  DataSummonInfo& current = SummonDataList[static_cast<std::size_t>(CurSlotIndex)];
  // An empty servant skips the search and simply empties the current slot.
  if (servant) {
    for (DataSummonInfo& slot : SummonDataList) {
      // Key 0 means an empty slot and never counts as a match. With keys 11 and 22 in slots 0 and
      // 1 and slot 0 selected, choosing 22 first moves 11 into slot 1, then puts 22 into slot 0.
      if (slot.ActorKey() != 0 && slot.ActorKey() == servant.actorKey) {
        slot.SetSummonData(current.SummonData);
        break;
      }
    }
  }
  current.SetSummonData(servant);
  // The key list mirrors the slots index by index, and a swap changes two of them, so it is
  // rebuilt whole.
  for (std::size_t i = 0; i < SummonDataList.size(); ++i) SelectActorKeyList[i] = SummonDataList[i].ActorKey();
}

void TargetEntryInfo::UpdateEntryConditionFlag() {
  // Starts from no failure; without a condition list it stays that way and every selection passes.
  EntryConditionFailFlag = ConditionFlag::none;
  if (!ConditionDataList) return;
  ConditionNeedCountStatusDic.clear();
  for (const Condition& condition : *ConditionDataList) {
    if (!condition) continue;
    const std::string type = condition->conditionType.str();
    if (IsConditionBanType(type)) {
      // A set bit means failure, hence the negation.
      SetBit(EntryConditionFailFlag, type, !CheckConditionBanType(condition));
      continue;
    }
    // Looked up by type, so rows of the same type share one status and are judged together.
    EntryConditionsStatus& status = ConditionNeedCountStatusDic[type];
    // Each row counts once: it is met when enough servants match it. Adding
    // the row's servant count to the requirement instead would leave a row
    // that asks for two servants unmet for ever, its pass count reaching one.
    status.SetCombineRequireCount(1);
    if (CheckConditionNeedCount(condition)) status.IncreasePassCount();
    SetBit(EntryConditionFailFlag, type, !status.IsPass());
  }
}

// Judges a single row afresh from the servants now placed, without reading the stored flags; a
// null row does not pass.
bool TargetEntryInfo::GetConditionPassState(const Condition& data) const {
  if (!data) return false;
  if (IsConditionBanType(data->conditionType.str())) return CheckConditionBanType(data);
  return CheckConditionNeedCount(data);
}

// Relies on the flags of the last UpdateEntryConditionFlag. When the minimum is asked for, a
// selection with no servant fails even if no flag is set.
bool TargetEntryInfo::IsConditionAllPass(bool includeSelectMinimumCount) const {
  if (includeSelectMinimumCount) {
    bool any = false;
    for (int i = 0; i < SLOT_COUNT - 1; ++i) any = any || SummonDataList[static_cast<std::size_t>(i)].ActorKey() != 0;
    if (!any) return false;
  }
  return EntryConditionFailFlag == ConditionFlag::none;
}

bool TargetEntryInfo::IsSelectedSummon(const Servant& summonInfo) const {
  const int key = summonInfo.actorKey;
  for (const DataSummonInfo& slot : SummonDataList) {
    if (slot.ActorKey() == key) return true;
  }
  return false;
}

bool TargetEntryInfo::CheckSelectFilterByCondition(const Servant& summonInfo) const {
  if (!ConditionDataList || ConditionDataList->empty()) return true;
  for (const Condition& condition : *ConditionDataList) {
    // Need-count rows do not rule a servant out, since servants in other slots may meet them.
    if (!condition || !IsConditionBanType(condition->conditionType.str())) continue;
    if (!CheckConditionBanType(condition, summonInfo)) return false;
  }
  return true;
}

bool TargetEntryInfo::IsConditionBanType(const std::string& type) {
  return type == "weapon_diff" || type == "element_diff" || type == "ethnic_diff" || type == "smev_high" ||
         type == "smLv_high";
}

bool TargetEntryInfo::IsConditionNeedCountType(const std::string& type) {
  return type == "weapon" || type == "element" || type == "ethnic";
}

// Empty slots are skipped and one offending servant fails the row. With no servant placed the row
// is not met either.
bool TargetEntryInfo::CheckConditionBanType(const Condition& condition) const {
  bool anyPlaced = false;
  for (const DataSummonInfo& slot : SummonDataList) {
    if (!slot.SummonData) continue;
    anyPlaced = true;
    if (!CheckConditionBanType(condition, slot.SummonData)) return false;
  }
  return anyPlaced;
}

bool TargetEntryInfo::CheckConditionBanType(const Condition& condition, const Servant& servant) {
  if (!condition || !servant) return false;
  const std::string type = condition->conditionType.str();
  const ServantActor actor(servant.actorKey);
  // A servant without a weapon row has no item type, which differs from any string, so it passes
  // this ban; in Matches the same servant matches no weapon.
  if (type == "weapon_diff") return actor.WeaponItemType() != condition->conditionStr01.str();
  if (type == "element_diff") return condition->conditionStr01.str() != actor.Attribute();
  // The condition holds a number and the actor row a text, so 3 is compared as "3".
  if (type == "ethnic_diff") return std::to_string(condition->conditionValue02) != actor.Ethnic();
  // The value is a lower bound that is itself allowed: with 4, rank 4 passes and rank 3 does not.
  // The level below works the same way.
  if (type == "smev_high") return servant.rank >= condition->conditionValue01;
  if (type == "smLv_high") return servant.level >= condition->conditionValue01;
  return false;
}

bool TargetEntryInfo::Matches(const Condition& condition, const Servant& servant) {
  const std::string type = condition->conditionType.str();
  const ServantActor actor(servant.actorKey);
  if (type == "weapon") return actor.WeaponItemType() == condition->conditionStr01.str();
  if (type == "element") return actor.Attribute() == condition->conditionStr01.str();
  if (type == "ethnic") return actor.Ethnic() == std::to_string(condition->conditionValue02);
  // A type not handled here matches no servant, so its row is met only when the required count is
  // 0 or less.
  return false;
}

bool TargetEntryInfo::CheckConditionNeedCount(const Condition& condition) const {
  if (!condition) return false;
  int count = 0;
  for (const DataSummonInfo& slot : SummonDataList) {
    if (slot.SummonData && Matches(condition, slot.SummonData)) ++count;
  }
  // The row's value is the number of servants asked for: with 2, one match fails while two or more
  // pass.
  return count >= condition->conditionValue01;
}

// Wraps the single type name in a list, the form FlagAdd and FlagRemove take.
void TargetEntryInfo::SetBit(ConditionFlag& target, const std::string& conditionType, bool on) {
  const std::vector<std::string> names{conditionType};
  if (on) {
    FlagAdd(target, &names);
  } else {
    FlagRemove(target, &names);
  }
}

void TargetEntryInfo::FlagAdd(ConditionFlag& target, const std::vector<std::string>* param) {
  if (!param) return;
  for (const std::string& name : *param) {
    // A name that parses to no flag leaves the target unchanged; the other names are still
    // applied.
    if (const auto flag = ParseConditionFlag(name)) target = static_cast<ConditionFlag>(Bits(target) | Bits(*flag));
  }
}

void TargetEntryInfo::FlagRemove(ConditionFlag& target, const std::vector<std::string>* param) {
  if (!param) return;
  for (const std::string& name : *param) {
    // Clears only the named bits: 5 without 4 leaves 1, and removing a bit that is not set changes
    // nothing.
    if (const auto flag = ParseConditionFlag(name)) target = static_cast<ConditionFlag>(Bits(target) & ~Bits(*flag));
  }
}

bool TargetEntryInfo::HasFlag(ConditionFlag target, const std::vector<std::string>* param) {
  if (!param || param->empty()) return false;
  for (const std::string& name : *param) {
    const auto flag = ParseConditionFlag(name);
    // All the bits of each recognised name must be set, so one missing bit decides the answer.
    if (flag && (Bits(target) & Bits(*flag)) != Bits(*flag)) return false;
  }
  return true;
}

}  // namespace Data::InstantMaze::EntryInfo
