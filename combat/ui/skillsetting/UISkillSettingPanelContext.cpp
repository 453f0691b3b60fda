/*
 * Turns the server's skill answers and the weapon of a tab into what the skill screen draws. The
 * static functions write an answer into the player's skill map and the play scene's skill slots.
 * An instance filters and sorts the character skills for one weapon, and works out the level-up
 * state, caption and cost of a selection. The skill rows are cached once and shared by the
 * instances, so a value written into a row is seen through each of them. Levels and points are
 * read at the moment of selection, so a selection has to be made again after they change.
 */
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "actor/MirelControlActor.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "core/MirelPlayer.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/MirelPacketPCControl.h"
#include "data/rows/ActorKlassType.h"
#include "data/rows/GameSkillKlass.h"
#include "data/rows/GameSkillSPControlData.h"
#include "data/rows/WeaponItemType.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace {

// The optional tells a list not read yet from one that was read and came out empty, so an empty
// result is not looked up again.
std::optional<GameSkillData::List>& ViewList() {
  static std::optional<GameSkillData::List> list;
  return list;
}

// The player level that level 1 of the skill requires; skills without a
// level-1 row sort after the others.
int LevelOneRequirement(int key) {
  // The level is copied out first, because the row pointer is moved into RELEASE and cannot be
  // read afterwards.
  GameSkillSPControlData::Ptr row = GameSkillSPControlData::Find(key, 1);
  const int level = row ? row->skillRequireLv : INT_MAX;
  if (row) GameSkillSPControlData::RELEASE(std::move(row));
  return level;
}

// Both kinds of answer pass their slots through here. Slots are pushed as Active, one whose type
// gives no weapon is skipped without stopping the rest, and without a play scene manager nothing
// is placed.
template <class Slots>
void PlaceSlots(const Slots& slots) {
  MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager();
  if (!manager) return;
  for (const KVNF::SkillSlot& slot : slots) {
    const std::optional<int> weapon = MirelPacketPCControl::SkillWeaponItemType(slot.type());
    if (weapon) manager->PushSkillSlot(slot.skill(), slot.slot(), *weapon, SkillSlotType::Active);
  }
}

// Stores a copy, so the map does not depend on the answer's lifetime. A known key gets a new
// object, and whoever still holds the earlier pointer keeps reading the old level.
void PutSkill(const KVNF::Skill& skill) {
  MirelPlayer::haveSkillDataDic[skill.key()] = std::make_shared<const KVNF::Skill>(skill);
}

}  // namespace

void UISkillSettingPanelContext::ApplySkillList(const KVNF::sc_skill_list_res& res) {
  MirelPlayer::haveSkillDataDic.clear();
  for (const KVNF::Skill& skill : res.active()) PutSkill(skill);
  // Passive skills go in second, so they would win if a key came in both lists.
  for (const KVNF::Skill& skill : res.passive()) PutSkill(skill);
  PlaceSlots(res.slots());
}

std::vector<int> UISkillSettingPanelContext::ApplySkillChange(const KVNF::sc_skill_change_res& res) {
  std::vector<int> changed;
  // Updates are handled before additions, which fixes the order of the returned keys; a key in
  // both lists is returned twice and keeps the added data.
  for (const auto* list : {&res.update_list(), &res.add_list()}) {
    for (const KVNF::Skill& skill : *list) {
      PutSkill(skill);
      changed.push_back(skill.key());
    }
  }
  MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager();
  // Deleted skills leave their slots before the answer's slots are placed, so a new skill can take
  // a slot freed by the same answer.
  for (const int key : res.del_list()) {
    MirelPlayer::haveSkillDataDic.erase(key);
    if (manager) manager->RemoveSkillSlot(key);
  }
  PlaceSlots(res.slots());
  return changed;
}

int UISkillSettingPanelContext::StartingTab() {
  int weapon = MirelControlActor::GetWeaponItemType();
  if (weapon == static_cast<int>(WeaponItemType::Fist)) weapon = static_cast<int>(WeaponItemType::Sword);
  // The fifth entry has no tab of its own: it starts on the first.
  for (int i = 0; i < 4; ++i) {
    // The index found here is the tab index: weapon 8 gives 2, the third tab.
    if (kTabWeaponTypes[i] == weapon) return i;
  }
  return 0;
}

const GameSkillData::List& UISkillSettingPanelContext::ViewSkillItemList() {
  std::optional<GameSkillData::List>& list = ViewList();
  if (!list) list = GameSkillData::FindAll(1, 1, "character");
  return *list;
}

void UISkillSettingPanelContext::ResetViewSkillItemList() { ViewList().reset(); }

// The list is rebuilt when the weapon differs from the kept one; the same weapon again leaves it
// as it is.
void UISkillSettingPanelContext::SetWeaponType(int weaponType) {
  weaponTypeStrMade_ = false;
  if (weaponType != weaponType_) {
    weaponSkillData_.clear();
    if (const MirelControlActor* player = MirelControlActor::Get()) {
      const auto klass = static_cast<ActorKlassType>(player->ActorKlassType());
      const auto weapon = static_cast<WeaponItemType>(weaponType);
      // The keys are read once and the sort is stable, so skills of one
      // requirement keep the list's order.
      std::vector<std::pair<int, GameSkillData::Ptr>> keyed;
      for (const GameSkillData::Ptr& skill : ViewSkillItemList()) {
        // The null check has to come first, since both filters read the key.
        if (!skill || !GameSkillKlass::IsPossibleSkill(skill->key, klass) ||
            !GameSkillKlass::IsSkillItemType(skill->key, weapon)) {
          continue;
        }
        const int requirement = LevelOneRequirement(skill->key);
        // INT_MAX serves as a sort key and is not written to the row, so a skill without a level-1
        // row keeps its own value.
        if (requirement != INT_MAX) skill->skillRequireLv = requirement;
        keyed.emplace_back(requirement, skill);
      }
      // Skills 1 to 4 with requirements 20, 5, none and 5 come out as 2, 4, 1, 3.
      std::stable_sort(keyed.begin(), keyed.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (auto& [requirement, skill] : keyed) weaponSkillData_.push_back(std::move(skill));
    }
  }
  weaponType_ = weaponType;
}

const std::string& UISkillSettingPanelContext::WeaponItemTypeStr() {
  // A flag marks the text as made, because an empty text is itself a valid result.
  if (!weaponTypeStrMade_) {
    weaponTypeStrMade_ = true;
    switch (static_cast<WeaponItemType>(weaponType_)) {
      case WeaponItemType::Sword: weaponTypeStr_ = "sword"; break;
      case WeaponItemType::Bow: weaponTypeStr_ = "bow"; break;
      case WeaponItemType::Wand: weaponTypeStr_ = "wand"; break;
      case WeaponItemType::Cball: weaponTypeStr_ = "cball"; break;
      case WeaponItemType::None: weaponTypeStr_ = "none"; break;
      default: weaponTypeStr_.clear(); break;
    }
  }
  return weaponTypeStr_;
}

// The first condition that holds decides: maximum, then player level, then points. At level 10 a
// skill needing level 5 and 4 points with 3 owned gives kPointsLacking. The point text is written
// just when the level suffices; otherwise it keeps the previous selection's value.
void UISkillSettingPanelContext::SelectSP(const SPLevelUpInfo& info) {
  const MirelControlActor* player = MirelControlActor::Get();
  if (!player) return;
  SelectedSPLvUpInfo = info;
  if (info.isMaxLevel) {
    SelectedLvUpBtnState = kMaxReached;
    SelectedLvUpBtnText.clear();
  } else if (player->PlayerData().Level() >= info.requirePlayerLevel) {
    SelectedLvUpBtnState = MirelPlayer::GetHaveCommonItem(kSPItem) >= info.requirePoint ? kCanLevelUp : kPointsLacking;
    SelectedLvUpBtnText = StringsFace::Text("skUILvUp_SPpopupBtn");
    SelectedLvUpReqPointText = std::to_string(info.requirePoint);
  } else {
    SelectedLvUpBtnState = kLevelLacking;
    SelectedLvUpBtnText = CompositeFormat::Format(StringsFace::Text("skUI_spLvBtnText_GetSk"), {info.requirePlayerLevel});
  }
}

// Unlike SelectSP, the gate is the skill's own level and the cost is paid with kAPItem.
void UISkillSettingPanelContext::SelectCP(const CPLevelUpInfo& info) {
  if (!MirelControlActor::Get()) return;
  SelectedCPLvUpInfo = info;
  if (info.isMaxLevel) {
    SelectedLvUpBtnState = kMaxReached;
    SelectedLvUpBtnText = StringsFace::Text("skUI_cpLvBtnText_Max");
  } else if (info.curSPLevel >= info.requireSPLevel) {
    SelectedLvUpBtnState = MirelPlayer::GetHaveCommonItem(kAPItem) >= info.requirePoint ? kCanLevelUp : kPointsLacking;
    SelectedLvUpBtnText = StringsFace::Text("skUILvUp_CPpopupBtn");
    SelectedLvUpReqPointText = std::to_string(info.requirePoint);
  } else {
    SelectedLvUpBtnState = kLevelLacking;
    // The two texts are joined before formatting, so the placeholder may stand in either of them.
    SelectedLvUpBtnText = CompositeFormat::Format(
        StringsFace::Text("skUI_cpLvUpBtnText_GetLv") + StringsFace::Text("smUI_NeedSoulStone"), {info.requireSPLevel});
  }
}
